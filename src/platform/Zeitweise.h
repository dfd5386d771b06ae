#pragma once
// A flag set for one scope: the old value comes back on every way out, an exception included, so a
// failed turn end or a thrown index check never leaves a button dead or a flag standing.
//   plattform::Zeitweise abschluss(laufzeit().Rundenabschluss, 1);

#include <utility>

namespace plattform {

template <class T> class Zeitweise {
public:
    template <class U>
    Zeitweise(T& feld, U wert) : feld_(feld), alt_(std::exchange(feld, static_cast<T>(wert))) {}
    ~Zeitweise() { feld_ = std::move(alt_); }
    Zeitweise(const Zeitweise&) = delete;
    Zeitweise& operator=(const Zeitweise&) = delete;

private:
    T& feld_;
    T alt_;
};

template <class T, class U> Zeitweise(T&, U) -> Zeitweise<T>;

} // namespace plattform
