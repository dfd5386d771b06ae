#include "state/Startwerte.h"
#include "platform/Zufall.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

template <class R> std::vector<int64_t> Werte(const R& r) {
    return std::vector<int64_t>(r.begin(), r.end());
}

template <class R> void Jedes(R& r, int32_t v) {
    for (auto& x : r) x = static_cast<typename R::Wert>(v);
}
template <class R> void JedesInnen(R& r, int32_t v) {
    for (auto& innen : r) Jedes(innen, v);
}

// A state after a long game: every variable away from its start value.
Spielzustand Bespielt() {
    Spielzustand s;
    s.Geld = -5;
    s.Runde = 77;
    s.SonstigerSaldo = 3;
    s.Spielstatus = Spielstand::Vorbei;
    Jedes(s.Lagerbestand, 900);
    Jedes(s.Fabrikproduktion, 4);
    Jedes(s.Kapazität, 30);
    Jedes(s.Erweiterung, 1);
    s.VerbrauchWolle = s.VerbrauchBaumwolle = s.VerbrauchFisch = s.VerbrauchFleisch = 6;
    Jedes(s.Nahrungsbedarf, 50);
    s.VerfügbareArbeitskräfte = 3;
    Jedes(s.Arbeiter, 40);
    Jedes(s.Arbeiterausbildung, 2);
    Jedes(s.Rohstoffarbeiter, 9);
    Jedes(s.Rohstoffarbeiterausbildung, 1);
    Jedes(s.Entwicklungsstufe, 3);
    s.KlipperErlaubt = 1;
    Jedes(s.Kaufrunde, 12);
    Jedes(s.Gleisfelder, 8);
    Jedes(s.TransportLimit, 11);
    Jedes(s.Transport, 5);
    Jedes(s.Feldzählung, 7);
    Jedes(s.Einheiten, 33);
    Jedes(s.Einheitenausbildung, 2);
    Jedes(s.Schiffe, 4);
    Jedes(s.Schiffbau, 1);
    s.Handelsschiffskapazität = 90;
    Jedes(s.Ordnungseinheiten, 6);
    Jedes(s.Geleitschiffe, 2);
    Jedes(s.Einheitenverlust, 14);
    Jedes(s.Schiffsverlust, 3);
    s.MilitärschlachtenGewonnen = s.SchiffsschlachtenGewonnen = 4;
    s.MilitärschlachtenVerloren = s.SchiffsschlachtenVerloren = 5;
    Jedes(s.AngegriffenMilitär, 1);
    Jedes(s.AngegriffenSchiffe, 1);
    s.UnterhaltMilitär = -400;
    s.UnterhaltSchiffe = -300;
    JedesInnen(s.Feindeinheiten, 20);
    JedesInnen(s.Feindschiffe, 5);
    JedesInnen(s.FeindEinheitenverlust, 8);
    JedesInnen(s.FeindSchiffsverlust, 2);
    Jedes(s.FeindMilitärschlachtenGewonnen, 1);
    Jedes(s.FeindSchiffsschlachtenGewonnen, 2);
    Jedes(s.FeindMilitärschlachtenVerloren, 3);
    Jedes(s.FeindSchiffsschlachtenVerloren, 4);
    s.FeindstärkeMilitär = s.FeindstärkeSchiffe = 60;
    Jedes(s.FeindVorhanden, 1);
    Jedes(s.FeindAktiv, 1);
    s.FeindAktiv[Feind::Rot] = 0;
    s.SchlachtFeindMilitär = 3;
    s.SchlachtGegnerMilitär = 2;
    s.SchlachtFeindSchiffe = 4;
    s.SchlachtGegnerSchiffe = 1;
    JedesInnen(s.KampfverlaufMilitär, 2);
    JedesInnen(s.KampfverlaufSchiffe, 1);
    s.AufstandFällig = s.HandelskriegFällig = 1;
    Jedes(s.FKauf, 3);
    Jedes(s.NKauf, 4);
    Jedes(s.FVerkauf, 5);
    Jedes(s.NVerkauf, 6);
    Jedes(s.FPreis, 1190);
    Jedes(s.NPreis, 240);
    s.HandelsbuchSpeichern = 1;
    s.HandelsbuchRunde = 1;
    s.Handelssaldo = -70;
    Jedes(s.Anleihen, 5000);
    s.Zinsen = 300;
    s.Zinssatz = 6;
    Jedes(s.Aktien, 2);
    for (auto& n : s.Firmennamen) n = "Alte Firma";
    JedesInnen(s.Kursverlauf, 99);
    s.Kartenname = "Inselreich";
    KarteBemessen(s, 15, 10);
    s.Kartenfelder[3][4] = 10301;
    s.KartenZusatzwert = 8;
    s.HauptstadtX = 3;
    s.HauptstadtY = 4;
    Jedes(s.Übersichtsfarbe, 0x123456);
    s.AutoSpeichern = 0;
    s.AutoSpeichernIntervall = 2;
    s.AutoSpeichernZähler = 1;
    s.Hintergrund = 0;
    s.Geräusche = 1;
    s.LaufLineTempo = 3;
    s.LagerbeständeAnzeigen = 0;
    s.ScrollSchritt = 960;
    s.Gitternetz = 1;
    s.Feindverteilung = 1;
    s.Reservewert1 = 4;
    s.Reservewert2 = 4;
    s.Reservewert3 = 4;
    Jedes(s.AbteilungBesucht, 1);
    Jedes(s.GebäudeBesucht, 1);
    return s;
}

// What a new game leaves as it was: the map and what the map choice and game start set, the company
// names, and the values the game never resets.
void Unverändert(Spielzustand& ziel, const Spielzustand& vorher) {
    ziel.Lagerbestand[Ware::Öl] = vorher.Lagerbestand[Ware::Öl];
    ziel.Lagerbestand[Ware::Kraftstoff] = vorher.Lagerbestand[Ware::Kraftstoff];
    ziel.Feldzählung = vorher.Feldzählung;
    ziel.UnterhaltMilitär = vorher.UnterhaltMilitär;
    ziel.UnterhaltSchiffe = vorher.UnterhaltSchiffe;
    ziel.FeindVorhanden = vorher.FeindVorhanden;
    ziel.FeindAktiv = vorher.FeindAktiv;
    ziel.AufstandFällig = vorher.AufstandFällig;
    ziel.HandelskriegFällig = vorher.HandelskriegFällig;
    ziel.HandelsbuchRunde = vorher.HandelsbuchRunde;
    ziel.Handelssaldo = vorher.Handelssaldo;
    ziel.Zinsen = vorher.Zinsen;
    ziel.Zinssatz = vorher.Zinssatz;
    ziel.Aktien = vorher.Aktien;
    ziel.Firmennamen = vorher.Firmennamen;
    ziel.Kartenname = vorher.Kartenname;
    ziel.Kartenbreite = vorher.Kartenbreite;
    ziel.Kartenhöhe = vorher.Kartenhöhe;
    ziel.KartenZusatzwert = vorher.KartenZusatzwert;
    ziel.Kartenfelder = vorher.Kartenfelder;
    ziel.HauptstadtX = vorher.HauptstadtX;
    ziel.HauptstadtY = vorher.HauptstadtY;
}

Spielzustand NeuesSpiel(Spielzustand s, plattform::ZufallSkript zufall = {0.5, 0.5, 0.5, 0.5, 0.5}) {
    Laufzeit l;
    NeuesSpielStartwerte(s, l, zufall);
    return s;
}

} // namespace

TEST(Startwerte, ProgrammstartIstLeer) {
    Spielzustand s;
    EXPECT_EQ(s.SchlachtFeindMilitär, 0) << "the -1 comes only with a new game";
    EXPECT_EQ(s.Geld, 0);
    EXPECT_EQ(Werte(s.Kapazität), std::vector<int64_t>(8, 0));
    EXPECT_TRUE(s.Kartenname.empty());
    EXPECT_EQ(s.Kartenfelder.Breite(), 0);
    EXPECT_EQ(Laufzeit{}.Warenbilder, 0);
}

TEST(Startwerte, TabelleDerStartwerte) {
    const Spielzustand s = NeuesSpiel(Spielzustand{});
    using V = std::vector<int64_t>;
    struct Zeile {
        const char* name;
        V ist, soll;
    } zeilen[] = {
        {"Geld, Runde, SonstigerSaldo, Spielstatus",
         {s.Geld, s.Runde, s.SonstigerSaldo, Nr(s.Spielstatus)},
         {200000, 1, 200000, 0}},
        {"Lagerbestand", Werte(s.Lagerbestand), {20, 20, 30, 20, 40, 30, 30, 20, 20, 20, 30,
                                                 20, 20, 20, 40, 10, 10, 40, 10, 0,  0,  12}},
        {"Kapazität", Werte(s.Kapazität), {2, 2, 2, 1, 1, 1, 1, 5}},
        {"Nahrungsbedarf", Werte(s.Nahrungsbedarf), {7, 3, 1, 1}},
        {"VerfügbareArbeitskräfte", {s.VerfügbareArbeitskräfte}, {16}},
        {"Arbeiter", Werte(s.Arbeiter), {2, 3, 2}},
        {"Rohstoffarbeiter", Werte(s.Rohstoffarbeiter), {0, 0, 0, 7, 0, 3, 0, 1, 1, 0, 0, 0}},
        {"Entwicklungsstufe", Werte(s.Entwicklungsstufe), V(11, 1)},
        {"TransportLimit", Werte(s.TransportLimit), {0, 0, 0, 0, 0, 0, 0, 3, 7, 1, 1, 0, 0}},
        {"Einheiten", Werte(s.Einheiten), {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0,
                                           1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
        {"Schiffe", Werte(s.Schiffe), {2, 3, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"Handelsschiffskapazität", {s.Handelsschiffskapazität}, {16}},
        {"Ordnungseinheiten", Werte(s.Ordnungseinheiten), {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Geleitschiffe", Werte(s.Geleitschiffe), {1, 1, 0, 0, 0, 0, 0, 0}},
        {"Feindstärke", {s.FeindstärkeMilitär, s.FeindstärkeSchiffe}, {100, 100}},
        {"Schlacht",
         {s.SchlachtFeindMilitär, s.SchlachtGegnerMilitär, s.SchlachtFeindSchiffe, s.SchlachtGegnerSchiffe},
         {-1, 0, -1, 0}},
        {"FPreis", Werte(s.FPreis), V(10, 1000)},
        {"NPreis", Werte(s.NPreis), V(11, 500)},
        {"Einstellungen",
         {s.AutoSpeichern, s.AutoSpeichernIntervall, s.AutoSpeichernZähler, s.Hintergrund, s.Geräusche,
          s.LaufLineTempo, s.LagerbeständeAnzeigen, s.ScrollSchritt, s.Gitternetz, s.Feindverteilung,
          s.Reservewert1, s.Reservewert2, s.Reservewert3},
         {1, 5, 0, 1, 0, 2, 1, 98, 0, 0, 0, 0, 1}},
    };
    for (const auto& z : zeilen) EXPECT_EQ(z.ist, z.soll) << z.name;
    // The merchant cargo room is what the start fleet carries.
    int32_t laderaum = 0;
    for (Schiffstyp t : Alle<Schiffstyp>()) laderaum += Laderaum(t) * s.Schiffe[t];
    EXPECT_EQ(laderaum, s.Handelsschiffskapazität);
    // The labour pool is what the start workers are worth.
    int32_t kräfte = 0;
    for (Ausbildungsstufe a : Alle<Ausbildungsstufe>()) kräfte += Arbeitskräfte(a) * s.Arbeiter[a];
    EXPECT_EQ(kräfte, s.VerfügbareArbeitskräfte);
}

TEST(Startwerte, NeuesSpielNachEinemGespieltenZeigtGenauDieStartwerte) {
    const Spielzustand vorher = Bespielt();
    Spielzustand nachher = NeuesSpiel(vorher);
    Spielzustand erwartet = NeuesSpiel(Spielzustand{});
    Unverändert(erwartet, vorher);
    EXPECT_TRUE(nachher == erwartet);

    // The values a player would notice, named once more.
    EXPECT_EQ(Werte(nachher.Anleihen), std::vector<int64_t>(5, 0));
    EXPECT_EQ(Werte(nachher.AngegriffenMilitär), std::vector<int64_t>(5, 0));
    EXPECT_EQ(Werte(nachher.Transport), std::vector<int64_t>(12, 0));
    EXPECT_EQ(nachher.TransportLimit[Abbaugebiet::Wald], 0) << "limits the table does not name are 0";
    EXPECT_EQ(nachher.KampfverlaufMilitär[0][1], 0);
    EXPECT_EQ(nachher.Kursverlauf[Firma::Erste][25], 0);
    EXPECT_EQ(nachher.Firmennamen[3], "Alte Firma") << "only the main menu draws new names";
    EXPECT_EQ(nachher.Kartenfelder[3][4], 10301) << "the map choice replaces the map";
    EXPECT_EQ(nachher.Übersichtsfarbe[0], Standardfarbe(0));
}

TEST(Startwerte, ErsteKurseInFirmenfolgeAusFünfZiehungen) {
    plattform::ZufallSkript zufall{0.0, 0.9999999999, 0.5, 0.25, 0.1, 0.7};
    Spielzustand s = Bespielt();
    Laufzeit l;
    NeuesSpielStartwerte(s, l, zufall);
    EXPECT_EQ(zufall.Gezogen(), 5) << "one draw per company, nothing else draws";
    const int16_t erwartet[] = {11, 240, 126, 68, 34};
    for (Firma k : Alle<Firma>()) {
        EXPECT_EQ(s.Kursverlauf[k][1], erwartet[Nr(k) - 1]) << Nr(k);
        for (int i = 2; i <= 25; ++i) EXPECT_EQ(s.Kursverlauf[k][i], 0) << Nr(k) << "/" << i;
    }
}

TEST(Startwerte, NeuesSpielSetztZweiLaufzeitflags) {
    Laufzeit l;
    l.Rundenabschluss = l.NeuWeiter = l.LadenLäuft = 1;
    l.Auflösungskennung = "G3";
    l.Plattform = 2;
    l.Rückkehrstatus = 0;
    Laufzeit erwartet = l;
    erwartet.Warenbilder = 1;
    erwartet.Rückkehrstatus = 2;
    Spielzustand s;
    plattform::Uhrzufall zufall(7);
    NeuesSpielStartwerte(s, l, zufall);
    EXPECT_TRUE(l == erwartet);
}

TEST(Standardfarben, RotImUnterstenByte) {
    Spielzustand s = Bespielt();
    const Spielzustand vorher = s;
    StandardfarbenSetzen(s);
    EXPECT_EQ(s.Übersichtsfarbe[0], 0x000D980D) << "Land 13, 152, 13";
    EXPECT_EQ(s.Übersichtsfarbe[1], 0x00A81212) << "Wasser 18, 18, 168";
    EXPECT_EQ(s.Übersichtsfarbe[28], 0x0074F1E4) << "Wüste 228, 241, 116";
    EXPECT_EQ(s.Übersichtsfarbe[41], 0x00615F80) << "Hauptstadt 128, 95, 97";
    for (int k = 0; k <= 41; ++k) EXPECT_EQ(s.Übersichtsfarbe[k], Standardfarbe(k));
    EXPECT_THROW(Standardfarbe(42), std::out_of_range);

    // Nothing else changes.
    Spielzustand ohneFarben = s;
    ohneFarben.Übersichtsfarbe = vorher.Übersichtsfarbe;
    EXPECT_TRUE(ohneFarben == vorher);
}
