// The ticker ring: filling, logging, releasing with the gap, leaving the window, starting again,
// the overflow branch, and the message log it writes.

#include "Fensterprotokoll.h"
#include "Testumgebung.h"

#include "main/LaufLine.h"
#include "main/Meldungslog.h"
#include "platform/Programmordner.h"
#include "savegame/Code.h"
#include "services/Meldungen.h"

#include <gtest/gtest.h>
#include <map>

namespace {

std::string Nummer(int i) {
    return (i < 10 ? "Meldung 0" : "Meldung ") + std::to_string(i); // 10 characters
}

struct Ticker {
    Testordner ordner;
    LaufLine lauf;
    Meldungen ListLauf;
    Fensterprotokoll fenster;

    bool Tick() { return lauf.Tick(ListLauf, fenster); }
    std::vector<std::string> Log() const {
        return plattform::ZeilenLesen(ordner / "meldung.lst").value_or(std::vector<std::string>{});
    }
};

} // namespace

TEST(LaufLine, AnIdleTickOnlyCreatesTheLog) {
    Ticker t;
    ASSERT_FALSE(plattform::Vorhanden(t.ordner / "meldung.lst"));
    t.Tick();
    EXPECT_TRUE(plattform::Vorhanden(t.ordner / "meldung.lst"));
    EXPECT_EQ(t.ordner.Lesen("meldung.lst"), "");
    for (const Tickerkasten& k : t.lauf.txt) {
        EXPECT_FALSE(k.Belegt());
        EXPECT_EQ(k.Left, 15360);
        EXPECT_EQ(k.Tag, 0);
    }
    EXPECT_EQ(t.lauf.LaufLineStart, 0);
    EXPECT_TRUE(t.fenster.Aufrufe.empty());
}

TEST(LaufLine, TheFirstLineAfterStartUpRunsInTheTickThatTakesItAndIsLoggedAtOnce) {
    Ticker t;
    t.lauf.LaufLineStart = 1;
    t.ListLauf.Dazu("Kohle-Transport: 6");
    t.Tick();
    EXPECT_EQ(t.lauf.txt[0].Text, "Kohle-Transport: 6");
    EXPECT_EQ(t.lauf.txt[0].Tag, 1);
    EXPECT_EQ(t.lauf.txt[0].Left, 15360 - 120);
    EXPECT_EQ(t.lauf.txt[0].Width, 120 * 18 + 15);
    EXPECT_EQ(t.lauf.LaufLineStart, 0);
    EXPECT_EQ(t.ordner.Lesen("meldung.lst"), "Kohle-Transport: 6\r\n");
    EXPECT_TRUE(t.ListLauf.Leer());
}

TEST(LaufLine, TwelveLinesAfterTheTickerRanEmptyFollowOneAnotherAroundTheRing) {
    Ticker t;
    for (int i = 1; i <= 12; ++i) t.ListLauf.Dazu(Nummer(i));

    t.Tick();
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(t.lauf.txt[k].Text, Nummer(k + 1));
        EXPECT_EQ(t.lauf.txt[k].Tag, 0);
    }
    EXPECT_EQ(t.Log().size(), 10u);
    EXPECT_EQ(t.ListLauf.Alle(), (std::vector<std::string>{Nummer(11), Nummer(12)}));
    EXPECT_EQ(t.lauf.LaufLineStart, 1);

    // Box k starts once box k − 1 (1215 twips wide) stands 720 twips inside the window: after 17 of
    // its moves, measured before this tick's move. A box has left after 139 moves.
    std::map<int, int> läuftAb, leer;
    int zeile11 = 0, zeile12 = 0;
    for (int tick = 2; tick <= 200; ++tick) {
        t.Tick();
        for (int k = 0; k < 10; ++k) {
            if (t.lauf.txt[k].Tag == 1 && !läuftAb.count(k)) läuftAb[k] = tick;
            if (!t.lauf.txt[k].Belegt() && !leer.count(k)) leer[k] = tick;
        }
        if (!zeile11 && t.lauf.txt[0].Text == Nummer(11)) zeile11 = tick;
        if (!zeile12 && t.lauf.txt[1].Text == Nummer(12)) zeile12 = tick;
    }
    for (int k = 0; k < 10; ++k) EXPECT_EQ(läuftAb[k], 2 + 17 * k) << "box " << k;
    EXPECT_EQ(leer[0], 2 + 138);
    EXPECT_EQ(leer[1], 19 + 138);
    EXPECT_EQ(zeile11, leer[0] + 1);
    EXPECT_EQ(zeile12, leer[1] + 1);
    EXPECT_EQ(t.Log().size(), 12u);
    EXPECT_EQ(t.Log().back(), Nummer(12));
    // Line 11 follows box 9, line 12 follows line 11.
    EXPECT_EQ(t.lauf.txt[0].Tag, 1);
    EXPECT_EQ(t.lauf.txt[1].Tag, 1);
}

TEST(LaufLine, ALineOfFortyCharactersLeavesAfter169MovesAndTheTickerStartsAgainLater) {
    Ticker t;
    t.lauf.LaufLineStart = 1;
    t.ListLauf.Dazu(std::string(40, 'x'));
    for (int i = 1; i < 169; ++i) t.Tick();
    EXPECT_EQ(t.lauf.txt[0].Width, 4815);
    EXPECT_TRUE(t.lauf.txt[0].Belegt());
    t.Tick();
    EXPECT_FALSE(t.lauf.txt[0].Belegt());
    EXPECT_EQ(t.lauf.txt[0].Left, 15360);
    EXPECT_EQ(t.lauf.txt[0].Tag, 0);

    // A line queued after the ticker has run empty waits one tick for the start check.
    t.ListLauf.Dazu("Gestorbene Meister: 2");
    t.Tick();
    EXPECT_EQ(t.lauf.txt[0].Text, "Gestorbene Meister: 2");
    EXPECT_EQ(t.lauf.txt[0].Tag, 0);
    EXPECT_EQ(t.lauf.LaufLineStart, 1);
    t.Tick();
    EXPECT_EQ(t.lauf.txt[0].Tag, 1);
    EXPECT_EQ(t.lauf.txt[0].Left, 15360 - 120);
}

TEST(LaufLine, AnUmlautCountsAsOneCharacter) {
    EXPECT_EQ(Kastenbreite("Öl-Transport: 3"), 120 * 15 + 15);
    EXPECT_EQ(Kastenbreite(""), 15);
}

TEST(LaufLine, MoreThan32000QueuedLinesAreLoggedNewestFirstAndRecorded) {
    struct Fall {
        size_t zeilen;
        bool überlauf;
    };
    for (const Fall fall : {Fall{32000, false}, Fall{32001, true}}) {
        Ticker t;
        t.fenster.Namen = {"Anna"};
        for (size_t i = 1; i <= fall.zeilen; ++i) t.ListLauf.Dazu("Zeile " + std::to_string(i));
        t.Tick();
        const auto log = t.Log();
        if (!fall.überlauf) {
            EXPECT_EQ(log.size(), 10u);
            EXPECT_EQ(t.ListLauf.Anzahl(), 32000u - 10u);
            EXPECT_TRUE(t.fenster.Aufrufe.empty());
            EXPECT_FALSE(plattform::Vorhanden(t.ordner / "sonderer.lst"));
            continue;
        }
        ASSERT_EQ(log.size(), 32001u);
        EXPECT_EQ(log.front(), "Zeile 32001");
        EXPECT_EQ(log.back(), "Zeile 1");
        EXPECT_TRUE(t.ListLauf.Leer());
        EXPECT_FALSE(t.lauf.txt[0].Belegt());
        EXPECT_EQ(t.fenster.Aufrufe,
                  (std::vector<std::string>{"Sanduhr", "Name?",
                                            "Hilfe: Über 32000 Meldungen in Warteschlange", "Normalzeiger"}));
        const auto sonderer = plattform::ZeilenLesen(t.ordner / "sonderer.lst").value();
        const auto überlauf = plattform::ZeilenLesen(t.ordner / "überlauf.lst").value();
        ASSERT_EQ(sonderer.size(), 1u);
        ASSERT_EQ(überlauf.size(), 1u);
        EXPECT_EQ(code().Decodieren(sonderer[0], Codierungszahl), "Meldungen: 32000 (Anna)");
        EXPECT_EQ(code().Decodieren(überlauf[0], Codierungszahl), "Meldungen: 32000");
    }
}

TEST(LaufLine, ATickFromInsideTheNameQuestionDoesNothing) {
    struct Nachfrager : Fensterprotokoll {
        LaufLine* lauf = nullptr;
        Meldungen* ListLauf = nullptr;
        bool zweiterTick = true;
        std::string NamenErfragen() override {
            ListLauf->Dazu("während der Frage");
            zweiterTick = lauf->Tick(*ListLauf, *this) || lauf->txt[0].Belegt();
            return Fensterprotokoll::NamenErfragen();
        }
    };
    Ticker t;
    Nachfrager fenster;
    fenster.lauf = &t.lauf;
    fenster.ListLauf = &t.ListLauf;
    t.lauf.SchaltflächenFärben = 1;
    for (int i = 0; i < 32001; ++i) t.ListLauf.Dazu("x");
    EXPECT_TRUE(t.lauf.Tick(t.ListLauf, fenster));
    EXPECT_FALSE(fenster.zweiterTick);
    EXPECT_EQ(t.Log().size(), 32002u);
}

TEST(LaufLine, TheButtonsAreColouredOnceAndAResetEmptiesEveryBox) {
    Ticker t;
    t.lauf.SchaltflächenFärben = 1;
    t.lauf.LaufLineStart = 1;
    t.ListLauf.Dazu("a");
    t.ListLauf.Dazu("b");
    EXPECT_TRUE(t.Tick());
    EXPECT_FALSE(t.Tick());
    t.lauf.Zurücksetzen();
    for (const Tickerkasten& k : t.lauf.txt) {
        EXPECT_FALSE(k.Belegt());
        EXPECT_EQ(k.Left, 15360);
        EXPECT_EQ(k.Tag, 0);
    }
}

TEST(LaufLine, TheSpeedsAreTheThreeSliderValues) {
    struct Fall {
        int wert, intervall;
        const char* wort;
    };
    for (const Fall f : {Fall{1, 150, "Langsam"}, Fall{2, 100, "Normal"}, Fall{3, 50, "Schnell"}}) {
        const auto tempo = TempoVon(f.wert);
        ASSERT_TRUE(tempo);
        EXPECT_EQ(tempo->Intervall, f.intervall);
        EXPECT_STREQ(tempo->Wort, f.wort);
    }
    EXPECT_FALSE(TempoVon(0));
    EXPECT_FALSE(TempoVon(4));
}

TEST(Meldungslog, ASaveLogsTheQueueInOrderAfterWhatTheTickerTook) {
    Ticker t;
    t.lauf.LaufLineStart = 1;
    t.ListLauf.Dazu("erste");
    t.Tick();
    for (const char* z : {"zweite", "dritte"}) t.ListLauf.Dazu(z);
    WarteschlangeProtokollieren(t.ListLauf);
    EXPECT_TRUE(t.ListLauf.Leer());
    EXPECT_EQ(t.Log(), (std::vector<std::string>{"erste", "zweite", "dritte"}));
}

TEST(Meldungslog, TheHistoryTakesAtMost32000Lines) {
    Testordner ordner;
    EXPECT_EQ(MeldungsverlaufLesen().Anzahl, 0); // no log yet reads as an empty one
    for (int32_t n : {32000, 32001}) {
        std::string inhalt;
        for (int i = 0; i < n; ++i) inhalt += "z\r\n";
        ordner.Schreiben("meldung.lst", inhalt);
        const Meldungsverlauf v = MeldungsverlaufLesen();
        EXPECT_EQ(v.Anzahl, n);
        EXPECT_EQ(v.ZuViele(), n > 32000);
        EXPECT_EQ(v.Zeilen.size(), n > 32000 ? 0u : size_t(n));
        EXPECT_EQ(v.Text.size(), size_t(2 * n - 1)); // the whole log either way
    }
    MeldungslogLeeren();
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "");
}

TEST(Meldungslog, ThePrintOutNamesItsOrderAndDate) {
    EXPECT_EQ(MeldungsverlaufDrucktext(true, {"a", "B"}, "01.02.2027"),
              (std::vector<std::string>{"", "", "Bisherige Meldungen (Tarvo):",
                                        "[Alphabetisch Sortiert; vom 01.02.2027]", "", "a", "B"}));
    EXPECT_EQ(MeldungsverlaufDrucktext(false, {}, "x")[3], "[Sortiert nach Erscheinen; vom x]");
}
