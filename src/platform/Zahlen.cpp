#include "platform/Zahlen.h"

#include <cmath>

namespace plattform {

namespace {
// A whole-numbered double into 64 bits: a cast out of range is undefined, so the ends are taken
// first; NaN counts as 0. 2^63 itself is not representable, hence >=.
int64_t Ganzzahl(double ganz) {
    constexpr double grenze = 9223372036854775808.0; // 2^63
    if (std::isnan(ganz)) return 0;
    if (ganz >= grenze) return std::numeric_limits<int64_t>::max();
    if (ganz < -grenze) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ganz);
}
} // namespace

int64_t Runden(double x) {
    return Ganzzahl(std::nearbyint(x));
}

int64_t Int(double x) {
    return Ganzzahl(std::floor(x));
}

double Val(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    double vorzeichen = 1;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        if (t[i] == '-') vorzeichen = -1;
        ++i;
    }
    double wert = 0;
    bool ziffern = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        wert = wert * 10 + (t[i] - '0');
        ziffern = true;
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        double stelle = 0.1;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            wert += (t[i] - '0') * stelle;
            stelle /= 10;
            ziffern = true;
            ++i;
        }
    }
    return ziffern ? vorzeichen * wert : 0;
}

std::string Text(int64_t v) {
    return std::to_string(v);
}

std::string Str(int64_t v) {
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}

std::string MitNullen(int64_t v, int breite) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < breite) s.insert(0, breite - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

std::string Trim(std::string_view t) {
    size_t a = 0, e = t.size();
    while (a < e && t[a] == ' ') ++a;
    while (e > a && t[e - 1] == ' ') --e;
    return std::string(t.substr(a, e - a));
}

} // namespace plattform
