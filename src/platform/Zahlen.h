#pragma once
// Number helpers of the old runtime, one place each: rounding, Int, \, Val and the text forms.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace plattform {

// Nearest whole number, a half going to the even neighbour (CInt, CLng). Beyond the 64-bit range the
// result is the nearer end, NaN gives 0, so a later Auf16/Auf32 saturates the right way.
int64_t Runden(double x);

// Drops the fraction towards minus infinity (Int); the same ends as Runden.
int64_t Int(double x);

// Integer division dropping the fraction (a \ b). b must not be 0.
constexpr int64_t Div(int64_t a, int64_t b) {
    return a / b;
}

// a / b rounded towards minus infinity and towards plus infinity; b > 0.
constexpr int64_t Abgerundet(int64_t a, int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}
constexpr int64_t Aufgerundet(int64_t a, int64_t b) {
    return a / b + (a % b > 0 ? 1 : 0);
}

// The leading number of a text (Val): leading blanks skipped, optional sign, digits, optional
// decimal point and fraction; stops at the first other character; no number gives 0.
double Val(std::string_view text);

// A value narrowed to the width it is stored in, saturating at the ends.
template <class T> constexpr T Sättigen(int64_t v) {
    if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}
constexpr int32_t Auf32(int64_t v) {
    return Sättigen<int32_t>(v);
}
constexpr int16_t Auf16(int64_t v) {
    return Sättigen<int16_t>(v);
}

// Plain decimal without a leading blank, "-" for negatives (labels, message lines).
std::string Text(int64_t v);

// Str(): one blank before a non-negative number, "-" before a negative one.
std::string Str(int64_t v);

// Left-padded with '0' to the given width (Format "000").
std::string MitNullen(int64_t v, int breite);

// Without leading and trailing blanks (Trim).
std::string Trim(std::string_view text);

} // namespace plattform
