#include "tutorial/Navigation.h"

#include "tutorial/Seitentabelle.h"

namespace tutorial {

void Vorwärts(int16_t& Seite, Seitenwechsel& w) {
    const int n = Seite;
    if (n == 0) {
        w.SeiteÖffnen(1);
        w.ZurückZeigen(true);
    } else if (n >= 1 && n < Seitenzahl) {
        w.SeiteÖffnen(n + 1);
        w.SeiteSchließen(n);
        if (n + 1 == Seitenzahl) w.WeiterZeigen(false);
    }
    Seite = static_cast<int16_t>(n + 1);
}

void Rückwärts(int16_t& Seite, Seitenwechsel& w) {
    const int n = Seite;
    if (n == 1) {
        w.SeiteSchließen(1);
        w.ZurückZeigen(false);
    } else if (n >= 2 && n <= Seitenzahl) {
        w.SeiteÖffnen(n - 1);
        w.SeiteSchließen(n);
        if (n == Seitenzahl) w.WeiterZeigen(true);
    }
    Seite = static_cast<int16_t>(n - 1);
}

void ZumMenü(int16_t& Seite, Seitenwechsel& w) {
    const int n = Seite;
    if (n >= 1 && n <= Seitenzahl) {
        w.SeiteSchließen(n);
        if (n == Seitenzahl) w.WeiterZeigen(true);
    }
    w.ZurückZeigen(false);
    Seite = 0;
}

} // namespace tutorial
