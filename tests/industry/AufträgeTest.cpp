// One run of an order handler of the template: step-down, marker lines, order line, booking; the
// textile mill's fibre choice.

#include "Spielaufbau.h"

#include "industry/Aufträge.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using A = Auftragsart;

struct Fall {
    const char* name;
    std::function<void(Spielzustand&)> vorher; // the state before the move, from a new game
    A art;
    int64_t wunsch, gebucht, nachbar;
    int32_t wert;
    uint32_t linien;
    std::vector<std::string> zeilen;
    std::function<void(Spielzustand&)> danach; // what changes besides the order
};

constexpr uint32_t L1 = Linie(1), L2 = Linie(2), L3 = Linie(3);

void Prüfen(const Fall& f) {
    Spielzustand s = NeuesTestspiel();
    f.vorher(s);
    Spielzustand erwartet = s;
    f.danach(erwartet);
    Auftragsmenge(erwartet, f.art) = f.wert;
    Meldungen ListLauf;
    const Auftragslauf lauf = AuftragBuchen(s, ListLauf, f.art, f.wunsch, f.gebucht, f.nachbar);
    EXPECT_EQ(lauf.wert, f.wert) << f.name;
    EXPECT_EQ(lauf.linien, f.linien) << f.name;
    EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.name;
    EXPECT_EQ(lauf.geändert, !f.zeilen.empty()) << f.name;
    EXPECT_TRUE(s == erwartet) << f.name;
}

void Nehmen(Spielzustand& s, int32_t arbeit, std::initializer_list<std::pair<Ware, int32_t>> waren) {
    s.VerfügbareArbeitskräfte -= arbeit;
    for (auto [w, n] : waren) s.Lagerbestand[w] -= n;
}

} // namespace

TEST(Auftrag, TheSawmillStepsDownByCapacityLabourAndHolz) {
    const Fall fälle[] = {
        {"capacity 10, Bauholz 6: Papier to 7 ends at 4",
         [](Spielzustand& s) {
             s.Kapazität[Fabrik::Sägewerk] = 10;
             s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 6;
         },
         A::Papier,
         7,
         0,
         6,
         4,
         L3,
         {"Papier-Produktion: 4"},
         [](Spielzustand& s) {
             Nehmen(s, 8, {{Ware::Holz, 8}});
         }},
        {"pool 5: Bauholz to 4 ends at 2 with the labour line only",
         [](Spielzustand& s) {
             s.Kapazität[Fabrik::Sägewerk] = 10;
             s.VerfügbareArbeitskräfte = 5;
         },
         A::Bauholz,
         4,
         0,
         0,
         2,
         L1,
         {"Bauholz-Produktion: 2"},
         [](Spielzustand& s) {
             Nehmen(s, 4, {{Ware::Holz, 4}});
         }},
        {"pool 4, Holz 3: the labour step marks Holz too, the Holz step lowers to 1",
         [](Spielzustand& s) {
             s.Kapazität[Fabrik::Sägewerk] = 10;
             s.VerfügbareArbeitskräfte = 4;
             s.Lagerbestand[Ware::Holz] = 3;
         },
         A::Bauholz,
         5,
         0,
         0,
         1,
         L1 | L2,
         {"Bauholz-Produktion: 1"},
         [](Spielzustand& s) {
             Nehmen(s, 2, {{Ware::Holz, 2}});
         }},
        {"back from 5 to 2 gives back 6 labour and 6 Holz",
         [](Spielzustand& s) {
             s.Kapazität[Fabrik::Sägewerk] = 10;
             s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 5;
         },
         A::Bauholz,
         2,
         5,
         0,
         2,
         0,
         {"Bauholz-Produktion: 2"},
         [](Spielzustand& s) {
             Nehmen(s, -6, {{Ware::Holz, -6}});
         }},
        {"back to 0 queues 0",
         [](Spielzustand& s) { s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2; },
         A::Bauholz,
         0,
         2,
         0,
         0,
         0,
         {"Bauholz-Produktion: 0"},
         [](Spielzustand& s) {
             Nehmen(s, -4, {{Ware::Holz, -4}});
         }},
        {"a rise stepped back to the standing order books and queues nothing",
         [](Spielzustand& s) {
             s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 1;
             s.VerfügbareArbeitskräfte = 1;
         },
         A::Bauholz,
         2,
         1,
         0,
         1,
         L1,
         {},
         [](Spielzustand&) {}},
        {"capacity 6, both at 3: Bauholz to 6 stays 3 and leaves Papier alone",
         [](Spielzustand& s) {
             s.Kapazität[Fabrik::Sägewerk] = 6;
             s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 3;
             s.Fabrikproduktion[Fabrikprodukt::Papier] = 3;
         },
         A::Bauholz,
         6,
         3,
         3,
         3,
         L3,
         {},
         [](Spielzustand&) {}},
        {"the metal works share their capacity alike",
         [](Spielzustand& s) { s.Fabrikproduktion[Fabrikprodukt::Waffen] = 1; },
         A::Eisenwaren,
         1,
         0,
         1,
         0,
         L3,
         {},
         [](Spielzustand&) {}},
        {"one Bauholz in the furniture factory: back to 0 with Line2, no line",
         [](Spielzustand& s) { s.Lagerbestand[Ware::Bauholz] = 1; },
         A::Möbel,
         1,
         0,
         0,
         0,
         L2,
         {},
         [](Spielzustand&) {}},
        {"a one-slider order never passes its capacity",
         [](Spielzustand&) {},
         A::Bekleidung,
         5,
         0,
         0,
         1,
         0,
         {"Bekleidungs-Produktion: 1"},
         [](Spielzustand& s) {
             Nehmen(s, 2, {{Ware::Stoff, 2}});
         }},
    };
    for (const Fall& f : fälle) Prüfen(f);
}

TEST(Auftrag, LaterInputsShortOfTheRequestAreMarkedWithTheLimitThatLowered) {
    // The steel works' labour step marks Kohle and Eisen short of the request; the Kohle step marks
    // Eisen. The rail yard and the capitol follow the same rule.
    const Fall fälle[] = {
        {"steel, labour short: every input short of 4 is marked",
         [](Spielzustand& s) {
             s.Kapazität[Fabrik::Stahlwerk] = 9;
             s.VerfügbareArbeitskräfte = 4;
             s.Lagerbestand[Ware::Kohle] = 3;
             s.Lagerbestand[Ware::Eisen] = 1;
         },
         A::Stahl,
         4,
         0,
         0,
         1,
         L1 | L2 | L3,
         {"Stahl-Produktion: 1"},
         [](Spielzustand& s) {
             Nehmen(s, 2, {{Ware::Kohle, 1}, {Ware::Eisen, 1}});
         }},
        {"steel, Kohle short: Eisen marked only when short of the request",
         [](Spielzustand& s) {
             s.Kapazität[Fabrik::Stahlwerk] = 9;
             s.Lagerbestand[Ware::Kohle] = 2;
         },
         A::Stahl,
         4,
         0,
         0,
         2,
         L2,
         {"Stahl-Produktion: 2"},
         [](Spielzustand& s) {
             Nehmen(s, 4, {{Ware::Kohle, 2}, {Ware::Eisen, 2}});
         }},
        {"rail yard, 10 labour, 3 Stahl, 5 Bauholz: 5 ends at 3 with Line2 only",
         [](Spielzustand& s) {
             s.VerfügbareArbeitskräfte = 10;
             s.Lagerbestand[Ware::Stahl] = 3;
             s.Lagerbestand[Ware::Bauholz] = 5;
         },
         A::Waggons,
         5,
         0,
         0,
         3,
         L2,
         {"Waggon-Produktion: 3"},
         [](Spielzustand& s) {
             Nehmen(s, 6, {{Ware::Stahl, 3}, {Ware::Bauholz, 3}});
         }},
        {"rail yard, 3 labour, no Bauholz: 2 ends at 0 with Line1 and Line3",
         [](Spielzustand& s) {
             s.VerfügbareArbeitskräfte = 3;
             s.Lagerbestand[Ware::Stahl] = 10;
             s.Lagerbestand[Ware::Bauholz] = 0;
         },
         A::Waggons,
         2,
         0,
         0,
         0,
         L1 | L3,
         {},
         [](Spielzustand&) {}},
        {"rail yard from 4 back to 1",
         [](Spielzustand& s) { s.Fabrikproduktion[Fabrikprodukt::Waggons] = 4; },
         A::Waggons,
         1,
         4,
         0,
         1,
         0,
         {"Waggon-Produktion: 1"},
         [](Spielzustand& s) {
             Nehmen(s, -6, {{Ware::Stahl, -3}, {Ware::Bauholz, -3}});
         }},
        {"capitol, NM 1, no Bekleidung: 2 ends at 0, Line1 and Line2, not Line3",
         [](Spielzustand& s) {
             s.Lagerbestand[Ware::Nahrungsmittel] = 1;
             s.Lagerbestand[Ware::Bekleidung] = 0;
             s.Lagerbestand[Ware::Möbel] = 5;
         },
         A::Anwerbung,
         2,
         0,
         0,
         0,
         L1 | L2,
         {},
         [](Spielzustand&) {}},
        {"capitol, enough of all: two recruits take two of each and no labour",
         [](Spielzustand&) {},
         A::Anwerbung,
         2,
         0,
         0,
         2,
         0,
         {"Ungelernte Arbeiter-Anwerbung: 2"},
         [](Spielzustand& s) {
             Nehmen(s, 0, {{Ware::Nahrungsmittel, 2}, {Ware::Bekleidung, 2}, {Ware::Möbel, 2}});
         }},
        {"capitol from 2 to 1 gives one of each back",
         [](Spielzustand& s) { s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 2; },
         A::Anwerbung,
         1,
         2,
         0,
         1,
         0,
         {"Ungelernte Arbeiter-Anwerbung: 1"},
         [](Spielzustand& s) {
             Nehmen(s, 0, {{Ware::Nahrungsmittel, -1}, {Ware::Bekleidung, -1}, {Ware::Möbel, -1}});
         }},
        {"capitol, booked 1, Bekleidung spent since: 2 returns to 1 with Line2",
         [](Spielzustand& s) {
             s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
             s.Lagerbestand[Ware::Bekleidung] = 0;
         },
         A::Anwerbung,
         2,
         1,
         0,
         1,
         L2,
         {},
         [](Spielzustand&) {}},
        {"capitol never above 2",
         [](Spielzustand&) {},
         A::Anwerbung,
         7,
         0,
         0,
         2,
         0,
         {"Ungelernte Arbeiter-Anwerbung: 2"},
         [](Spielzustand& s) {
             Nehmen(s, 0, {{Ware::Nahrungsmittel, 2}, {Ware::Bekleidung, 2}, {Ware::Möbel, 2}});
         }},
    };
    for (const Fall& f : fälle) Prüfen(f);
}

TEST(Auftrag, ADeficitStepsDownToZeroAndGivesBackWhatWasBooked) {
    // Another window drove the pool or a stock below what the booking leaves: the value stops at 0,
    // the order's labour and inputs come back, and nothing goes below what it was.
    const Fall fälle[] = {
        {"pool driven to -3 under a booked 2",
         [](Spielzustand& s) {
             s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
             s.VerfügbareArbeitskräfte = -3;
         },
         A::Bauholz,
         2,
         2,
         0,
         0,
         L1,
         {"Bauholz-Produktion: 0"},
         [](Spielzustand& s) {
             Nehmen(s, -4, {{Ware::Holz, -4}});
         }},
        {"Möbel driven to -1 under a booked recruit",
         [](Spielzustand& s) {
             s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
             s.Lagerbestand[Ware::Möbel] = -2;
         },
         A::Anwerbung,
         1,
         1,
         0,
         0,
         L3,
         {"Ungelernte Arbeiter-Anwerbung: 0"},
         [](Spielzustand& s) {
             Nehmen(s, 0, {{Ware::Nahrungsmittel, -1}, {Ware::Bekleidung, -1}, {Ware::Möbel, -1}});
         }},
    };
    for (const Fall& f : fälle) Prüfen(f);
}

TEST(Auftrag, TheTextileMillTakesTheLargerFibreAndGivesBackWhatItHolds) {
    struct Faserfall {
        const char* name;
        int32_t baumwolle, wolle, vb, vw, vorher; // stocks, counters and the booked order before
        int64_t wunsch;
        int32_t wert, nachBaumwolle, nachWolle, nachVb, nachVw;
        uint32_t linien;
    };
    const Faserfall fälle[] = {
        {"0 to 3 with Baumwolle 3, Wolle 5: Wolle first, the rest from Baumwolle", 3, 5, 0, 0, 0, 3, 3, 2, 0,
         1, 5, 0},
        {"0 to 2 with equal stocks: Baumwolle pays all", 10, 10, 0, 0, 0, 2, 2, 6, 10, 4, 0, 0},
        {"3 to 0 holding 4 and 2: Baumwolle first, the excess to Wolle", 0, 0, 4, 2, 3, 0, 0, 4, 2, 0, 0, 0},
        {"lowering with equal counters gives Baumwolle back first", 0, 0, 2, 2, 2, 1, 1, 2, 0, 0, 2, 0},
        {"0 to 4 with 3 and 2: stepped down to 2, Baumwolle runs short", 3, 2, 0, 0, 0, 4, 2, 0, 1, 3, 1, L2},
        {"a save without counters: lowering leaves neither below 0", 0, 0, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0},
    };
    for (const Faserfall& f : fälle) {
        Spielzustand s = NeuesTestspiel();
        s.Kapazität[Fabrik::Textilfabrik] = 5;
        s.Lagerbestand[Ware::Baumwolle] = f.baumwolle;
        s.Lagerbestand[Ware::Wolle] = f.wolle;
        s.VerbrauchBaumwolle = f.vb;
        s.VerbrauchWolle = f.vw;
        s.Fabrikproduktion[Fabrikprodukt::Stoff] = f.vorher;
        const int32_t pool = s.VerfügbareArbeitskräfte;
        Meldungen ListLauf;
        const Auftragslauf lauf = AuftragBuchen(s, ListLauf, A::Stoff, f.wunsch, f.vorher);
        EXPECT_EQ(lauf.wert, f.wert) << f.name;
        EXPECT_EQ(lauf.linien, f.linien) << f.name;
        EXPECT_EQ(s.Lagerbestand[Ware::Baumwolle], f.nachBaumwolle) << f.name;
        EXPECT_EQ(s.Lagerbestand[Ware::Wolle], f.nachWolle) << f.name;
        EXPECT_EQ(s.VerbrauchBaumwolle, f.nachVb) << f.name;
        EXPECT_EQ(s.VerbrauchWolle, f.nachVw) << f.name;
        EXPECT_EQ(s.VerfügbareArbeitskräfte, pool - 2 * (f.wert - f.vorher)) << f.name;
        if (f.wert != f.vorher) {
            EXPECT_EQ(ListLauf.Alle(),
                      (std::vector<std::string>{"Stoff-Produktion: " + std::to_string(f.wert)}))
                << f.name;
        }
    }
}

TEST(Auftrag, StockPlusWhatTheOrdersHoldStaysTheSameUnderAnyMoves) {
    // Random moves of every slider of the template, each booked from what the one before left.
    Spielzustand s = NeuesTestspiel();
    for (Fabrik f : Alle<Fabrik>()) s.Kapazität[f] = 6;
    s.VerfügbareArbeitskräfte = 30;
    auto summe = [](const Spielzustand& z, Ware w) {
        int64_t n = z.Lagerbestand[w];
        for (A a : {A::Bauholz, A::Papier, A::Stoff, A::Stahl, A::Möbel, A::Bekleidung, A::Eisenwaren,
                    A::Waffen, A::Waggons, A::Anwerbung}) {
            const Auftragsregel& r = RegelVon(a);
            for (int i = 0; i < r.Zutatenzahl; ++i)
                if (r.Zutaten[i].ware == w) n += int64_t{r.Zutaten[i].je} * Auftragsmenge(z, a);
        }
        return n;
    };
    auto arbeit = [](const Spielzustand& z) {
        int64_t n = z.VerfügbareArbeitskräfte;
        for (A a : {A::Bauholz, A::Papier, A::Stoff, A::Stahl, A::Möbel, A::Bekleidung, A::Eisenwaren,
                    A::Waffen, A::Waggons})
            n += int64_t{RegelVon(a).Arbeit} * Auftragsmenge(z, a);
        return n;
    };
    const Spielzustand anfang = s;
    uint32_t zufall = 12345;
    auto würfel = [&](uint32_t n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 16) % n;
    };
    Meldungen ListLauf;
    for (int zug = 0; zug < 2000; ++zug) {
        const A a = static_cast<A>(würfel(10));
        const Auftragsregel& r = RegelVon(a);
        const int64_t nachbar = r.Nachbar ? Auftragsmenge(s, *r.Nachbar) : 0;
        AuftragBuchen(s, ListLauf, a, würfel(8), Auftragsmenge(s, a), nachbar);
        ASSERT_EQ(arbeit(s), arbeit(anfang)) << zug;
        for (Ware w : {Ware::Holz, Ware::Kohle, Ware::Eisen, Ware::Bauholz, Ware::Stoff, Ware::Stahl,
                       Ware::Nahrungsmittel, Ware::Bekleidung, Ware::Möbel})
            ASSERT_EQ(summe(s, w), summe(anfang, w)) << zug << " " << Nr(w);
        // The fibre: both stocks and both counters, the counters holding twice the order.
        ASSERT_EQ(int64_t{s.Lagerbestand[Ware::Baumwolle]} + s.Lagerbestand[Ware::Wolle] +
                      s.VerbrauchBaumwolle + s.VerbrauchWolle,
                  int64_t{anfang.Lagerbestand[Ware::Baumwolle]} + anfang.Lagerbestand[Ware::Wolle]);
        ASSERT_EQ(s.VerbrauchBaumwolle + s.VerbrauchWolle, 2 * s.Fabrikproduktion[Fabrikprodukt::Stoff]);
        for (Ware w : Alle<Ware>()) ASSERT_GE(s.Lagerbestand[w], 0) << zug << " " << Nr(w);
        ASSERT_GE(s.VerfügbareArbeitskräfte, 0);
        ASSERT_LE(s.Fabrikproduktion[Fabrikprodukt::Bauholz] + s.Fabrikproduktion[Fabrikprodukt::Papier], 6);
    }
}
