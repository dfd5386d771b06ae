// The start-ups of the order windows as rules: opening and the load check step down only, the turn
// end books every standing order again in the windows' order.

#include "Spielaufbau.h"

#include "industry/Nahrungsfabrik.h"
#include "industry/Neubuchung.h"
#include "industry/Rezeptzeilen.h"
#include "industry/Werke.h"
#include "main/Rundenende.h"

#include <gtest/gtest.h>

namespace {

// A new game with standing orders whose labour and inputs are booked, as after a turn end.
Spielzustand MitAufträgen() {
    Spielzustand s = NeuesTestspiel();
    Meldungen ListLauf;
    s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 1;
    s.Fabrikproduktion[Fabrikprodukt::Papier] = 1;
    s.Fabrikproduktion[Fabrikprodukt::Stoff] = 2;
    s.Fabrikproduktion[Fabrikprodukt::Stahl] = 1;
    FabrikaufträgeNeuBuchen(s, ListLauf);
    return s;
}

} // namespace

TEST(Neubuchung, OpeningOrLoadingAConsistentGameChangesNothing) {
    Spielzustand s = MitAufträgen();
    s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
    s.Lagerbestand[Ware::Möbel] -= 1;
    s.Lagerbestand[Ware::Bekleidung] -= 1;
    s.Lagerbestand[Ware::Nahrungsmittel] -= 1;
    const Spielzustand vorher = s;
    Meldungen ListLauf;
    for (Werk w : {Werk::Sägewerk, Werk::Textilfabrik, Werk::Stahlwerk, Werk::Möbelfabrik,
                   Werk::Bekleidungsfabrik, Werk::Metallwerke, Werk::Rangierbahnhof, Werk::Kapitol}) {
        const Werksstart start = WerkStarten(s, ListLauf, w, Startart::Öffnen);
        EXPECT_EQ(start.linien, 0u) << Nr(w);
    }
    AufträgeNachLadenPrüfen(s, ListLauf);
    EXPECT_TRUE(s == vorher);
    EXPECT_TRUE(ListLauf.Leer());
    const Werksstart säge = WerkStarten(s, ListLauf, Werk::Sägewerk, Startart::Öffnen);
    EXPECT_EQ(säge.regler[0].max, 2);
    EXPECT_EQ(säge.regler[0].wert, 1);
    EXPECT_EQ(säge.regler[1].wert, 1);
}

TEST(Neubuchung, TheTurnEndBooksEachOrderAgainFirstSliderFirst) {
    // Pool 6, plenty of Holz, Bauholz 2 and Papier 2 standing on capacity 4.
    Spielzustand s = NeuesTestspiel();
    s.VerfügbareArbeitskräfte = 6;
    s.Kapazität[Fabrik::Sägewerk] = 4;
    s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
    s.Fabrikproduktion[Fabrikprodukt::Papier] = 2;
    Meldungen ListLauf;
    const Werksstart start = WerkStarten(s, ListLauf, Werk::Sägewerk, Startart::Neubuchung);
    EXPECT_EQ(start.regler[0].wert, 2);
    EXPECT_EQ(start.regler[1].wert, 1);
    EXPECT_EQ(start.linien, Linie(1));
    EXPECT_EQ(ListLauf.Alle(), (std::vector<std::string>{"Papier-Produktion: 1"}));
    EXPECT_EQ(s.VerfügbareArbeitskräfte, 0);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], 40 - 6);
    // The order stepped down stays lowered.
    EXPECT_EQ(s.Fabrikproduktion[Fabrikprodukt::Papier], 1);
}

TEST(Neubuchung, TheEarlierWindowsHaveFirstCallOnLabour) {
    // One order in each of the eight windows; the pool runs out part of the way down the list.
    struct Fall {
        int32_t pool;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {12, {}},
        {10, {"Eisenwaren-Produktion: 0"}},
        {5,
         {"Stahl-Produktion: 0", "Möbel-Produktion: 0", "Bekleidungs-Produktion: 0",
          "Eisenwaren-Produktion: 0"}},
        {0,
         {"Bauholz-Produktion: 0", "Stoff-Produktion: 0", "Stahl-Produktion: 0", "Möbel-Produktion: 0",
          "Bekleidungs-Produktion: 0", "Eisenwaren-Produktion: 0"}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = NeuesTestspiel();
        s.VerfügbareArbeitskräfte = f.pool;
        for (Fabrikprodukt p : {Fabrikprodukt::Bauholz, Fabrikprodukt::Stoff, Fabrikprodukt::Stahl,
                                Fabrikprodukt::Möbel, Fabrikprodukt::Bekleidung, Fabrikprodukt::Eisenwaren})
            s.Fabrikproduktion[p] = 1;
        Meldungen ListLauf;
        FabrikaufträgeNeuBuchen(s, ListLauf);
        EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.pool;
        EXPECT_EQ(s.VerfügbareArbeitskräfte, f.pool % 2) << f.pool;
    }
}

TEST(Neubuchung, TheFibreCountersDescribeOnlyTheNewTurn) {
    Spielzustand s = NeuesTestspiel();
    s.Kapazität[Fabrik::Textilfabrik] = 3;
    s.Fabrikproduktion[Fabrikprodukt::Stoff] = 3;
    Meldungen ListLauf;
    for (int runde = 0; runde < 3; ++runde) {
        // The turn end delivered the cloth and refilled the pool; the fibre was taken last turn.
        s.VerfügbareArbeitskräfte = 16;
        FabrikaufträgeNeuBuchen(s, ListLauf);
        EXPECT_EQ(s.VerbrauchBaumwolle + s.VerbrauchWolle, 6) << runde;
    }
    EXPECT_EQ(s.Lagerbestand[Ware::Baumwolle] + s.Lagerbestand[Ware::Wolle], 40 - 18);
    EXPECT_TRUE(ListLauf.Leer());
}

TEST(Neubuchung, ADamagedSaveGivesNoNegativeOrderAndNoneAboveItsMaximum) {
    Spielzustand s = NeuesTestspiel();
    s.VerfügbareArbeitskräfte = -7;
    s.Lagerbestand[Ware::Holz] = -2;
    s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 9; // capacity 2
    s.Fabrikproduktion[Fabrikprodukt::Papier] = -4;
    s.Fabrikproduktion[Fabrikprodukt::Stahl] = 40;
    s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel] = -6;
    s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 5;
    s.Kapazität[Fabrik::Möbelfabrik] = -3;
    s.Fabrikproduktion[Fabrikprodukt::Möbel] = 1;
    s.VerbrauchFisch = -3;
    Meldungen ListLauf;
    AufträgeNachLadenPrüfen(s, ListLauf);
    for (Fabrikprodukt p : Alle<Fabrikprodukt>()) EXPECT_GE(s.Fabrikproduktion[p], 0) << Nr(p);
    EXPECT_LE(s.Fabrikproduktion[Fabrikprodukt::Bauholz] + s.Fabrikproduktion[Fabrikprodukt::Papier], 2);
    EXPECT_LE(s.Fabrikproduktion[Fabrikprodukt::Stahl], 2);
    EXPECT_EQ(s.Fabrikproduktion[Fabrikprodukt::Möbel], 0);
    EXPECT_LE(s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter], 2);
    // What the lowered orders held comes back: 7 Bauholz, 38 Stahl and the one Möbel beyond their
    // capacities, with their labour and inputs.
    EXPECT_EQ(s.Fabrikproduktion[Fabrikprodukt::Bauholz], 2);
    EXPECT_EQ(s.VerfügbareArbeitskräfte, -7 + 2 * 7 + 2 * 38 + 2 * 1);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], -2 + 2 * 7);
    FabrikaufträgeNeuBuchen(s, ListLauf);
    for (Fabrikprodukt p : Alle<Fabrikprodukt>()) EXPECT_GE(s.Fabrikproduktion[p], 0) << Nr(p);
}

TEST(Neubuchung, TheTurnEndDeliversAndBooksAgainForTheNextTurn) {
    Testrunde t;
    t.s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
    t.s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel] = 4;
    t.s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 2;
    t.s.Fabrikproduktion[Fabrikprodukt::Waggons] = 3;
    t.s.Erweiterung[Fabrik::Sägewerk] = 1;
    const int32_t holz = t.s.Lagerbestand[Ware::Holz], bauholz = t.s.Lagerbestand[Ware::Bauholz];
    for (int i = 0; i < 200; ++i) t.Würfe({0.5});
    Rundenkontext k = t.Kontext();
    RundeBeenden(k);
    // Delivered, and booked again from the refilled pool of 2 + 6 + 8 and the two recruits.
    EXPECT_EQ(t.s.Lagerbestand[Ware::Bauholz], bauholz + 2);
    EXPECT_EQ(t.s.Lagerbestand[Ware::Holz], holz - 4);
    EXPECT_EQ(t.s.VerfügbareArbeitskräfte, 18 - 4);
    EXPECT_EQ(t.s.Kapazität[Fabrik::Sägewerk], 7);
    EXPECT_EQ(t.s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel], 0);
    EXPECT_EQ(t.s.Fabrikproduktion[Fabrikprodukt::Waggons], 0);
    EXPECT_EQ(t.s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter], 0);
    for (const std::string& z : t.ListLauf.Alle()) EXPECT_EQ(z.find("-Produktion"), std::string::npos) << z;
}

TEST(Rezeptzeilen, EachRecipeWithTheStocksOfANewGame) {
    Spielzustand s = NeuesTestspiel();
    s.Lagerbestand[Ware::Stahl] = 10;
    s.Lagerbestand[Ware::Bauholz] = 12;
    s.Lagerbestand[Ware::Waggons] = 12;
    struct Fall {
        Werk w;
        const char* zeile;
    };
    const Fall fälle[] = {
        {Werk::Sägewerk, "2 Arbeitskräfte (16) + 2 Holz (40) = 1 (Bauholz (12) oder Papier (30))"},
        {Werk::Textilfabrik, "2 Arbeitskräfte (16) + 2 (Baumwolle (20) oder Wolle (20)) = 1 Stoff (30)"},
        {Werk::Stahlwerk, "2 Arbeitskräfte (16) + 1 Kohle (20) + 1 Eisen (20) = 1 Stahl (10)"},
        {Werk::Möbelfabrik, "2 Arbeitskräfte (16) + 2 Bauholz (12) = 1 Möbel (20)"},
        {Werk::Bekleidungsfabrik, "2 Arbeitskräfte (16) + 2 Stoffe (30) = 1 Bekleidung (20)"},
        {Werk::Metallwerke, "2 Arbeitskräfte (16) + 2 Stahl (10) = 1 (Eisenware (20) oder Waffe (20))"},
        {Werk::Rangierbahnhof, "2 Arbeitskräfte (16) + 1 Stahl (10) + 1 Bauholz (12) = 1 Waggon (12)"},
        {Werk::Kapitol, "1 Nahrung (40) + 1 Bekleidung (20) + 1 Möbel (20) = 1 ungelernter Arbeiter (16)"},
    };
    for (const Fall& f : fälle) EXPECT_EQ(Rezeptzeile(s, f.w), f.zeile);
    EXPECT_EQ(Nahrungsrezept(s),
              "2 Arbeitskräfte (16) + 2 Getreide (40) + 1 Obst (20) + 1 (Fisch (10) oder Fleisch (10)) = 2 "
              "Nahrungsmittel (40)");
    EXPECT_EQ(Erweiterungsrezept(s), "5 Stahl (10) + 5 Bauholz (12) = Erweiterung");
}
