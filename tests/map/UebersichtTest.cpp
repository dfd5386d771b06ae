#include "map/Uebersicht.h"
#include "state/Feldwert.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <gtest/gtest.h>

namespace {

int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

struct Standard {
    int nummer;
    const char* name;
    int32_t farbe;
};

// Every kind with its name and default overview colour.
const Standard standard[] = {
    {201, "Land", Rgb(13, 152, 13)},
    {202, "Wasser", Rgb(18, 18, 168)},
    {203, "Küste (oben)", Rgb(22, 94, 91)},
    {204, "Küste (unten)", Rgb(41, 101, 91)},
    {205, "Küste (rechts)", Rgb(22, 98, 85)},
    {206, "Küste (links)", Rgb(31, 69, 123)},
    {207, "Küstenkurve (aor)", Rgb(25, 60, 131)},
    {208, "Küstenkurve (aur)", Rgb(23, 52, 132)},
    {209, "Küstenkurve (aul)", Rgb(33, 89, 110)},
    {210, "Küstenkurve (aol)", Rgb(24, 41, 144)},
    {211, "Küstenkurve (iul)", Rgb(21, 121, 61)},
    {212, "Küstenkurve (iol)", Rgb(24, 125, 57)},
    {213, "Küstenkurve (ior)", Rgb(31, 92, 105)},
    {214, "Küstenkurve (iur)", Rgb(18, 141, 33)},
    {215, "Hafen (oben)", Rgb(40, 79, 131)},
    {216, "Hafen (unten)", Rgb(40, 78, 132)},
    {217, "Hafen (rechts)", Rgb(40, 78, 131)},
    {218, "Hafen (links)", Rgb(40, 79, 131)},
    {251, "Hügel (keine Vorkommen)", Rgb(60, 142, 30)},
    {252, "Hügel (Kohlevorkommen)", Rgb(59, 136, 33)},
    {253, "Hügel (Eisenvorkommen)", Rgb(67, 134, 28)},
    {254, "Hügel (Goldvorkommen)", Rgb(75, 147, 37)},
    {255, "Gebirge (keine Vorkommen)", Rgb(73, 140, 41)},
    {256, "Gebirge (Kohlevorkommen)", Rgb(66, 136, 42)},
    {257, "Gebirge (Eisenvorkommen)", Rgb(76, 133, 36)},
    {258, "Gebirge (Goldvorkommen)", Rgb(82, 146, 46)},
    {259, "Tundra (keine Vorkommen)", Rgb(125, 166, 121)},
    {260, "Tundra (Ölvorkommen)", Rgb(113, 149, 105)},
    {261, "Wüste (keine Vorkommen)", Rgb(228, 241, 116)},
    {262, "Wüste (Ölvorkommen)", Rgb(196, 211, 101)},
    {263, "Sumpf (keine Vorkommen)", Rgb(15, 70, 74)},
    {264, "Sumpf (Ölvorkommen)", Rgb(22, 71, 68)},
    {301, "Stadt", Rgb(136, 94, 111)},
    {302, "Unterholz", Rgb(46, 140, 26)},
    {303, "Wald", Rgb(63, 127, 31)},
    {304, "Getreideanbau", Rgb(125, 136, 59)},
    {305, "Obstanbau", Rgb(85, 142, 36)},
    {306, "Offenes Grasland", Rgb(44, 146, 32)},
    {307, "Pferdezucht", Rgb(36, 143, 16)},
    {308, "Fruchtbares Hügelland", Rgb(51, 173, 50)},
    {309, "Baumwollplantage", Rgb(139, 197, 133)},
    {310, "Hauptstadt", Rgb(128, 95, 97)},
};

class UebersichtTest : public ::testing::Test {
protected:
    void SetUp() override { StandardfarbenSetzen(s); }
    Spielzustand s;
    Uebersicht u{s};
};

} // namespace

// The colour editor lists Beschreibung(10000 + kind) in index order.
TEST_F(UebersichtTest, JedeArtHatNamenUndStandardfarbe) {
    int index = 0;
    for (const auto& a : standard) {
        EXPECT_EQ(u.Beschreibung(10000 + a.nummer), a.name);
        EXPECT_EQ(u.Farbe(10000 + a.nummer), a.farbe) << a.name;
        EXPECT_STREQ(FeldartName(index), a.name);
        EXPECT_EQ(FeldartNummer(index++), a.nummer);
    }
    EXPECT_EQ(index, Feldart::Anzahl);
}

TEST_F(UebersichtTest, GrenzfälleDerArtklasse) {
    const int32_t land = s.Übersichtsfarbe[0], hauptstadt = s.Übersichtsfarbe[41];
    EXPECT_EQ(u.Farbe(31901), land);
    EXPECT_EQ(u.Farbe(32101), land);
    EXPECT_EQ(u.Farbe(32610), hauptstadt);
    EXPECT_EQ(u.Farbe(1701), land);
    EXPECT_EQ(u.Beschreibung(10201), "Land");
    EXPECT_EQ(u.Beschreibung(31810), "Hauptstadt");
    EXPECT_EQ(u.Beschreibung(2810), "Hauptstadt");
    EXPECT_EQ(u.Beschreibung(32310), "Küstenkurve (aol)");
    for (int32_t w : {31900, 11000, 0, 32701, 32611, 1200, 999, -701, 100000}) {
        EXPECT_EQ(u.Beschreibung(w), "") << w;
        EXPECT_EQ(u.Farbe(w), std::nullopt) << w;
    }
    // Read by their digits: the never-produced state 1 still names its kind.
    EXPECT_EQ(u.Beschreibung(10701), "Land");
}

TEST_F(UebersichtTest, StimmtFürJedenFeldwertMitDemDecoderÜberein) {
    for (int32_t w : AlleFeldwerte()) {
        const int i = FeldartIndex(*FeldartVon(w));
        EXPECT_EQ(u.Beschreibung(w), FeldartName(i)) << w;
        EXPECT_EQ(u.Farbe(w), s.Übersichtsfarbe[i]) << w;
    }
    for (int32_t w = 0; w <= 40000; ++w) EXPECT_EQ(u.Farbe(w).has_value(), !u.Beschreibung(w).empty()) << w;
}

TEST_F(UebersichtTest, FarbeLiestDenZustandBeimAufruf) {
    s.Übersichtsfarbe[1] = Rgb(1, 2, 3);
    EXPECT_EQ(u.Farbe(2202), Rgb(1, 2, 3));
    s.Übersichtsfarbe[1] = Rgb(4, 5, 6);
    EXPECT_EQ(u.Farbe(31902), Rgb(4, 5, 6));
}

TEST(Uebersicht, ProgrammweiteInstanzLiestDasSpiel) {
    spiel().Übersichtsfarbe[41] = Rgb(9, 9, 9);
    EXPECT_EQ(uebersicht().Farbe(10310), Rgb(9, 9, 9));
    EXPECT_EQ(&uebersicht(), &uebersicht());
}
