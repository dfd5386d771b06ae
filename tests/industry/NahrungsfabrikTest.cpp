// The food factory: its four start-up cases, even orders, the choice between Fisch and Fleisch.

#include "Spielaufbau.h"

#include "industry/Nahrungsfabrik.h"

#include <gtest/gtest.h>

namespace {

struct Vorrat {
    int32_t arbeit, getreide, obst, fisch, fleisch;
};

Spielzustand Mit(Vorrat v, int32_t auftrag = 0) {
    Spielzustand s = NeuesTestspiel();
    s.VerfügbareArbeitskräfte = v.arbeit;
    s.Lagerbestand[Ware::Getreide] = v.getreide;
    s.Lagerbestand[Ware::Obst] = v.obst;
    s.Lagerbestand[Ware::Fisch] = v.fisch;
    s.Lagerbestand[Ware::Fleisch] = v.fleisch;
    s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel] = auftrag;
    return s;
}

Vorrat Von(const Spielzustand& s) {
    return {s.VerfügbareArbeitskräfte, s.Lagerbestand[Ware::Getreide], s.Lagerbestand[Ware::Obst],
            s.Lagerbestand[Ware::Fisch], s.Lagerbestand[Ware::Fleisch]};
}

bool operator==(const Vorrat& a, const Vorrat& b) {
    return a.arbeit == b.arbeit && a.getreide == b.getreide && a.obst == b.obst && a.fisch == b.fisch &&
           a.fleisch == b.fleisch;
}

} // namespace

TEST(Nahrungsfabrik, TheStartUpCasesByFreePairsAndOrder) {
    struct Fall {
        const char* name;
        Vorrat vorrat;
        int32_t auftrag;
        Startart art;
        bool gesperrt;
        int32_t max, wert, gebucht;
        uint32_t linien;
        bool buchen;
    };
    const Fall fälle[] = {
        {"labour 16, Getreide 40, Obst 20, fish and meat 20: eight pairs",
         {16, 40, 20, 10, 10},
         0,
         Startart::Öffnen,
         false,
         16,
         0,
         0,
         0,
         false},
        {"the turn end runs the handler when pairs are free",
         {16, 40, 20, 10, 10},
         0,
         Startart::Neubuchung,
         false,
         16,
         0,
         0,
         0,
         true},
        {"labour 1 and no order: switched off, only the labour line",
         {1, 40, 20, 10, 10},
         0,
         Startart::Öffnen,
         true,
         2,
         0,
         0,
         Linie(1),
         false},
        {"no fish and no meat: Line4 alone",
         {16, 40, 20, 0, 0},
         0,
         Startart::Neubuchung,
         true,
         2,
         0,
         0,
         Linie(4),
         false},
        {"everything missing marks all four",
         {0, 1, 0, 0, 0},
         0,
         Startart::Öffnen,
         true,
         2,
         0,
         0,
         Linie(1) | Linie(2) | Linie(3) | Linie(4),
         false},
        {"a standing 4 and no further pair: it can only go down",
         {0, 40, 20, 10, 10},
         4,
         Startart::Öffnen,
         false,
         4,
         4,
         4,
         0,
         false},
        {"a standing 4 and three pairs free",
         {6, 40, 20, 10, 10},
         4,
         Startart::Öffnen,
         false,
         10,
         4,
         4,
         0,
         false},
        {"negative labour counts as no pair",
         {-5, 40, 20, 10, 10},
         0,
         Startart::Öffnen,
         true,
         2,
         0,
         0,
         Linie(1),
         false},
        {"an odd loaded order with nothing free is its own Max",
         {0, 0, 0, 0, 0},
         3,
         Startart::Öffnen,
         false,
         3,
         3,
         3,
         0,
         false},
    };
    for (const Fall& f : fälle) {
        const Nahrungsstart st = NahrungsfabrikStarten(Mit(f.vorrat, f.auftrag), f.art);
        EXPECT_EQ(st.gesperrt, f.gesperrt) << f.name;
        EXPECT_EQ(st.max, f.max) << f.name;
        EXPECT_EQ(st.wert, f.wert) << f.name;
        EXPECT_EQ(st.gebucht, f.gebucht) << f.name;
        EXPECT_EQ(st.linien, f.linien) << f.name;
        EXPECT_EQ(st.buchen, f.buchen) << f.name;
    }
}

TEST(Nahrungsfabrik, OrdersAreEvenAndTakeFischOrFleischByTheFactorysChoice) {
    struct Fall {
        const char* name;
        Vorrat vorher;
        int32_t vf, vfl, gebucht;
        int64_t wunsch, max;
        int32_t wert;
        Vorrat nachher;
        int32_t nachVf, nachVfl;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {"5 books 6",
         {16, 40, 20, 10, 10},
         0,
         0,
         0,
         5,
         16,
         6,
         {10, 34, 17, 7, 10},
         3,
         0,
         {"Nahrungsmittel-Produktion: 6"}},
        {"Fisch 4, Fleisch 9: the larger stock, Fleisch",
         {16, 40, 20, 4, 9},
         0,
         0,
         0,
         2,
         16,
         2,
         {14, 38, 19, 4, 8},
         0,
         1,
         {"Nahrungsmittel-Produktion: 2"}},
        {"equal stocks: Fisch",
         {16, 40, 20, 5, 5},
         0,
         0,
         0,
         2,
         16,
         2,
         {14, 38, 19, 4, 5},
         1,
         0,
         {"Nahrungsmittel-Produktion: 2"}},
        {"Fisch 3, Fleisch 3 to 8: Fisch runs short by one",
         {16, 40, 20, 3, 3},
         0,
         0,
         0,
         8,
         12,
         8,
         {8, 32, 16, 0, 2},
         3,
         1,
         {"Nahrungsmittel-Produktion: 8"}},
        {"and back to 0: Fisch first, both counters 0",
         {8, 32, 16, 0, 2},
         3,
         1,
         8,
         0,
         12,
         0,
         {16, 40, 20, 3, 3},
         0,
         0,
         {"Nahrungsmittel-Produktion: 0"}},
        {"the value booked already books and queues nothing",
         {10, 34, 17, 7, 10},
         3,
         0,
         6,
         6,
         16,
         6,
         {10, 34, 17, 7, 10},
         3,
         0,
         {}},
        {"the Max fixed at opening: labour spent since holds the raise",
         {4, 40, 20, 10, 10},
         0,
         0,
         0,
         16,
         16,
         4,
         {0, 36, 18, 8, 10},
         2,
         0,
         {"Nahrungsmittel-Produktion: 4"}},
        {"an odd order at its own Max is not raised past it",
         {0, 0, 0, 0, 0},
         1,
         0,
         3,
         3,
         3,
         3,
         {0, 0, 0, 0, 0},
         1,
         0,
         {}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Mit(f.vorher, f.gebucht);
        s.VerbrauchFisch = static_cast<int16_t>(f.vf);
        s.VerbrauchFleisch = static_cast<int16_t>(f.vfl);
        Meldungen ListLauf;
        const Auftragslauf lauf = NahrungBuchen(s, ListLauf, f.wunsch, f.gebucht, f.max);
        EXPECT_EQ(lauf.wert, f.wert) << f.name;
        EXPECT_EQ(s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel], f.wert) << f.name;
        EXPECT_TRUE(Von(s) == f.nachher) << f.name;
        EXPECT_EQ(s.VerbrauchFisch, f.nachVf) << f.name;
        EXPECT_EQ(s.VerbrauchFleisch, f.nachVfl) << f.name;
        EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.name;
    }
}

TEST(Nahrungsfabrik, ARaiseHeldBackMarksWhatIsShort) {
    // Opened with eight pairs free; the market sold the Obst since.
    Spielzustand s = Mit({16, 40, 1, 10, 10});
    Meldungen ListLauf;
    const Auftragslauf lauf = NahrungBuchen(s, ListLauf, 6, 0, 16);
    EXPECT_EQ(lauf.wert, 2);
    EXPECT_EQ(lauf.linien, Linie(3));
    EXPECT_EQ(s.Lagerbestand[Ware::Obst], 0);

    // A move down is no raise: it gives back and marks nothing, even with labour in debt.
    s = Mit({-4, 40, 20, 10, 10}, 4);
    const Auftragslauf runter = NahrungBuchen(s, ListLauf, 2, 4, 4);
    EXPECT_EQ(runter.wert, 2);
    EXPECT_EQ(runter.linien, 0u);
    EXPECT_EQ(s.VerfügbareArbeitskräfte, -2);
}
