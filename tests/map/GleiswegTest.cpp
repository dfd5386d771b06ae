// The rail walk: which pieces an order lays, in which order (the order of the messages), and
// where it refuses. P is the clicked field (10, 10) of a 20 x 20 map of own land without rails.

#include "Kartenhilfe.h"

#include "map/Gleisbau.h"
#include "map/Kartenansicht.h"
#include "services/Meldungen.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Feldart;
using Zeilen = std::vector<std::string>;
constexpr int Oben = 1, Unten = 2, Rechts = 3, Links = 4;

struct Fall {
    const char* name;
    int werkzeug;
    Feld p;
    std::map<std::pair<int, int>, int32_t> felder; // fields other than own "Land" in state 0
    Zeilen erwartet;
};

Zeilen Bauen(Spielzustand& s, int werkzeug, Feld p) {
    Meldungen ListLauf;
    Gleisbau bau;
    bau.WerkzeugWählen(werkzeug - 1);
    bau.Bauauftrag(s, ListLauf, p.x, p.y);
    EXPECT_EQ(bau.Tiefe(), 0);
    EXPECT_EQ(bau.Schritte(), 0);
    EXPECT_EQ(bau.Werkzeug(), werkzeug) << "the chosen tool is in force again after the order";
    return ListLauf.Alle();
}

const Feld P{10, 10};

const Fall fälle[] = {
    {"bare field, nothing around", Oben, P, {}, {}},
    {"straight up joins at the right: curve field of one flank lays from P",
     Oben,
     P,
     {{{10, 10}, Eigen(Land, 5)}},
     {"Gleis (oben) auf Feld (10, 10) gesetzt", "Kurve (unten-links) auf Feld (11, 9) gesetzt",
      "Gleis (unten) auf Feld (10, 9) gesetzt"}},
    {"water on the corner stops the curve and the whole order",
     Oben,
     P,
     {{{10, 10}, Eigen(Land, 5)}, {{11, 9}, Eigen(Wasser)}},
     {}},
    {"the field above is a curve field: it lays from F",
     Oben,
     P,
     {{{10, 9}, Eigen(Land, 5)}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt", "Kurve (oben-links) auf Feld (11, 10) gesetzt",
      "Gleis (oben) auf Feld (10, 10) gesetzt"}},
    {"both curve fields, up: only P's curves",
     Oben,
     P,
     {{{10, 10}, Eigen(Land, 5)}, {{10, 9}, Eigen(Land, 5)}},
     {"Gleis (oben) auf Feld (10, 10) gesetzt", "Kurve (unten-links) auf Feld (11, 9) gesetzt",
      "Gleis (unten) auf Feld (10, 9) gesetzt"}},
    {"both curve fields, right: only F's curves",
     Rechts,
     P,
     {{{10, 10}, Eigen(Land, 2)}, {{11, 10}, Eigen(Land, 2)}},
     {"Gleis (links) auf Feld (11, 10) gesetzt", "Kurve (unten-rechts) auf Feld (10, 9) gesetzt",
      "Gleis (rechts) auf Feld (10, 10) gesetzt"}},
    {"right from a curve field with a bare F lays from P",
     Rechts,
     P,
     {{{10, 10}, Eigen(Land, 2)}},
     {"Gleis (rechts) auf Feld (10, 10) gesetzt", "Kurve (unten-links) auf Feld (11, 9) gesetzt",
      "Gleis (links) auf Feld (11, 10) gesetzt"}},
    {"right from the capital",
     Rechts,
     P,
     {{{10, 10}, Eigen(Hauptstadt)}},
     {"Gleis (links) auf Feld (11, 10) gesetzt", "Gleis (rechts) auf Feld (10, 10) gesetzt"}},
    {"up towards the capital",
     Oben,
     P,
     {{{10, 9}, Eigen(Hauptstadt)}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt", "Gleis (oben) auf Feld (10, 10) gesetzt"}},
    {"a capital on the diagonal joins nothing", Oben, P, {{{11, 9}, Eigen(Hauptstadt)}}, {}},
    {"a capital in state 47 beside P joins like one without rails",
     Oben,
     P,
     {{{11, 10}, 32610}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt", "Gleis (oben) auf Feld (10, 10) gesetzt"}},
    {"a harbour (unten) is a source on its own",
     Oben,
     P,
     {{{10, 10}, Eigen(HafenUnten)}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt", "Gleis (oben) auf Feld (10, 10) gesetzt"}},
    {"a harbour (unten) with Kurve (unten-links) is none", Oben, P, {{{10, 10}, Eigen(HafenUnten, 19)}}, {}},
    {"P holds Gleis (oben) already: only F's piece is laid",
     Oben,
     P,
     {{{10, 10}, Eigen(Land, 2)}, {{11, 10}, Eigen(Land, 2)}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt"}},
    {"and nothing when F holds Gleis (unten) too",
     Oben,
     P,
     {{{10, 10}, Eigen(Land, 2)}, {{11, 10}, Eigen(Land, 2)}, {{10, 9}, Eigen(Land, 3)}},
     {}},
    {"from enemy land only the pieces on own land are laid",
     Oben,
     P,
     {{{10, 10}, Feindlich(1)}, {{10, 9}, Eigen(Land, 5)}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt", "Kurve (oben-links) auf Feld (11, 10) gesetzt"}},
    {"Hafen (oben) takes no Gleis (oben), with rails or without",
     Oben,
     P,
     {{{10, 10}, Eigen(HafenOben, 3)}, {{11, 10}, Eigen(Hauptstadt)}},
     {}},
    {"Hafen (oben) in state 45",
     Oben,
     P,
     {{{10, 10}, Eigen(HafenOben, 45)}, {{11, 10}, Eigen(Hauptstadt)}},
     {}},
    {"Küste (unten) in front takes no Gleis (unten)",
     Oben,
     P,
     {{{10, 9}, Eigen(KüsteUnten, 45)}, {{11, 10}, Eigen(Hauptstadt)}},
     {}},
    {"left towards Gleis (unten) and (links)",
     Links,
     P,
     {{{9, 10}, Eigen(Land, 10)}},
     {"Gleis (rechts) auf Feld (9, 10) gesetzt", "Kurve (oben-links) auf Feld (10, 11) gesetzt",
      "Gleis (links) auf Feld (10, 10) gesetzt"}},
    // The game's list for this walk holds 34 and 40 where its pattern would give 37 and 43.
    {"left towards state 37 is refused", Links, P, {{{9, 10}, Eigen(Land, 37)}}, {}},
    {"down from a harbour (oben)",
     Unten,
     P,
     {{{10, 10}, Eigen(HafenOben)}},
     {"Gleis (oben) auf Feld (10, 11) gesetzt", "Gleis (unten) auf Feld (10, 10) gesetzt"}},

    // Each walk turned its way, worked through step by step: the curves of P and of F, both flanks.
    {"down from Gleis (links): P's curve, laid by the fifth walk",
     Unten,
     P,
     {{{10, 10}, Eigen(Land, 4)}},
     {"Gleis (unten) auf Feld (10, 10) gesetzt", "Kurve (oben-rechts) auf Feld (9, 11) gesetzt",
      "Gleis (oben) auf Feld (10, 11) gesetzt"}},
    {"down towards Gleis (rechts): F's curve, laid by the sixth walk",
     Unten,
     P,
     {{{10, 11}, Eigen(Land, 5)}},
     {"Gleis (oben) auf Feld (10, 11) gesetzt", "Kurve (unten-links) auf Feld (11, 10) gesetzt",
      "Gleis (unten) auf Feld (10, 10) gesetzt"}},
    {"up from Gleis (rechts) and (links): both curves, the left one first",
     Oben,
     P,
     {{{10, 10}, Eigen(Land, 7)}},
     {"Gleis (oben) auf Feld (10, 10) gesetzt", "Kurve (unten-rechts) auf Feld (9, 9) gesetzt",
      "Kurve (unten-links) auf Feld (11, 9) gesetzt", "Gleis (unten) auf Feld (10, 9) gesetzt"}},
    {"left from Gleis (unten): P's curve, laid by the third walk",
     Links,
     P,
     {{{10, 10}, Eigen(Land, 3)}},
     {"Gleis (links) auf Feld (10, 10) gesetzt", "Kurve (oben-rechts) auf Feld (9, 11) gesetzt",
      "Gleis (rechts) auf Feld (9, 10) gesetzt"}},
    {"right towards state 40: F's curve, laid by the fourth walk",
     Rechts,
     P,
     {{{11, 10}, Eigen(Land, 40)}},
     {"Gleis (links) auf Feld (11, 10) gesetzt", "Kurve (unten-rechts) auf Feld (10, 9) gesetzt",
      "Gleis (rechts) auf Feld (10, 10) gesetzt"}},
    {"left towards state 43, the mirror image, is refused", Links, P, {{{9, 10}, Eigen(Land, 43)}}, {}},
    {"F's curve on water stops the order",
     Oben,
     P,
     {{{10, 9}, Eigen(Land, 5)}, {{11, 10}, Eigen(Wasser)}},
     {}},

    // The side fields join only with the piece towards the front and none towards P.
    {"the right side field with Gleis (oben) and (links) joins nothing",
     Oben,
     P,
     {{{11, 10}, Eigen(Land, 8)}},
     {}},
    {"the left side field with Gleis (oben) and (links) joins",
     Oben,
     P,
     {{{9, 10}, Eigen(Land, 8)}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt", "Gleis (oben) auf Feld (10, 10) gesetzt"}},
    {"the field below with Gleis (rechts) joins a step right",
     Rechts,
     P,
     {{{10, 11}, Eigen(Land, 5)}},
     {"Gleis (links) auf Feld (11, 10) gesetzt", "Gleis (rechts) auf Feld (10, 10) gesetzt"}},
    {"the field below with Gleis (oben) and (rechts) joins nothing",
     Rechts,
     P,
     {{{10, 11}, Eigen(Land, 9)}},
     {}},

    // Coasts take a straight piece on an edge that no water touches.
    {"right from Küste (links) onto Küste (rechts)",
     Rechts,
     P,
     {{{10, 10}, Eigen(KüsteLinks)}, {{11, 10}, Eigen(KüsteRechts)}, {{10, 11}, Eigen(Hauptstadt)}},
     {"Gleis (links) auf Feld (11, 10) gesetzt", "Gleis (rechts) auf Feld (10, 10) gesetzt"}},
    {"Küste (rechts) takes no Gleis (rechts)",
     Rechts,
     P,
     {{{10, 10}, Eigen(KüsteRechts)}, {{10, 11}, Eigen(Hauptstadt)}},
     {}},
    // Two corner lists of the sideways walks do not follow the water: the game's lists decide.
    {"right from Gleis (unten): the curve goes onto Küstenkurve (iol)",
     Rechts,
     P,
     {{{10, 10}, Eigen(Land, 3)}, {{11, 11}, Eigen(KüstenkurveIol)}},
     {"Gleis (rechts) auf Feld (10, 10) gesetzt", "Kurve (oben-links) auf Feld (11, 11) gesetzt",
      "Gleis (links) auf Feld (11, 10) gesetzt"}},
    {"but not onto Küstenkurve (iur)",
     Rechts,
     P,
     {{{10, 10}, Eigen(Land, 3)}, {{11, 11}, Eigen(KüstenkurveIur)}},
     {}},
    {"left from Gleis (oben): the curve goes onto Küstenkurve (iur)",
     Links,
     P,
     {{{10, 10}, Eigen(Land, 2)}, {{9, 9}, Eigen(KüstenkurveIur)}},
     {"Gleis (links) auf Feld (10, 10) gesetzt", "Kurve (unten-rechts) auf Feld (9, 9) gesetzt",
      "Gleis (rechts) auf Feld (9, 10) gesetzt"}},
    {"but not onto Küstenkurve (iol)",
     Links,
     P,
     {{{10, 10}, Eigen(Land, 2)}, {{9, 9}, Eigen(KüstenkurveIol)}},
     {}},

    // Harbours with curves and no straight piece: which states count as a source is the game's list
    // for each walk, not one list turned four ways.
    {"down from a harbour (oben) with both upper curves",
     Unten,
     P,
     {{{10, 10}, Eigen(HafenOben, 21)}},
     {"Gleis (oben) auf Feld (10, 11) gesetzt", "Gleis (unten) auf Feld (10, 10) gesetzt"}},
    {"right from a harbour (links) with both right curves",
     Rechts,
     P,
     {{{10, 10}, Eigen(HafenLinks, 22)}},
     {"Gleis (links) auf Feld (11, 10) gesetzt", "Gleis (rechts) auf Feld (10, 10) gesetzt"}},
    {"left from a harbour (rechts) with both left curves",
     Links,
     P,
     {{{10, 10}, Eigen(HafenRechts, 24)}},
     {"Gleis (rechts) auf Feld (9, 10) gesetzt", "Gleis (links) auf Feld (10, 10) gesetzt"}},
    {"up towards a harbour (oben) with Kurve (unten-links)",
     Oben,
     P,
     {{{10, 9}, Eigen(HafenOben, 19)}},
     {"Gleis (unten) auf Feld (10, 9) gesetzt", "Gleis (oben) auf Feld (10, 10) gesetzt"}},
    {"down towards a harbour (unten) with Kurve (unten-links)",
     Unten,
     P,
     {{{10, 11}, Eigen(HafenUnten, 19)}},
     {"Gleis (oben) auf Feld (10, 11) gesetzt", "Gleis (unten) auf Feld (10, 10) gesetzt"}},
    {"right towards a harbour (rechts) with Kurve (oben-links)",
     Rechts,
     P,
     {{{11, 10}, Eigen(HafenRechts, 17)}},
     {"Gleis (links) auf Feld (11, 10) gesetzt", "Gleis (rechts) auf Feld (10, 10) gesetzt"}},
    {"left towards a harbour (links) with Kurve (oben-links)",
     Links,
     P,
     {{{9, 10}, Eigen(HafenLinks, 17)}},
     {"Gleis (rechts) auf Feld (9, 10) gesetzt", "Gleis (links) auf Feld (10, 10) gesetzt"}},
    {"but not with Kurve (oben-rechts)", Links, P, {{{9, 10}, Eigen(HafenLinks, 18)}}, {}},
};

class Gleisweg : public ::testing::TestWithParam<Fall> {};

} // namespace

TEST_P(Gleisweg, LegtDieStückeInDieserReihenfolge) {
    const Fall& f = GetParam();
    Spielzustand s = Karte(20, 20);
    for (const auto& [xy, wert] : f.felder) s.Kartenfelder[xy.first][xy.second] = wert;
    const int32_t geld = s.Geld;
    EXPECT_EQ(Bauen(s, f.werkzeug, f.p), f.erwartet);
    EXPECT_EQ(s.Geld, geld - 1000 * static_cast<int32_t>(f.erwartet.size()));
}

INSTANTIATE_TEST_SUITE_P(Fälle, Gleisweg, ::testing::ValuesIn(fälle),
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(GleiswegRand, DieRänderVerweigernAuchWoDieVerbindungInDerKarteLäge) {
    struct Randfall {
        int werkzeug;
        Feld p;
    } fälle[] = {
        {Oben, {10, 1}},    {Oben, {1, 10}},   {Oben, {20, 10}},   {Unten, {10, 20}},
        {Unten, {1, 10}},   {Unten, {20, 10}}, {Rechts, {20, 10}}, {Rechts, {10, 1}},
        {Rechts, {10, 20}}, {Links, {1, 10}},  {Links, {10, 1}},   {Links, {10, 20}},
    };
    for (const auto& f : fälle) {
        // Capitals all round, so that only the border can refuse.
        Spielzustand s = Karte(20, 20, Eigen(Hauptstadt));
        EXPECT_EQ(Bauen(s, f.werkzeug, f.p), Zeilen{}) << f.werkzeug << " at " << f.p.x << "," << f.p.y;
    }
    Spielzustand s = Karte(20, 20, Eigen(Hauptstadt));
    EXPECT_EQ(Bauen(s, Oben, {2, 2}).size(), 2u) << "one field inside the border builds";
}
