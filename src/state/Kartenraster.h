#pragma once
// The map: Breite columns of Höhe field values, both indexed from 1 as the game counts fields.
// Read and written as karte[x][y]; a field outside the map throws, as the old runtime stopped there.

#include <cstddef>
#include <cstdint>
#include <vector>

// Sizes a map may have (catalogue and save files): the map window shows 15 x 10 fields,
// coordinates are 16-bit, and the whole map must stay small enough to hold and draw.
inline constexpr int32_t KarteMindestbreite = 15;
inline constexpr int32_t KarteMindesthöhe = 10;
inline constexpr int32_t KarteHöchstseite = 32767;
inline constexpr int64_t KarteHöchstfelder = 4'000'000;

class Kartenspalte {
public:
    int32_t& operator[](int32_t y) { return w_[Stelle(y)]; }
    const int32_t& operator[](int32_t y) const { return w_[Stelle(y)]; }
    int32_t Höhe() const { return static_cast<int32_t>(w_.size()); }
    bool operator==(const Kartenspalte&) const = default;

private:
    friend class Kartenraster;
    size_t Stelle(int32_t y) const;
    std::vector<int32_t> w_;
};

class Kartenraster {
public:
    // A new size; every field becomes 0. A negative size is refused.
    void Bemessen(int32_t breite, int32_t höhe);
    int32_t Breite() const { return static_cast<int32_t>(spalten_.size()); }
    int32_t Höhe() const { return höhe_; }
    bool Enthält(int32_t x, int32_t y) const { return x >= 1 && x <= Breite() && y >= 1 && y <= höhe_; }

    Kartenspalte& operator[](int32_t x) { return spalten_[Stelle(x)]; }
    const Kartenspalte& operator[](int32_t x) const { return spalten_[Stelle(x)]; }
    bool operator==(const Kartenraster&) const = default;

private:
    size_t Stelle(int32_t x) const;
    std::vector<Kartenspalte> spalten_;
    int32_t höhe_ = 0;
};
