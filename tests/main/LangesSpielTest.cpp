// A thousand turn ends on every map of the catalogue, played by a busy but simple player: nothing
// may crash, hang or leave a value out of its range. A game that ends starts again on the same map.

#include "Partie.h"
#include "Testumgebung.h"

#include "platform/Programmordner.h"
#include "state/Feldwert.h"

#include <gtest/gtest.h>
#include <map>

namespace {

struct LangesSpiel : Partie {
    using Partie::Partie;
    int Spiele = 0;

    // Standing orders that are delivered and paid every turn end.
    void Daueraufträge() override {
        s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
        s.NKauf[Rohware::Holz] = 6;
        s.FKauf[Fertigware::Waffen] = 3;
        s.NVerkauf[Rohware::Kohle] = 4;
        s.FVerkauf[Fertigware::Möbel] = 2;
        s.Transport[Transportgut::Kohle] = 3;
        ++Spiele;
    }

    // What a player orders in a turn: recruits, workers, ships, an expansion now and then.
    void Rundenaufträge() override {
        s.Einheitenausbildung[EinheitVon(s.Runde % 8, 0)] = 2;
        s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
        s.Rohstoffarbeiterausbildung[Arbeitergruppe::BergmännerKohle] = s.Runde % 3 == 0 ? 1 : 0;
        if (s.Runde % 5 == 0) s.Schiffbau[Schiffstyp::Linienschiffe] = 1;
        if (s.Runde % 40 == 0) s.Erweiterung[Fabrik::Sägewerk] = 1;
        if (s.Runde % 25 == 0) s.Anleihen[1 + s.Runde % 5] += 5000;
    }
};

void Prüfen(const Spielzustand& s, const std::string& wo) {
    for (Fertigware f : Alle<Fertigware>()) ASSERT_TRUE(s.FPreis[f] >= 800 && s.FPreis[f] <= 1200) << wo;
    for (Rohware n : Alle<Rohware>()) ASSERT_TRUE(s.NPreis[n] >= 400 && s.NPreis[n] <= 600) << wo;
    for (int32_t n : s.Einheiten) ASSERT_GE(n, 0) << wo;
    for (int32_t n : s.Schiffe) ASSERT_GE(n, 0) << wo;
    for (int32_t n : s.Arbeiter) ASSERT_GE(n, 0) << wo;
    for (int32_t n : s.Rohstoffarbeiter) ASSERT_GE(n, 0) << wo;
    for (Ware w : Alle<Ware>()) ASSERT_GE(s.Lagerbestand[w], 0) << wo << " " << Nr(w);
    for (const auto& typ : s.Feindeinheiten)
        for (int32_t n : typ) ASSERT_GE(n, 0) << wo;
    for (const auto& typ : s.Feindschiffe)
        for (int32_t n : typ) ASSERT_GE(n, 0) << wo;
    for (const auto& verlauf : {s.KampfverlaufMilitär, s.KampfverlaufSchiffe})
        for (const Rundenzähler& z : verlauf)
            for (int16_t n : z) ASSERT_GE(n, 0) << wo;
    const int letzte = s.Runde > 25 ? 25 : s.Runde;
    for (Firma k : Alle<Firma>())
        for (int i = 1; i <= letzte; ++i)
            ASSERT_TRUE(s.Kursverlauf[k][i] >= 10 && s.Kursverlauf[k][i] <= 240) << wo << " Kurs " << i;
    ASSERT_TRUE(Nr(s.Spielstatus) >= 0 && Nr(s.Spielstatus) <= 2) << wo;
    ASSERT_TRUE(s.SchlachtFeindMilitär >= -1 && s.SchlachtFeindMilitär <= 5) << wo;
    ASSERT_TRUE(s.SchlachtFeindSchiffe >= -1 && s.SchlachtFeindSchiffe <= 5) << wo;
    ASSERT_TRUE(s.SchlachtGegnerMilitär >= 0 && s.SchlachtGegnerMilitär <= 5) << wo;
    ASSERT_TRUE(s.SchlachtGegnerSchiffe >= 0 && s.SchlachtGegnerSchiffe <= 5) << wo;
    ASSERT_TRUE(s.FeindstärkeMilitär == 75 || s.FeindstärkeMilitär == 100) << wo;
    ASSERT_TRUE(s.AufstandFällig >= 1 && s.AufstandFällig <= 25) << wo;
    ASSERT_LT(s.Geld, 2000000000) << wo;
    for (int32_t x = 1; x <= s.Kartenbreite; ++x)
        for (int32_t y = 1; y <= s.Kartenhöhe; ++y) ASSERT_TRUE(IstFeldwert(s.Kartenfelder[x][y])) << wo;
}

} // namespace

TEST(LangesSpiel, ThousandTurnEndsOnEveryCatalogueMap) {
    const auto katalog = KatalogLesen(GebauterProgrammordner() / "karten.lst");
    ASSERT_TRUE(katalog) << "karten.lst is built by the target katalogdaten";
    int karten = 0;
    for (int nummer = 1; nummer <= katalog->KartenZählen(); ++nummer) {
        const Kartenprüfung prüfung = katalog->KarteNachNummer(nummer);
        if (!prüfung || !MarkenVon(*prüfung.Gelesen).Spielbar()) continue;
        ++karten;
        Testordner ordner;
        LangesSpiel spiel(static_cast<uint64_t>(nummer));
        std::map<std::string, int> ausgänge;
        ASSERT_TRUE(spiel.Beginnen(*katalog, nummer));
        for (int rundenende = 1; rundenende <= 1000; ++rundenende) {
            spiel.Rundenende();
            // The ticker would have shown and logged the lines by the next turn end.
            for (const std::string& zeile : spiel.ListLauf.Alle())
                if (zeile.rfind("Sie haben", 0) == 0 || zeile.find("ausgeschieden") != std::string::npos)
                    ++ausgänge[zeile];
            spiel.ListLauf.Leeren();
            const std::string wo = prüfung.Gelesen->Name + ", Rundenende " + std::to_string(rundenende);
            Prüfen(spiel.s, wo);
            if (HasFatalFailure()) return;
            if (spiel.s.Spielstatus == Spielstand::Vorbei) {
                ASSERT_TRUE(spiel.Beginnen(*katalog, nummer));
            }
        }
        // Every turn end appended one share price for each company.
        EXPECT_GE(plattform::ZeilenLesen(ordner / "kurse1.lst").value_or(std::vector<std::string>{}).size(), 1u);
        RecordProperty(prüfung.Gelesen->Name, spiel.Spiele);
        for (const auto& [zeile, anzahl] : ausgänge)
            RecordProperty(prüfung.Gelesen->Name + ": " + zeile, anzahl);
    }
    EXPECT_GT(karten, 0);
}
