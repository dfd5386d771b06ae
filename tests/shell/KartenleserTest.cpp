// The map reader on the catalogue: by name and number, the marks, what a failed read leaves, the
// listing, the size lookup, the count and the random map.

#include "Kartenbau.h"
#include "Testumgebung.h"

#include "platform/Zufall.h"
#include "shell/Kartenleser.h"
#include "state/Feldwert.h"
#include "state/Spielzustand.h"

namespace {

bool Feinde(const Spielzustand& s, std::initializer_list<int> erwartet) {
    for (int e = 1; e <= 5; ++e) {
        const bool soll = std::find(erwartet.begin(), erwartet.end(), e) != erwartet.end();
        if ((s.FeindVorhanden[e] == 1) != soll) return false;
    }
    return true;
}

} // namespace

TEST(Kartenleser, ReadsTheFieldsInRowOrderAndMarksEnemiesAndTheCapital) {
    const Karte k =
        Testkarte("Zwanzig", 20, 12,
                  {{1, 2, Feindland(3, 310)}, {20, 12, Feindland(3, 202)}, {2, 1, Eigen(Feldart::Wald)}});
    const std::string text = EintragText(k);
    // The field line of a 20 x 12 map: field (1, 2) at character 101, (20, 12) at 1196.
    const std::string felder = text.substr(text.rfind("\r\n", text.size() - 3) + 2, 1200);
    EXPECT_EQ(felder.substr(100, 5), "02310");
    EXPECT_EQ(felder.substr(1195, 5), "02202");

    Spielzustand s;
    const Kartenlesung l = KarteEinlesen(s, Kartenkatalog::AusText(text), "Zwanzig");
    EXPECT_TRUE(l.Gelesen());
    EXPECT_EQ(l.HauptstadtVorhanden, 0) << "enemy land of kind 310 is no capital of the player";
    EXPECT_TRUE(Feinde(s, {3}));
    EXPECT_EQ(s.Kartenbreite, 20);
    EXPECT_EQ(s.Kartenhöhe, 12);
    EXPECT_EQ(s.KartenZusatzwert, 7);
    EXPECT_EQ(s.Kartenfelder[1][2], 2310);
    EXPECT_EQ(s.Kartenfelder[2][1], Eigen(Feldart::Wald));
    EXPECT_EQ(s.Kartenname, "") << "reading by name leaves Kartenname to the caller";
}

TEST(Kartenleser, TheCapitalIsFoundInEveryRailState) {
    for (int zustand : {0, 2, 44, 47}) {
        Spielzustand s;
        const Karte k =
            Testkarte("K", 15, 10, {{3, 3, FeldwertBilden({Spieler, Feldart::Hauptstadt, zustand})}});
        EXPECT_EQ(KarteEinlesen(s, Kartenkatalog::AusText(EintragText(k)), "K").HauptstadtVorhanden, 1)
            << zustand;
    }
}

TEST(Kartenleser, ByNumberCountsEveryHeaderAndSetsTheName) {
    Karte anders = Testkarte("Sonder", 15, 10, {{1, 1, Feindland(5)}});
    std::string text =
        Katalog({Spielbarkarte("Eins"), Testkarte("Zwei", 16, 11, {}, Kartenart::Selbstgemacht)});
    std::string sonder = EintragText(anders);
    sonder[1] = '!'; // neither standard nor self-made
    text += sonder;
    const Kartenkatalog katalog = Kartenkatalog::AusText(text);
    EXPECT_EQ(katalog.KartenZählen(), 3);

    Spielzustand s;
    EXPECT_TRUE(KarteEinlesen(s, katalog, 3).Gelesen());
    EXPECT_EQ(s.Kartenname, "Sonder");
    EXPECT_TRUE(Feinde(s, {5}));
    EXPECT_TRUE(KarteEinlesen(s, katalog, 2).Gelesen());
    EXPECT_EQ(s.Kartenname, "Zwei");
    EXPECT_EQ(s.Kartenbreite, 16);
}

TEST(Kartenleser, AMapNotFoundOrFaultyChangesNothingButClearsTheMarks) {
    std::string text = Katalog({Spielbarkarte("Gut"), Spielbarkarte("Gut ")});
    Karte kurz = Spielbarkarte("Kurz");
    std::string kaputt = EintragText(kurz);
    kaputt.erase(kaputt.size() - 12); // the field line ends too early
    text += kaputt;
    const Kartenkatalog katalog = Kartenkatalog::AusText(text);

    Spielzustand s;
    ASSERT_EQ(KarteEinlesen(s, katalog, "Gut").HauptstadtVorhanden, 1);
    const Spielzustand vorher = s;
    for (const Kartenlesung& l : {KarteEinlesen(s, katalog, "gut"), KarteEinlesen(s, katalog, "Kurz"),
                                  KarteEinlesen(s, katalog, 4), KarteEinlesen(s, katalog, 0)}) {
        EXPECT_FALSE(l.Gelesen());
        EXPECT_EQ(l.HauptstadtVorhanden, 0);
        EXPECT_TRUE(Feinde(s, {}));
        EXPECT_EQ(s.Kartenfelder, vorher.Kartenfelder);
        EXPECT_EQ(s.Kartenname, vorher.Kartenname);
    }
    EXPECT_NE(KarteEinlesen(s, katalog, "Kurz").Fehler.find("zu kurz"), std::string::npos);
}

TEST(Kartenleser, ListsAndLooksUpSizesFromTheProgramFolder) {
    Testordner ordner;
    std::string text = Katalog({Spielbarkarte("Beta"), Spielbarkarte("Alpha", Kartenart::Selbstgemacht)});
    text += "#xAnders\r\n 30\r\n10\r\n0\r\n\r\n";
    text += "##Breit\r\n 30\r\n12 \r\n0\r\n\r\n";
    KatalogSchreiben(ordner.Pfad(), text);
    const Kartenliste liste = KartenAuflisten();
    EXPECT_EQ(liste.Standard, (std::vector<std::string>{"Beta", "Breit"}));
    EXPECT_EQ(liste.Selbstgemacht, (std::vector<std::string>{"Alpha"}));
    auto größe = KartengrößeSuchen("Breit");
    ASSERT_TRUE(größe);
    EXPECT_EQ(größe->Breite, " 30") << "the size is shown as stored";
    EXPECT_EQ(größe->Höhe, "12 ");
    EXPECT_FALSE(KartengrößeSuchen("Gamma"));

    std::filesystem::remove(ordner / "karten.lst");
    Spielzustand s;
    EXPECT_EQ(KarteEinlesen(s, "Beta").Fehler, KatalogFehlerText);
}

TEST(Zufallskarte, DrawsOverAllEntriesAndDrawsAgainUntilAMapCanBePlayed) {
    const Kartenkatalog katalog = Kartenkatalog::AusText(Katalog({
        Testkarte("OhneHauptstadt", 15, 10, {{1, 1, Feindland(2)}}),
        Testkarte("OhneFeind", 15, 10, {{1, 1, Eigen(Feldart::Hauptstadt)}}),
        Spielbarkarte("Gut", Kartenart::Selbstgemacht),
    }));
    // Int(r * 3) + 1: map 1, then map 2 (the marks of map 1 do not carry over), then map 3.
    plattform::ZufallSkript zufall{0.1, 0.5, 0.9};
    Spielzustand s;
    auto l = ZufallskarteEinlesen(s, katalog, zufall);
    ASSERT_TRUE(l);
    EXPECT_EQ(zufall.Übrig(), 0u);
    EXPECT_EQ(s.Kartenname, "Gut");
    EXPECT_EQ(l->HauptstadtVorhanden, 1);
}

TEST(Zufallskarte, ACatalogueWithoutAPlayableMapIsRefusedWithoutADraw) {
    plattform::ZufallSkript zufall{};
    Spielzustand s;
    for (const std::string& text :
         {std::string(), Katalog({Testkarte("OhneFeind", 15, 10, {{1, 1, Eigen(310)}})})})
        EXPECT_FALSE(ZufallskarteEinlesen(s, Kartenkatalog::AusText(text), zufall));
    EXPECT_EQ(zufall.Gezogen(), 0);
}
