// The catalogue reader on small hand-made catalogues: listing, lookups and the refusal of bad entries.

#include "platform/Zahlen.h"
#include "shell/Kartenkatalog.h"

#include "Testumgebung.h"

#include <gtest/gtest.h>

namespace {

// An entry of w x h fields, all the given value, lines ended by `ende`.
std::string Eintrag(const std::string& kopf, int w, int h, const std::string& feld = "10201",
                    const std::string& ende = "\r\n") {
    std::string felder;
    for (int i = 0; i < w * h; ++i) felder += feld;
    return kopf + ende + std::to_string(w) + ende + std::to_string(h) + ende + "0" + ende + felder + ende;
}

// A map of 15 x 10 with the given field at (1, 1) and own land elsewhere.
std::string MitFeld(const std::string& fünf) {
    std::string t = Eintrag("##K", 15, 10);
    t.replace(t.find("10201"), 5, fünf);
    return t;
}

} // namespace

TEST(Kartenkatalog, ListetKöpfeNachIhrerArt) {
    // A leading byte-order mark, LF and CR LF mixed, and a header of a third kind.
    const std::string text = "\xEF\xBB\xBF" + Eintrag("##Nordsee", 15, 10) +
                             Eintrag("#*Meine", 16, 11, "10201", "\n") + Eintrag("#xAnders", 15, 10) +
                             Eintrag("#ÄUmlaut", 15, 10);
    const auto k = Kartenkatalog::AusText(text);
    ASSERT_EQ(k.KartenZählen(), 4);
    const auto& e = k.Einträge();
    EXPECT_EQ(e[0].Art, Kartenart::Standard);
    EXPECT_EQ(e[0].Name, "Nordsee");
    EXPECT_EQ(e[1].Art, Kartenart::Selbstgemacht);
    EXPECT_EQ(e[1].Name, "Meine");
    EXPECT_EQ(e[2].Art, Kartenart::Sonstige);
    EXPECT_EQ(e[3].Name, "Umlaut"); // the second character is one letter, not one byte

    // The third kind is in neither list, but counted and readable by number and by name.
    auto dritte = k.KarteNachNummer(3);
    ASSERT_TRUE(dritte) << dritte.Fehler;
    EXPECT_EQ(dritte.Gelesen->Name, "Anders");
    EXPECT_TRUE(k.KarteNachName("Anders"));
    auto zweite = k.KarteNachNummer(2);
    ASSERT_TRUE(zweite) << zweite.Fehler;
    EXPECT_EQ(zweite.Gelesen->Breite, 16);
    EXPECT_EQ(zweite.Gelesen->Höhe, 11);

    EXPECT_FALSE(k.KarteNachNummer(0));
    EXPECT_FALSE(k.KarteNachNummer(5));
    EXPECT_FALSE(k.KarteNachName("Ostsee"));
    EXPECT_FALSE(k.Größe("Ostsee"));
}

TEST(Kartenkatalog, NamenGeltenGenauUndNurInKopfzeilen) {
    std::string mitBlank = Eintrag("##Nord ", 15, 10);
    std::string nord = Eintrag("##Nord", 30, 10);
    nord.replace(nord.find("\r\n30\r\n") + 2, 2, " 30"); // a width line " 30"
    // The fourth number "9915" reads "15" from its third character, as a header would.
    std::string alpha = Eintrag("##Alpha", 15, 10);
    alpha.replace(alpha.find("\r\n0\r\n") + 2, 1, "9915");
    const auto k = Kartenkatalog::AusText(mitBlank + nord + alpha + Eintrag("##15", 17, 12));

    ASSERT_NE(k.NachName("Nord"), nullptr);
    EXPECT_EQ(k.NachName("Nord")->Zeile, 6);
    auto größe = k.Größe("Nord");
    ASSERT_TRUE(größe);
    EXPECT_EQ(größe->Breite, " 30"); // as stored
    EXPECT_EQ(größe->Höhe, "10");
    EXPECT_EQ(k.KarteNachName("Nord").Gelesen.value().Breite, 30);

    ASSERT_NE(k.NachName("15"), nullptr);
    EXPECT_EQ(k.NachName("15")->Zeile, 16);
    EXPECT_EQ(k.Größe("15")->Breite, "17");
    EXPECT_EQ(k.KarteNachName("15").Gelesen.value().Höhe, 12);
}

TEST(Kartenkatalog, FelderStehenZeileFürZeile) {
    // Field (x, y) of a 20 x 12 map holds 10201 + its kind offset, so each position is told apart.
    std::string felder;
    for (int y = 1; y <= 12; ++y)
        for (int x = 1; x <= 20; ++x)
            felder += plattform::MitNullen(x == 1 && y == 2 ? 1201 : x == 20 && y == 12 ? 3310 : 10201, 5);
    ASSERT_EQ(felder.size(), 1200u);
    EXPECT_EQ(felder.substr(100, 5), "01201");  // character 101
    EXPECT_EQ(felder.substr(1195, 5), "03310"); // character 1196
    auto k = Kartenkatalog::AusText("##Z\r\n20\r\n12\r\n7\r\n" + felder + "\r\n").KarteNachNummer(1);
    ASSERT_TRUE(k) << k.Fehler;
    EXPECT_EQ(k.Gelesen->Feld(1, 2), 1201);
    EXPECT_EQ(k.Gelesen->Feld(20, 12), 3310);
    EXPECT_EQ(k.Gelesen->Feld(2, 2), 10201);
    EXPECT_EQ(k.Gelesen->Zusatzwert, 7);
}

TEST(Kartenkatalog, FehlerhafteEinträgeSindNichtLesbar) {
    const std::string gut = Eintrag("##K", 15, 10);
    auto ersetzt = [&](const std::string& alt, const std::string& neu) {
        std::string t = gut;
        t.replace(t.find(alt), alt.size(), neu);
        return t;
    };
    struct Fall {
        const char* was;
        std::string text;
        const char* grund;
    } fälle[] = {
        {"ohne Namen", Eintrag("##", 15, 10), "keinen Namen"},
        {"Ende nach der Breite", "##K\r\n15\r\n", "unvollständig"},
        {"Ende nach dem Kopf", "##K", "unvollständig"},
        {"nächster Kopf statt Feldzeile", "##K\r\n15\r\n10\r\n0\r\n" + Eintrag("##L", 15, 10),
         "unvollständig"},
        {"Feldzeile zu kurz", gut.substr(0, gut.size() - 3) + "\r\n", "zu kurz"},
        {"Breite keine Zahl", ersetzt("\r\n15\r\n", "\r\nabc\r\n"), "Breite"},
        {"Breite mit Rest", ersetzt("\r\n15\r\n", "\r\n15x\r\n"), "Breite"},
        {"Breite mit Bruch", ersetzt("\r\n15\r\n", "\r\n15.5\r\n"), "Breite"},
        {"Höhe leer", ersetzt("\r\n10\r\n", "\r\n\r\n"), "Höhe"},
        {"Breite unter 15", Eintrag("##K", 14, 10), "Breite"},
        {"Höhe unter 10", Eintrag("##K", 15, 9), "Höhe"},
        {"Breite über 32767", "##K\r\n40000\r\n10\r\n0\r\n1\r\n", "Breite"},
        {"zu viele Felder", "##K\r\n32767\r\n32767\r\n0\r\n1\r\n", "zu groß"},
        {"Feldwert 0", MitFeld("00000"), "(1, 1)"},
        {"Zustand 1", MitFeld("10701"), "(1, 1)"},
        {"Grenzwert 1500", MitFeld("01500"), "(1, 1)"},
        {"Buchstabe im Feld", MitFeld("12a45"), "(1, 1)"},
        {"Blank im Feld", MitFeld("1 201"), "(1, 1)"},
        {"negatives Feld", MitFeld("-1201"), "(1, 1)"},
        {"über dem größten Wert", MitFeld("32611"), "(1, 1)"},
    };
    for (const auto& f : fälle) {
        const auto k = Kartenkatalog::AusText(f.text);
        auto p = k.KarteNachNummer(1);
        EXPECT_FALSE(p) << f.was;
        EXPECT_NE(p.Fehler.find(f.grund), std::string::npos) << f.was << ": " << p.Fehler;
    }
    // A cut entry does not take the next one with it.
    auto weiter = Kartenkatalog::AusText(fälle[3].text).KarteNachName("L");
    EXPECT_TRUE(weiter) << weiter.Fehler;
}

TEST(Kartenkatalog, FeldwerteMitBlanksUndOhneNullen) {
    for (const char* fünf : {" 1201", "01201", "32610", "10310"}) {
        auto p = Kartenkatalog::AusText(MitFeld(fünf)).KarteNachNummer(1);
        EXPECT_TRUE(p) << fünf << ": " << p.Fehler;
    }
    // A field line longer than needed is read up to its length.
    std::string lang = Eintrag("##K", 15, 10);
    lang.insert(lang.size() - 2, "10201");
    EXPECT_TRUE(Kartenkatalog::AusText(lang).KarteNachNummer(1));
}

TEST(Kartenkatalog, MarkenDerFeindeUndDerHauptstadt) {
    struct Fall {
        std::string feld;
        std::array<bool, 6> feinde;
        bool hauptstadt;
    } fälle[] = {
        {"02201", {false, false, false, true, false, false}, false}, // enemy 3 alone
        {"03310", {false, false, false, false, false, true}, false}, // enemy 5's capital is none of ours
        {"01310", {false, true, false, false, false, false}, false},
        {"10310", {}, true},
        {"32010", {}, true},  // capital in state 44
        {"32610", {}, true},  // capital in state 47
        {"32310", {}, false}, // a coast curve in state 46, though its last digits read 310
        {"31810", {}, true},  // capital in state 43
    };
    for (const auto& f : fälle) {
        auto p = Kartenkatalog::AusText(MitFeld(f.feld)).KarteNachNummer(1);
        ASSERT_TRUE(p) << f.feld << ": " << p.Fehler;
        const auto m = MarkenVon(*p.Gelesen);
        EXPECT_EQ(m.Feind, f.feinde) << f.feld;
        EXPECT_EQ(m.Hauptstadt, f.hauptstadt) << f.feld;
        EXPECT_FALSE(m.Spielbar()) << f.feld;
    }
    std::string beides = MitFeld("10310");
    beides.replace(beides.rfind("10201"), 5, "01701");
    EXPECT_TRUE(MarkenVon(Kartenkatalog::AusText(beides).KarteNachNummer(1).Gelesen.value()).Spielbar());
}

TEST(Kartenkatalog, EintragTextLiestSichGleichZurück) {
    Karte k;
    k.Name = "Große Ebene";
    k.Art = Kartenart::Selbstgemacht;
    k.Breite = 15;
    k.Höhe = 10;
    k.Zusatzwert = -3;
    for (int i = 0; i < 150; ++i) k.Felder.push_back(i % 2 ? 1201 : 32610);
    const std::string text = EintragText(k);
    EXPECT_TRUE(text.starts_with("#*Große Ebene\r\n15\r\n10\r\n-3\r\n3261001201"));
    auto zurück = Kartenkatalog::AusText(text).KarteNachName("Große Ebene");
    ASSERT_TRUE(zurück) << zurück.Fehler;
    EXPECT_EQ(zurück.Gelesen->Felder, k.Felder);
    EXPECT_EQ(zurück.Gelesen->Art, k.Art);
    EXPECT_EQ(zurück.Gelesen->Zusatzwert, -3);
}

TEST(Kartenkatalog, LiestDieDatei) {
    Testordner ordner;
    EXPECT_FALSE(KatalogLesen(ordner / "karten.lst"));
    ordner.Schreiben("Karten.LST", Eintrag("##A", 15, 10));
    auto k = KatalogLesen(); // the program folder's, found whatever the letter case
    ASSERT_TRUE(k);
    EXPECT_EQ(k->KartenZählen(), 1);
}
