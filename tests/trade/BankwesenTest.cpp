// The credit line, bonds taken and repaid with their refusals, and the share tab's figures.

#include "Neuspiel.h"
#include "Testumgebung.h"

#include "services/Meldungen.h"
#include "trade/Bankwesen.h"
#include "trade/Börse.h"

#include <gtest/gtest.h>

namespace {

// Only money: no goods, no orders, so that the value of holdings is the money.
Spielzustand NurGeld(int32_t geld) {
    Spielzustand s = Neuspiel();
    s.Lagerbestand.Füllen(0);
    s.Geld = geld;
    return s;
}

} // namespace

TEST(Bankwesen, AnleiheplätzeNachDerLetztenZiffer) {
    const int erwartet[10] = {5, 1, 2, 3, 4, 5, 1, 2, 3, 4};
    for (int t = 0; t < 30; ++t) EXPECT_EQ(Anleiheplatz(t), erwartet[t % 10]) << t;
}

TEST(Bankwesen, WertDerBeständeUndKreditrahmen) {
    Spielzustand s = NurGeld(1000);
    s.Lagerbestand[Ware::Stahl] = 2;
    s.FKauf[Fertigware::Stahl] = 1;
    s.FVerkauf[Fertigware::Stahl] = 1;
    s.Lagerbestand[Ware::Öl] = 3;       // every market good counts, Öl too
    s.Lagerbestand[Ware::Waggons] = 50; // wagons do not
    s.Anleihen[2] = 500;
    s.Runde = 7;
    const Bankzahlen b = BankzahlenBerechnen(s);
    EXPECT_EQ(b.Bestand, 1000 + 4 * 1000 + 3 * 500);
    EXPECT_EQ(b.Anleihen, 500);
    EXPECT_EQ(b.Kreditrahmen, b.Bestand - 500);
    EXPECT_EQ(b.Zurückzahlbar, 500);

    // A save may hold every amount and price at its 32-bit end: the value is held at the bound of a
    // running sum instead of wrapping round, and the bonds still count against it.
    for (Fertigware f : Alle<Fertigware>())
        s.FVerkauf[f] = s.FKauf[f] = s.Lagerbestand[WareVon(f)] = s.FPreis[f] = INT32_MAX;
    for (Rohware r : Alle<Rohware>())
        s.NVerkauf[r] = s.NKauf[r] = s.Lagerbestand[WareVon(r)] = s.NPreis[r] = INT32_MAX;
    const Bankzahlen groß = BankzahlenBerechnen(s);
    EXPECT_EQ(groß.Bestand, int64_t{1} << 61);
    EXPECT_EQ(groß.Kreditrahmen, groß.Bestand - 500);
    EXPECT_EQ(AnleiheAufnehmenPrüfen(s, Betrag("99999999999999999999")).Hilfethema,
              "Wert der Anleihe zu hoch");
}

TEST(Bankwesen, AnleiheAufnehmen) {
    struct Fall {
        const char* name;
        int32_t geld, stahl, anleihen;
        int64_t betrag;
        const char* thema; // nullptr: booked
        const char* feld;
    };
    // With money M and bonds B, the line is M − B and a bond passes while a ≤ M − 2B.
    const Fall fälle[] = {
        {"nothing asked", 10000, 0, 0, 0, nullptr, "0"},
        {"negative", 10000, 0, 0, -5, nullptr, "0"},
        {"up to the line", 10000, 0, 2000, 6000, nullptr, "6000"},
        {"one more", 10000, 0, 2000, 6001, "Wert der Anleihe zu hoch", "6000"},
        {"negative line", 1000, 0, 2000, 1, "Wert der Anleihe zu hoch", "0"},
        {"huge amount", 10000, 0, 0, 99999999999999LL, "Wert der Anleihe zu hoch", "10000"},
        // 20 digits stand at INT64_MAX: no sum of the checks may pass 64 bits.
        {"20 digits, none held", 10000, 0, 0, Betrag("99999999999999999999"), "Wert der Anleihe zu hoch",
         "10000"},
        {"20 digits, bonds held", 10000, 0, 2000, Betrag("99999999999999999999"), "Wert der Anleihe zu hoch",
         "6000"},
        // Steel worth 2.1 billion carries the largest bonds.
        {"slots to exactly 2000000000", 100, 2100000, 0, 2000000000, nullptr, "2000000000"},
        {"slots past 2000000000", 100, 2100000, 10, 2000000000, "Zu viele Anleihen", "2000000000"},
        {"money past 32 bits", 2147480000, 0, 0, 10000, "Zu viele Anleihen", "10000"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = NurGeld(f.geld);
        s.Lagerbestand[Ware::Stahl] = f.stahl;
        s.Anleihen[1] = f.anleihen;
        s.Runde = 1;
        const Bankentscheid e = AnleiheAufnehmenPrüfen(s, f.betrag);
        EXPECT_EQ(e.Hilfethema.value_or(""), f.thema ? f.thema : "") << f.name;
        EXPECT_EQ(e.Feld, f.feld) << f.name;
        EXPECT_EQ(e.Buchen, !f.thema && f.betrag > 0) << f.name;
    }
    // Taken in turn 1: the slot of turn 0, slot 5.
    Spielzustand s = NurGeld(10000);
    s.Runde = 1;
    Meldungen m;
    AnleiheAufnehmen(s, m, 3000);
    EXPECT_EQ(s.Anleihen[5], 3000);
    EXPECT_EQ(s.Geld, 13000);
    EXPECT_EQ(m.Alle(), std::vector<std::string>{"Anleihe aufgenommen: 3000"});
}

TEST(Bankwesen, ZurückzahlenMitDenSiebenVerweigerungen) {
    struct Fall {
        const char* name;
        int32_t geld, fällig, andere;
        int64_t betrag;
        const char* thema;
        const char* feld;
    };
    // The slot of turn 5 is slot 5; another slot holds `andere`.
    const Fall fälle[] = {
        {"A, B and C", 100, 0, 0, 500, "Anleihen: 3 Fehler", "0"},
        {"A and B", 10000, 0, 0, 500, "Anleihen: 2 Fehler (1)", "0"},
        {"B and C", 100, 200, 1000, 500, "Anleihen: 2 Fehler (2)", "200"},
        // A without B only when another slot is below 0 (a damaged save).
        {"A and C", 100, 900, -500, 500, "Anleihen: 2 Fehler (3)", "900"},
        {"A only", 10000, 900, -500, 500, "Keine Anleihen in dieser Höhe", "900"},
        {"B only", 10000, 0, 1000, 500, "Nicht zurückzahlbar", "0"},
        {"C only", 100, 1000, 0, 500, "Nicht genügend Geld (Anleihe)", "100"},
        {"20 digits, negative money", -5, 1000, 0, Betrag("99999999999999999999"), "Anleihen: 3 Fehler",
         "1000"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = NurGeld(f.geld);
        s.Runde = 5;
        s.Anleihen[5] = f.fällig;
        s.Anleihen[2] = f.andere;
        const Spielzustand vorher = s;
        const Bankentscheid e = AnleiheZurückzahlenPrüfen(s, f.betrag);
        EXPECT_EQ(e.Hilfethema.value_or(""), f.thema) << f.name;
        EXPECT_EQ(e.Feld, f.feld) << f.name;
        EXPECT_FALSE(e.Buchen) << f.name;
        EXPECT_EQ(s, vorher) << f.name;
    }
    // A part repaid leaves the rest, which can be repaid in the same turn.
    Spielzustand s = NurGeld(10000);
    s.Runde = 5;
    s.Anleihen[5] = 900;
    Meldungen m;
    ASSERT_TRUE(AnleiheZurückzahlenPrüfen(s, 400).Buchen);
    AnleiheZurückzahlen(s, m, 400);
    EXPECT_EQ(s.Anleihen[5], 500);
    EXPECT_EQ(BankzahlenBerechnen(s).Zurückzahlbar, 500);
    EXPECT_TRUE(AnleiheZurückzahlenPrüfen(s, 500).Buchen);
    // A turn later (a window left open over the turn end) the check reads the slot of turn 6.
    s.Runde = 6;
    EXPECT_EQ(AnleiheZurückzahlenPrüfen(s, 500).Hilfethema, "Nicht zurückzahlbar");
    EXPECT_EQ(m.Alle(), std::vector<std::string>{"Anleihe zurückgezahlt: 400"});
}

TEST(Bankwesen, BetragsfeldWirdGanzeZahl) {
    struct Fall {
        const char* text;
        int64_t betrag;
    } fälle[] = {{"abc", 0}, {"12abc", 12}, {"12.5", 12}, {"13.5", 14}, {"  7", 7}, {"-3", -3}, {"", 0}};
    for (const Fall& f : fälle) EXPECT_EQ(Betrag(f.text), f.betrag) << f.text;
}

TEST(Börse, KurslinieUndAchse) {
    Spielzustand s = Neuspiel();
    auto& k = s.Kursverlauf[Firma::Erste];
    k.Füllen(0);
    k[1] = 100;
    s.Runde = 1;
    EXPECT_EQ(Kurspunkte(s, Firma::Erste), (std::vector<Kurspunkt>{{50, 6000 - 2400}}));
    s.Runde = 3;
    k[2] = 240;
    k[3] = 10;
    EXPECT_EQ(Kurspunkte(s, Firma::Erste), (std::vector<Kurspunkt>{{1, 3600}, {240, 240}, {480, 5760}}));
    s.Runde = 40;
    for (int t = 1; t <= 25; ++t) k[t] = 50;
    const auto voll = Kurspunkte(s, Firma::Erste);
    EXPECT_EQ(voll.size(), 25u);
    EXPECT_EQ(voll.back().x, 5760);
    EXPECT_EQ(AktuellerKurs(s, Firma::Erste), 50);
    EXPECT_EQ(ErsteAchsenrunde(1), 1);
    EXPECT_EQ(ErsteAchsenrunde(30), 6);
    EXPECT_EQ(ErsteAchsenrunde(40), 16);
}

TEST(Börse, GebührUndNachschlagen) {
    EXPECT_EQ(Gebührentext(150), "7,5");
    EXPECT_EQ(Gebührentext(240), "12");
    EXPECT_EQ(Gebührentext(151), "7,55");
    struct Fall {
        const char* feld;
        const char* danach;
        int64_t runde;
    } fälle[] = {{"0", "1", 1},  {"-3", "1", 1},    {"abc", "1", 1},
                 {"99", "7", 7}, {"2.5", "2.5", 2}, {"4", "4", 4}};
    for (const Fall& f : fälle) {
        const Kursrunde r = KursrundeLesen(f.feld, 7);
        EXPECT_EQ(r.Feld, f.danach) << f.feld;
        EXPECT_EQ(r.Runde, f.runde) << f.feld;
    }

    Testordner ordner;
    EXPECT_EQ(KursNachschlagen(Firma::Zweite, 1), ""); // no file: nothing shown, no failure
    ordner.Schreiben("kurse2.lst", "120\r\n131\r\n");
    EXPECT_EQ(KursNachschlagen(Firma::Zweite, 2), "131");
    EXPECT_EQ(KursNachschlagen(Firma::Zweite, 3), "");
}

TEST(Börse, DruckzeilenMitRechtsbündigerRunde) {
    Testordner ordner;
    std::string datei;
    for (int t = 1; t <= 100; ++t) datei += std::to_string(100 + t) + "\r\n";
    ordner.Schreiben("kurse3.lst", datei);
    Spielzustand s = Neuspiel();
    s.Firmennamen[Firma::Dritte] = "Nordbahn";
    const auto z = Kursdruckzeilen(s, Firma::Dritte);
    ASSERT_EQ(z.size(), 106u);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[2].rfind("Bankwesen: Kurse (Tarvo", 0), 0u);
    EXPECT_EQ(z[2].substr(z[2].size() - 2), "):");
    EXPECT_EQ(z[4], "Aktienkurse des Unternehmens \"Nordbahn\":");
    EXPECT_EQ(z[6], "Runde          1: 101");
    EXPECT_EQ(z[15], "Runde         10: 110");
    EXPECT_EQ(z[105], "Runde        100: 200");
}
