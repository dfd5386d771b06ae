#pragma once
// Sums and products of the turn end are worked out in 64 bits and stored in the width of their field,
// saturating at its ends: a value can come near a limit before the overflow guard pulls it back, and
// it must never wrap round into a false debt or a negative stock.

#include "platform/Zahlen.h"

#include <algorithm>
#include <cstdint>

// a + b, held at the ends of 64 bits where the sum itself would pass them: an amount typed into a
// box arrives saturated at INT64_MAX and must not wrap round once something is added to it.
inline int64_t Summe(int64_t a, int64_t b) {
    int64_t summe;
    if (__builtin_add_overflow(a, b, &summe)) return b < 0 ? INT64_MIN : INT64_MAX;
    return summe;
}

template <class T> void Dazu(T& feld, int64_t wert) {
    feld = plattform::Sättigen<T>(Summe(static_cast<int64_t>(feld), wert));
}

template <class T> void Setzen(T& feld, int64_t wert) {
    feld = plattform::Sättigen<T>(wert);
}

// A running sum of products of two 32-bit values (price × amount) is held within ±2^61, far beyond
// every field it is stored in, so that adding the next product can never overflow 64 bits.
inline int64_t SummeDazu(int64_t summe, int64_t produkt) {
    constexpr int64_t grenze = int64_t{1} << 61;
    return std::clamp(summe + produkt, -grenze, grenze);
}
