// The order checks of the garrison's recruiting sliders and the shipyard's building sliders.

#include "Spielaufbau.h"

#include "military/Rekrutierung.h"
#include "military/Schiffsbau.h"

#include <gtest/gtest.h>

namespace {

using A = Ausbildungsstufe;
using E = Einheitentyp;
using S = Schiffstyp;

Spielzustand Reich() {
    Spielzustand s = NeuesTestspiel();
    s.Arbeiter.Füllen(100);
    s.VerfügbareArbeitskräfte = 1000;
    s.Lagerbestand.Füllen(1000);
    s.Geld = 1000000;
    return s;
}

// What an order took from every input it can take from (given back: negative).
struct Verbrauch {
    int64_t ungelernte, fach, meister, arbeitskräfte, waffen, pferde, geld, stoff, bauholz;
    bool operator==(const Verbrauch&) const = default;
};
Verbrauch Differenz(const Spielzustand& vorher, const Spielzustand& nachher) {
    auto d = [](int64_t a, int64_t b) { return a - b; };
    return {d(vorher.Arbeiter[A::UngelernteArbeiter], nachher.Arbeiter[A::UngelernteArbeiter]),
            d(vorher.Arbeiter[A::Facharbeiter], nachher.Arbeiter[A::Facharbeiter]),
            d(vorher.Arbeiter[A::Meister], nachher.Arbeiter[A::Meister]),
            d(vorher.VerfügbareArbeitskräfte, nachher.VerfügbareArbeitskräfte),
            d(vorher.Lagerbestand[Ware::Waffen], nachher.Lagerbestand[Ware::Waffen]),
            d(vorher.Lagerbestand[Ware::Pferde], nachher.Lagerbestand[Ware::Pferde]),
            d(vorher.Geld, nachher.Geld),
            d(vorher.Lagerbestand[Ware::Stoff], nachher.Lagerbestand[Ware::Stoff]),
            d(vorher.Lagerbestand[Ware::Bauholz], nachher.Lagerbestand[Ware::Bauholz])};
}

} // namespace

TEST(Rekrutierung, EachUnitTakesItsWorkerWithHisLabourAndItsGoods) {
    struct Fall {
        E typ;
        Verbrauch einer;
        const char* zeile;
    };
    const Fall fälle[] = {
        {E::Plänkler, {1, 0, 0, 1, 1, 0, 200, 0, 0}, "Plänkler-Ausbildung: 2"},
        {E::Infanterie, {1, 0, 0, 1, 1, 0, 500, 0, 0}, "Infanterie-Ausbildung: 2"},
        {E::Grenadiere, {0, 0, 1, 4, 2, 0, 5000, 0, 0}, "Grenadiere-Ausbildung: 2"},
        {E::Pioniere, {0, 0, 1, 4, 1, 0, 1000, 0, 0}, "Pioniere-Ausbildung: 2"},
        {E::Husaren, {0, 1, 0, 2, 1, 1, 100, 0, 0}, "Husaren-Ausbildung: 2"},
        {E::Kürassiere, {0, 1, 0, 2, 1, 1, 500, 0, 0}, "Kürassiere-Ausbildung: 2"},
        {E::LeichteArtillerie, {0, 1, 0, 2, 2, 1, 1000, 0, 0}, "Leichte Artillerie-Ausbildung: 2"},
        {E::Artillerie, {0, 1, 0, 2, 2, 0, 1000, 0, 0}, "Artillerie-Ausbildung: 2"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Reich();
        const Spielzustand vorher = s;
        Meldungen ListLauf;
        const Rekrutierung r = Rekrutieren(s, f.typ, 2, 0, ListLauf);
        EXPECT_EQ(r.wert, 2);
        EXPECT_EQ(s.Einheitenausbildung[f.typ], 2);
        const Verbrauch& e = f.einer;
        EXPECT_EQ(Differenz(vorher, s),
                  (Verbrauch{2 * e.ungelernte, 2 * e.fach, 2 * e.meister, 2 * e.arbeitskräfte, 2 * e.waffen,
                             2 * e.pferde, 2 * e.geld, 0, 0}))
            << f.zeile;
        EXPECT_EQ(ListLauf.Alle(), std::vector<std::string>{f.zeile});
        // Back to 0 gives everything back.
        Rekrutieren(s, f.typ, 0, 2, ListLauf);
        EXPECT_TRUE(s == vorher) << f.zeile;
    }
}

TEST(Rekrutierung, ShortInputsLowerTheOrderAndShowTheirLines) {
    struct Fall {
        const char* name;
        E typ;
        int32_t gebucht, wunsch;
        int32_t fach, meister, arbeitskräfte, waffen, pferde, geld;
        int64_t wert;
        bool arbeiter, lWaffen, lPferde, lGeld;
    };
    const Fall fälle[] = {
        // Labour lowers 4 to 2, the missing horses to 0; Waffen and Geld cover 4.
        {"labour, then horses", E::LeichteArtillerie, 0, 4, 3, 0, 5, 10, 0, 10000, 0, true, false, true,
         false},
        {"Grenadiere take a Meister", E::Grenadiere, 0, 1, 5, 0, 50, 10, 10, 10000, 0, true, false, false,
         false},
        {"workers enough, labour not", E::Husaren, 0, 1, 5, 5, 1, 10, 10, 10000, 0, true, false, false,
         false},
        {"money lowers last", E::Artillerie, 0, 5, 9, 0, 50, 50, 0, 3500, 3, false, false, false, true},
        {"what is booked counts as available", E::Artillerie, 2, 4, 9, 0, 50, 0, 0, 50000, 2, false, true,
         false, false},
        // A debt blocks a rise at the booked count and keeps its line.
        {"debt blocks a rise", E::Plänkler, 2, 3, 9, 9, 50, 50, 50, -100, 2, false, false, false, true},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Reich();
        s.Arbeiter[A::Facharbeiter] = f.fach;
        s.Arbeiter[A::Meister] = f.meister;
        s.VerfügbareArbeitskräfte = f.arbeitskräfte;
        s.Lagerbestand[Ware::Waffen] = f.waffen;
        s.Lagerbestand[Ware::Pferde] = f.pferde;
        s.Geld = f.geld;
        s.Einheitenausbildung[f.typ] = f.gebucht;
        const Spielzustand vorher = s;
        Meldungen ListLauf;
        const Rekrutierung r = Rekrutieren(s, f.typ, f.wunsch, f.gebucht, ListLauf);
        EXPECT_EQ(r.wert, f.wert) << f.name;
        EXPECT_EQ(r.arbeiter, f.arbeiter) << f.name;
        EXPECT_EQ(r.waffen, f.lWaffen) << f.name;
        EXPECT_EQ(r.pferde, f.lPferde) << f.name;
        EXPECT_EQ(r.geld, f.lGeld) << f.name;
        EXPECT_EQ(ListLauf.Anzahl(), f.wert == f.gebucht ? 0u : 1u) << f.name;
        if (f.wert == f.gebucht) {
            EXPECT_TRUE(s == vorher) << f.name << ": nothing taken";
        }
    }
}

TEST(Rekrutierung, AMoveDownRefundsAlsoInDebt) {
    Spielzustand s = Reich();
    s.Einheitenausbildung[E::Grenadiere] = 2;
    s.Geld = -3000;
    const Spielzustand vorher = s;
    Meldungen ListLauf;
    const Rekrutierung r = Rekrutieren(s, E::Grenadiere, 1, 2, ListLauf);
    EXPECT_EQ(r.wert, 1);
    EXPECT_EQ(Differenz(vorher, s), (Verbrauch{0, 0, -1, -4, -2, 0, -5000, 0, 0}));
    EXPECT_EQ(ListLauf.Alle(), std::vector<std::string>{"Grenadiere-Ausbildung: 1"});
}

TEST(Schiffsbau, EachShipTakesItsGoodsAndNoMoneyOrLabour) {
    struct Fall {
        S typ;
        int64_t stoff, bauholz, waffen;
        const char* zeile;
    };
    const Fall fälle[] = {
        {S::Handelsschiffe, 2, 4, 0, "Handelsschiffe-Produktion: 2"},
        {S::GroßeHandelsschiffe, 3, 7, 0, "Große Handelsschiffe-Produktion: 2"},
        {S::Klipper, 2, 6, 0, "Klipper-Produktion: 2"},
        {S::Fregatten, 2, 5, 2, "Fregatten-Produktion: 2"},
        {S::Linienschiffe, 3, 8, 5, "Linienschiffe-Produktion: 2"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Reich();
        const Spielzustand vorher = s;
        Meldungen ListLauf;
        EXPECT_EQ(SchiffeBauen(s, f.typ, 2, 0, ListLauf).wert, 2);
        EXPECT_EQ(s.Schiffbau[f.typ], 2);
        EXPECT_EQ(Differenz(vorher, s),
                  (Verbrauch{0, 0, 0, 0, 2 * f.waffen, 0, 0, 2 * f.stoff, 2 * f.bauholz}))
            << f.zeile;
        EXPECT_EQ(ListLauf.Alle(), std::vector<std::string>{f.zeile});
    }
}

TEST(Schiffsbau, ShortGoodsLowerTheOrderAndShowTheirLines) {
    struct Fall {
        const char* name;
        S typ;
        int32_t gebucht, wunsch, stoff, bauholz, waffen;
        int64_t wert;
        bool lStoff, lBauholz, lWaffen;
    };
    const Fall fälle[] = {
        {"both short at 10", S::Handelsschiffe, 0, 10, 10, 30, 0, 5, true, true, false},
        {"only the weapons", S::Linienschiffe, 0, 1, 9, 40, 3, 0, false, false, true},
        {"nothing left beside the booked three", S::Fregatten, 3, 4, 0, 0, 0, 3, true, true, true},
        // A new game's stock: 30 Stoff, 30 Bauholz, 20 Waffen.
        {"a new game's ten Fregatten", S::Fregatten, 0, 10, 30, 30, 20, 6, false, true, false},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Reich();
        s.Lagerbestand[Ware::Stoff] = f.stoff;
        s.Lagerbestand[Ware::Bauholz] = f.bauholz;
        s.Lagerbestand[Ware::Waffen] = f.waffen;
        s.Schiffbau[f.typ] = f.gebucht;
        Meldungen ListLauf;
        const Schiffsbestellung b = SchiffeBauen(s, f.typ, f.wunsch, f.gebucht, ListLauf);
        EXPECT_EQ(b.wert, f.wert) << f.name;
        EXPECT_EQ(b.stoff, f.lStoff) << f.name;
        EXPECT_EQ(b.bauholz, f.lBauholz) << f.name;
        EXPECT_EQ(b.waffen, f.lWaffen) << f.name;
        EXPECT_EQ(ListLauf.Anzahl(), f.wert == f.gebucht ? 0u : 1u) << f.name;
        const Schiffsart& art = SchiffsartVon(f.typ);
        EXPECT_EQ(s.Lagerbestand[Ware::Stoff], f.stoff - (f.wert - f.gebucht) * art.stoff) << f.name;
    }
}

TEST(Schiffsbau, MovingDownGivesTheGoodsBack) {
    Spielzustand s = Reich();
    s.Schiffbau[S::Fregatten] = 3;
    const Spielzustand vorher = s;
    Meldungen ListLauf;
    SchiffeBauen(s, S::Fregatten, 1, 3, ListLauf);
    EXPECT_EQ(Differenz(vorher, s), (Verbrauch{0, 0, 0, 0, -4, 0, 0, -4, -10}));
    EXPECT_EQ(ListLauf.Alle(), std::vector<std::string>{"Fregatten-Produktion: 1"});
}
