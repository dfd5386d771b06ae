#pragma once
// The one random source of the game (Rnd, Randomize). Tests seed it or script its draws.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace plattform {

class Zufall {
public:
    virtual ~Zufall() = default;
    // Uniform in [0, 1).
    virtual double Rnd() = 0;
    // Seeds from the clock.
    virtual void Randomize() = 0;
    // The draw every rule uses: Int(Rnd × n) + a.
    int32_t Ziehen(int32_t n, int32_t a);
};

// A Mersenne twister; seeded from the clock by Randomize, or with a fixed seed for tests.
class Uhrzufall : public Zufall {
public:
    explicit Uhrzufall(uint64_t saat = 5489u) : gen_(saat) {}
    double Rnd() override;
    void Randomize() override;

private:
    std::mt19937_64 gen_;
};

// Hands out the given draws in order; a draw past the end is a test fault.
class ZufallSkript : public Zufall {
public:
    ZufallSkript(std::initializer_list<double> werte) : werte_(werte) {}
    void Dazu(double w) { werte_.push_back(w); }
    double Rnd() override;
    void Randomize() override {}
    size_t Übrig() const { return werte_.size(); }
    int Gezogen() const { return gezogen_; }

private:
    std::deque<double> werte_;
    int gezogen_ = 0;
};

// The program-wide source; a test may put its own in place for a while.
Zufall& zufall();
void ZufallSetzen(Zufall* quelle); // nullptr: back to the program's own

} // namespace plattform
