#include "platform/Zufall.h"

#include "platform/Zahlen.h"

#include <chrono>
#include <stdexcept>

namespace plattform {

int32_t Zufall::Ziehen(int32_t n, int32_t a) {
    return static_cast<int32_t>(Int(Rnd() * n)) + a;
}

// 53 random bits: never 1.0, which generate_canonical may return.
double Uhrzufall::Rnd() {
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

void Uhrzufall::Randomize() {
    gen_.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ZufallSkript::Rnd() {
    if (werte_.empty()) throw std::logic_error("ZufallSkript: no draw left");
    double w = werte_.front();
    werte_.pop_front();
    ++gezogen_;
    return w;
}

namespace {
Uhrzufall& eigene() {
    static Uhrzufall quelle;
    return quelle;
}
Zufall* gesetzt = nullptr;
} // namespace

Zufall& zufall() {
    return gesetzt ? *gesetzt : eigene();
}
void ZufallSetzen(Zufall* quelle) {
    gesetzt = quelle;
}

} // namespace plattform
