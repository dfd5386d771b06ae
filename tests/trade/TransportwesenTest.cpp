// The transport window's maxima, spare fields and warnings, and a slider move within the wagons.

#include "Neuspiel.h"

#include "services/Meldungen.h"
#include "trade/Transportwesen.h"

#include <gtest/gtest.h>

namespace {

size_t Zeile(Transportgut g) {
    for (size_t i = 0; i < Transportzeilen.size(); ++i)
        if (Transportzeilen[i].Gut == g) return i;
    return 99;
}

// Nothing railed, no limit: every figure 0, so that a case sets only what it tests.
Spielzustand Leer() {
    Spielzustand s = Neuspiel();
    s.Gleisfelder.Füllen(0);
    s.TransportLimit.Füllen(0);
    s.Transport.Füllen(0);
    return s;
}

} // namespace

TEST(Transportwesen, MaximaUndFreieGleisfelder) {
    struct Fall {
        const char* name;
        Transportgut gut;
        void (*aufbau)(Spielzustand&);
        int64_t maximum, frei;
    };
    using A = Abbaugebiet;
    const Fall fälle[] = {
        {"no rails", Transportgut::Kohle, [](Spielzustand& s) { s.TransportLimit[A::Kohlevorkommen] = 4; }, 0,
         0},
        {"workers beyond the rails", Transportgut::Eisen,
         [](Spielzustand& s) {
             s.Gleisfelder[A::Eisenvorkommen] = 2;
             s.TransportLimit[A::Eisenvorkommen] = 5;
         },
         2, 0},
        {"limit equal to the rails", Transportgut::Gold,
         [](Spielzustand& s) {
             s.Gleisfelder[A::Goldvorkommen] = 3;
             s.TransportLimit[A::Goldvorkommen] = 3;
         },
         3, 0},
        {"rails beyond the workers, level 2", Transportgut::Baumwolle,
         [](Spielzustand& s) {
             s.Gleisfelder[A::Baumwollplantage] = 5;
             s.Entwicklungsstufe[Entwicklungsgut::Baumwolle] = 2;
             s.TransportLimit[A::Baumwollplantage] = 4;
         },
         4, 3},
        {"Holz: three foresters at level 1", Transportgut::Holz,
         [](Spielzustand& s) {
             s.Rohstoffarbeiter[Arbeitergruppe::Förster] = 3;
             s.TransportLimit[A::Unterholz] = 3;
             s.TransportLimit[A::Wald] = 3;
             s.Gleisfelder[A::Unterholz] = 2;
             s.Gleisfelder[A::Wald] = 4;
         },
         3, 3},
        {"Holz: one forester at level 2", Transportgut::Holz,
         [](Spielzustand& s) {
             s.Rohstoffarbeiter[Arbeitergruppe::Förster] = 1;
             s.Entwicklungsstufe[Entwicklungsgut::Holz] = 2;
             s.TransportLimit[A::Unterholz] = 1;
             s.TransportLimit[A::Wald] = 2;
             s.Gleisfelder[A::Unterholz] = 4;
         },
         1, 2},
        {"Fisch has no level", Transportgut::Fisch,
         [](Spielzustand& s) {
             s.TransportLimit[A::Küste] = 1;
             s.Gleisfelder[A::Küste] = 4;
             s.Entwicklungsstufe[Entwicklungsgut::Öl] = 7; // a level elsewhere changes nothing
         },
         1, 3},
        {"damaged save: level 0, negative counts", Transportgut::Wolle,
         [](Spielzustand& s) {
             s.Entwicklungsstufe[Entwicklungsgut::Wolle] = 0;
             s.Gleisfelder[A::FruchtbaresHügelland] = 3;
             s.TransportLimit[A::FruchtbaresHügelland] = -5;
         },
         0, 3},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Leer();
        f.aufbau(s);
        const Transportübersicht ü = TransportBerechnen(s);
        EXPECT_EQ(ü.Maximum[Zeile(f.gut)], f.maximum) << f.name;
        EXPECT_EQ(ü.FreieGleisfelder[Zeile(f.gut)], f.frei) << f.name;
    }
    // The Holz parts of the first forester case: Unterholz gives way first.
    Spielzustand s = Leer();
    fälle[4].aufbau(s);
    const Transportübersicht ü = TransportBerechnen(s);
    EXPECT_EQ(ü.UnterholzAnteil, 0);
    EXPECT_EQ(ü.WaldAnteil, 3);
}

TEST(Transportwesen, WagenwarnungenUndStandUeberDemMaximum) {
    // Maxima 15 over 12 wagons, three spare fields, transports of 10: P = 3, N = 3 − 2 + 3 = 4.
    Spielzustand s = Leer();
    s.Lagerbestand[Ware::Waggons] = 12;
    s.Gleisfelder[Abbaugebiet::Kohlevorkommen] = 10;
    s.TransportLimit[Abbaugebiet::Kohlevorkommen] = 7;
    s.Gleisfelder[Abbaugebiet::Eisenvorkommen] = 8;
    s.TransportLimit[Abbaugebiet::Eisenvorkommen] = 8;
    s.Transport[Transportgut::Kohle] = 6;
    s.Transport[Transportgut::Eisen] = 4;
    Transportübersicht ü = TransportBerechnen(s);
    EXPECT_EQ(ü.MaximaSumme, 15);
    EXPECT_EQ(ü.Verwendet, 10);
    EXPECT_EQ(ü.Mehrbedarf, 3);
    EXPECT_EQ(ü.Wagenfehlbedarf, 4);

    // Maxima 11: N = 1 and P stays 0.
    s.Gleisfelder[Abbaugebiet::Eisenvorkommen] = 4;
    s.TransportLimit[Abbaugebiet::Eisenvorkommen] = 4;
    ü = TransportBerechnen(s);
    EXPECT_EQ(ü.Mehrbedarf, 0);
    EXPECT_EQ(ü.Wagenfehlbedarf, 1);

    // A standing transport above its maximum: the slider stands at the maximum, the state keeps it.
    s.Transport[Transportgut::Eisen] = 9;
    ü = TransportBerechnen(s);
    EXPECT_EQ(ü.Reglerwert[Zeile(Transportgut::Eisen)], 4);
    EXPECT_EQ(s.Transport[Transportgut::Eisen], 9);
}

TEST(Transportwesen, BewegungInnerhalbDerWaggons) {
    struct Fall {
        const char* name;
        int32_t wagen, stand;
        int64_t andere, wunsch, wert;
        const char* zeile; // nullptr: none
    };
    const Fall fälle[] = {
        {"up to the room", 12, 0, 9, 3, 3, "Kohle-Transport: 3"},
        {"past the room", 12, 1, 9, 5, 3, "Kohle-Transport: 3"},
        {"total equal to the wagons fits", 12, 0, 12, 0, 0, nullptr},
        {"full: back to the order", 12, 3, 9, 4, 3, nullptr},
        {"down to 0", 12, 3, 9, 0, 0, "Kohle-Transport: 0"},
        {"others above the wagons: stops at 0", 12, 2, 15, 2, 0, "Kohle-Transport: 0"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Leer();
        s.Lagerbestand[Ware::Waggons] = f.wagen;
        s.Transport[Transportgut::Kohle] = f.stand;
        Meldungen m;
        const Transportbewegung b = TransportBewegen(s, m, Transportgut::Kohle, f.wunsch, f.andere);
        EXPECT_EQ(b.Wert, f.wert) << f.name;
        EXPECT_EQ(s.Transport[Transportgut::Kohle], f.wert) << f.name;
        EXPECT_EQ(b.Verwendet, f.andere + f.wert) << f.name;
        EXPECT_EQ(m.Alle(), f.zeile ? std::vector<std::string>{f.zeile} : std::vector<std::string>{})
            << f.name;
    }
}

TEST(Transportwesen, InfozeileMitDemStandVorDerBewegung) {
    Spielzustand s = Leer();
    s.Lagerbestand[Ware::Waggons] = 12;
    s.Lagerbestand[Ware::Baumwolle] = 20;
    s.Transport[Transportgut::Baumwolle] = 3;
    s.Nahrungsbedarf[Nahrungsart::Getreide] = 7;
    s.Transport[Transportgut::Getreide] = 7;
    s.Lagerbestand[Ware::Getreide] = 40;
    Meldungen m;
    EXPECT_EQ(TransportBewegen(s, m, Transportgut::Baumwolle, 5, 7).Infozeile, "Transport: 3; auf Lager: 20");
    EXPECT_EQ(TransportBewegen(s, m, Transportgut::Getreide, 5, 5).Infozeile,
              "Benötigt: 7; Transport: 7; auf Lager: 40");
    EXPECT_EQ(TransportBewegen(s, m, Transportgut::Gold, 0, 10).Infozeile, "Transport: 0");
    EXPECT_EQ(m.Alle(), (std::vector<std::string>{"Baumwoll-Transport: 5", "Getreide-Transport: 5"}));
    EXPECT_EQ(s.Transport[Transportgut::Getreide], 5);
}
