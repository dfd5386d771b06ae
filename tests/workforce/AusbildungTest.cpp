// The training orders: how far a move is lowered, which marker lines show, what is taken or given
// back and which line is queued, for the university's groups and the school's two courses.

#include "Neuspiel.h"

#include "services/Meldungen.h"
#include "workforce/Ausbildung.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the order draws on: the worker who learns (Meister at the university), labour, paper, money.
struct Vorrat {
    int32_t arbeiter, arbeitskräfte, papier, geld;
    bool operator==(const Vorrat&) const = default;
};

void PrintTo(const Vorrat& v, std::ostream* os) {
    *os << "{" << v.arbeiter << ", " << v.arbeitskräfte << ", " << v.papier << ", " << v.geld << "}";
}

struct Fall {
    const char* name;
    Vorrat vorher;
    int32_t gebucht; // paid earlier in the turn: the order and the slider's Tag
    int32_t wunsch;
    int32_t wert;
    std::array<bool, 3> linien;
    std::vector<std::string> zeilen;
    Vorrat nachher;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

void Setzen(Spielzustand& s, Ausbildungsstufe lernender, const Vorrat& v) {
    s.Arbeiter[lernender] = v.arbeiter;
    s.VerfügbareArbeitskräfte = v.arbeitskräfte;
    s.Lagerbestand[Ware::Papier] = v.papier;
    s.Geld = v.geld;
}

Vorrat Lesen(const Spielzustand& s, Ausbildungsstufe lernender) {
    return {s.Arbeiter[lernender], s.VerfügbareArbeitskräfte, s.Lagerbestand[Ware::Papier], s.Geld};
}

std::array<bool, 3> Linien(const plattform::Abstufung& a) {
    return {a.Markiert(0), a.Markiert(1), a.Markiert(2)};
}

constexpr Vorrat Genug{20, 100, 100, 100000};
const Studiengang& Angler = Studiengänge[8];

class Universität : public ::testing::TestWithParam<Fall> {};

TEST_P(Universität, TheAnglersSliderMoves) {
    const Fall& f = GetParam();
    Spielzustand s = Neuspiel();
    Setzen(s, Ausbildungsstufe::Meister, f.vorher);
    s.Rohstoffarbeiterausbildung[Arbeitergruppe::Angler] = f.gebucht;
    Meldungen ListLauf;
    const plattform::Abstufung a = RohstoffarbeiterAusbilden(s, ListLauf, Angler, f.wunsch, f.gebucht);
    EXPECT_EQ(a.wert, f.wert);
    EXPECT_EQ(s.Rohstoffarbeiterausbildung[Arbeitergruppe::Angler], f.wert);
    EXPECT_EQ(Linien(a), f.linien);
    EXPECT_EQ(ListLauf.Alle(), f.zeilen);
    EXPECT_EQ(Lesen(s, Ausbildungsstufe::Meister), f.nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Universität,
    ::testing::Values(
        Fall{"EnoughOfEverything", Genug, 0, 3, 3, {}, {"Angler-Ausbildung: 3"}, {17, 88, 94, 97000}},
        Fall{"TwoMeisterLeft",
             {2, 100, 100, 100000},
             0,
             5,
             2,
             {true, false, false},
             {"Angler-Ausbildung: 2"},
             {0, 92, 96, 98000}},
        Fall{"LabourShortMarksTheMeisterLine",
             {20, 6, 100, 100000},
             0,
             3,
             1,
             {true, false, false},
             {"Angler-Ausbildung: 1"},
             {19, 2, 98, 99000}},
        Fall{"OnePapierLeftUndoesTheMove",
             {20, 100, 1, 100000},
             0,
             1,
             0,
             {false, true, false},
             {},
             {20, 100, 1, 100000}},
        Fall{"BookedPaperCountsAsAvailable",
             {20, 100, 0, 100000},
             2,
             4,
             2,
             {false, true, false},
             {},
             {20, 100, 0, 100000}},
        Fall{"MovingDownGivesBack", Genug, 4, 1, 1, {}, {"Angler-Ausbildung: 1"}, {23, 112, 106, 103000}},
        Fall{"MeisterLowerFirstAndMoneyIsShortToo",
             {2, 100, 100, 1500},
             0,
             5,
             1,
             {true, false, true},
             {"Angler-Ausbildung: 1"},
             {1, 96, 98, 500}},
        Fall{"AndPaperShortAtTheRequest",
             {2, 100, 4, 1500},
             0,
             5,
             1,
             {true, true, true},
             {"Angler-Ausbildung: 1"},
             {1, 96, 2, 500}},
        // Money below 0 after a victory played on: no rise, nothing booked taken back.
        Fall{
            "DebtBlocksARise", {20, 100, 100, -500}, 2, 4, 2, {false, false, true}, {}, {20, 100, 100, -500}},
        Fall{"DebtStillRefundsAMoveDown",
             {20, 100, 100, -500},
             2,
             1,
             1,
             {},
             {"Angler-Ausbildung: 1"},
             {21, 104, 102, 500}},
        Fall{"DebtWithNothingBooked",
             {20, 100, 100, -500},
             0,
             3,
             0,
             {false, false, true},
             {},
             {20, 100, 100, -500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Universität, EachGroupPaysItsPriceAndNamesItsLine) {
    constexpr int32_t preise[] = {1500, 1500, 1500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 2000};
    ASSERT_EQ(std::size(Studiengänge), std::size(preise));
    for (size_t i = 0; i < std::size(preise); ++i) {
        Spielzustand s = Neuspiel();
        Setzen(s, Ausbildungsstufe::Meister, Genug);
        Meldungen ListLauf;
        RohstoffarbeiterAusbilden(s, ListLauf, Studiengänge[i], 1, 0);
        EXPECT_EQ(s.Geld, Genug.geld - preise[i]) << Studiengänge[i].Knopf;
        EXPECT_EQ(s.Rohstoffarbeiterausbildung[Studiengänge[i].Gruppe], 1);
    }
    Spielzustand s = Neuspiel();
    Meldungen ListLauf;
    RohstoffarbeiterAusbilden(s, ListLauf, Studiengänge[6], 1, 0);
    RohstoffarbeiterAusbilden(s, ListLauf, Studiengänge[10], 1, 0);
    EXPECT_EQ(ListLauf.Alle(), (std::vector<std::string>{"Viehzüchter (Wollproduktion)-Ausbildung: 1",
                                                         "PferdeZüchter-Ausbildung: 1"}));
}

struct Schulfall {
    const char* name;
    const Lehrgang* lehrgang;
    Fall fall;
};

void PrintTo(const Schulfall& f, std::ostream* os) {
    *os << f.name;
}

class Berufsschule : public ::testing::TestWithParam<Schulfall> {};

TEST_P(Berufsschule, ASliderMoves) {
    const Lehrgang& l = *GetParam().lehrgang;
    const Fall& f = GetParam().fall;
    Spielzustand s = Neuspiel();
    Setzen(s, l.Vorstufe, f.vorher);
    s.Arbeiterausbildung[l.Ziel] = f.gebucht;
    Meldungen ListLauf;
    const plattform::Abstufung a = ArbeiterAusbilden(s, ListLauf, l, f.wunsch, f.gebucht);
    EXPECT_EQ(a.wert, f.wert);
    EXPECT_EQ(s.Arbeiterausbildung[l.Ziel], f.wert);
    EXPECT_EQ(Linien(a), f.linien);
    EXPECT_EQ(ListLauf.Alle(), f.zeilen);
    EXPECT_EQ(Lesen(s, l.Vorstufe), f.nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Berufsschule,
    ::testing::Values(
        Schulfall{"TwoUnskilledWorkersCarryTwo",
                  &Facharbeiterlehrgang,
                  {"",
                   {2, 10, 10, 1000},
                   0,
                   5,
                   2,
                   {true, false, false},
                   {"Facharbeiter-Ausbildung: 2"},
                   {0, 8, 8, 800}}},
        Schulfall{"BackToZeroGivesAllBack",
                  &Facharbeiterlehrgang,
                  {"", {0, 8, 8, 800}, 2, 0, 0, {}, {"Facharbeiter-Ausbildung: 0"}, {2, 10, 10, 1000}}},
        Schulfall{"EverythingShortForMeister",
                  &Meisterlehrgang,
                  {"", {1, 20, 4, 500}, 0, 3, 0, {true, true, true}, {}, {1, 20, 4, 500}}},
        Schulfall{"OnlyMoneyShortChargesOneMore",
                  &Facharbeiterlehrgang,
                  {"",
                   {20, 100, 100, 150},
                   1,
                   4,
                   2,
                   {false, false, true},
                   {"Facharbeiter-Ausbildung: 2"},
                   {19, 99, 99, 50}}},
        Schulfall{"MoneyCoversWhatIsAskedWorkersDoNot",
                  &Facharbeiterlehrgang,
                  {"",
                   {1, 100, 100, 300},
                   2,
                   4,
                   3,
                   {true, false, false},
                   {"Facharbeiter-Ausbildung: 3"},
                   {0, 99, 99, 200}}},
        // The start-up runs the check on the paid order: in debt it still changes nothing.
        Schulfall{"StartUpInDebtChangesNothing",
                  &Meisterlehrgang,
                  {"", {5, 5, 5, -100}, 3, 3, 3, {false, false, true}, {}, {5, 5, 5, -100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Berufsschule, TheInfoLinesCountWhatIsThere) {
    Spielzustand s = Neuspiel();
    s.Lagerbestand[Ware::Papier] = 7;
    s.Geld = -50;
    EXPECT_EQ(Rezeptzeile(s, Facharbeiterlehrgang),
              "1 ungelernter Arbeiter (2) + 1 Papier (7) + 100 Geld (-50) = 1 Facharbeiter (3)");
    EXPECT_EQ(Rezeptzeile(s, Meisterlehrgang),
              "1 Facharbeiter (3) + 2 Papier (7) + 1000 Geld (-50) = 1 Meister (2)");
    EXPECT_EQ(Wertzeile(Ausbildungsstufe::UngelernteArbeiter), "1 ungelernter Arbeiter = 1 Arbeitskraft");
    EXPECT_EQ(Wertzeile(Ausbildungsstufe::Facharbeiter), "1 Facharbeiter = 2 Arbeitskräfte");
    EXPECT_EQ(Wertzeile(Ausbildungsstufe::Meister), "1 Meister = 4 Arbeitskräfte");
}

} // namespace
