#include "main/Unterhalt.h"

#include "platform/Zahlen.h"
#include "platform/Zufall.h"
#include "services/Sättigung.h"
#include "services/Unterhaltssätze.h"
#include "state/Spielzustand.h"
#include "trade/Bankwesen.h"

#include <algorithm>

void UnterhaltBerechnen(Spielzustand& s, plattform::Zufall& zufall) {
    // Units keeping order and escorts pay nothing; more assigned than there are pays nothing either.
    int64_t militär = 0;
    for (Einheitentyp t : Alle<Einheitentyp>())
        militär +=
            std::max<int64_t>(int64_t{s.Einheiten[t]} - s.Ordnungseinheiten[t], 0) * Einheitenunterhalt(t);
    Setzen(s.UnterhaltMilitär, -militär);

    int64_t schiffe = 0;
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>())
        schiffe += std::max<int64_t>(int64_t{s.Schiffe[SchiffstypVon(t)]} - s.Geleitschiffe[t], 0) *
                   Schiffsunterhalt(t);
    Setzen(s.UnterhaltSchiffe, -schiffe);

    s.Zinssatz = static_cast<int16_t>(zufall.Ziehen(11, 5));
    // The slot that becomes repayable in the coming turn.
    const int32_t anleihe = s.Anleihen[Anleiheplatz(int64_t{s.Runde} + 1)];
    Setzen(s.Zinsen, plattform::Runden(static_cast<double>(int64_t{anleihe} * s.Zinssatz) / 100));
    // A bond too small for a whole unit of interest is charged 1, at the rate that matches it.
    if (anleihe != 0 && s.Zinsen == 0) {
        s.Zinsen = 1;
        Setzen(s.Zinssatz, plattform::Runden(100.0 / anleihe));
    }
}

void UnterhaltBezahlen(Spielzustand& s) {
    Setzen(s.Geld, int64_t{s.Geld} + s.UnterhaltMilitär + s.UnterhaltSchiffe - s.Zinsen);
}
