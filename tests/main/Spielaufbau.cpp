#include "Spielaufbau.h"

#include "state/Feldwert.h"
#include "state/Startwerte.h"

Spielzustand NeuesTestspiel() {
    Spielzustand s;
    Laufzeit l;
    plattform::Uhrzufall zufall(7);
    NeuesSpielStartwerte(s, l, zufall);
    KarteBemessen(s, 15, 10);
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 10; ++y) s.Kartenfelder[x][y] = FeldwertBilden({0, Feldart::Land, 0});
    for (Feind e : Alle<Feind>()) {
        s.FeindVorhanden[e] = 1;
        s.FeindAktiv[e] = 1;
        s.Kartenfelder[Nr(e)][10] = FeldwertBilden({Nr(e), Feldart::Wald, 0});
        s.Feindeinheiten[Einheitentyp::Infanterie][e] = 6;
        s.Feindschiffe[Kriegsschiffstyp::Fregatten][e] = 3;
    }
    s.Kartenfelder[8][5] = FeldwertBilden({0, Feldart::Hauptstadt, 0});
    return s;
}

Testrunde::Testrunde() {
    l.Warenbilder = 1;
}
