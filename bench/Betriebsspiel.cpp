#include "Betriebsspiel.h"

#include "platform/Programmordner.h"

#include <stdexcept>

namespace {

const Kartenkatalog& Katalog() {
    static const auto katalog = KatalogLesen(GebauterProgrammordner() / "karten.lst");
    if (!katalog) throw std::runtime_error("karten.lst missing: build the target katalogdaten");
    return *katalog;
}

// The number of the largest playable map.
int GrößteKarte(const Kartenkatalog& katalog) {
    int beste = 0;
    int64_t felder = 0;
    for (int n = 1; n <= katalog.KartenZählen(); ++n) {
        const Kartenprüfung p = katalog.KarteNachNummer(n);
        if (!p || !MarkenVon(*p.Gelesen).Spielbar()) continue;
        const int64_t f = int64_t{p.Gelesen->Breite} * p.Gelesen->Höhe;
        if (f > felder) {
            felder = f;
            beste = n;
        }
    }
    if (beste == 0) throw std::runtime_error("no playable map in karten.lst");
    return beste;
}

} // namespace

void Betriebsspiel::Daueraufträge() {
    s.Geld = 1'500'000'000; // enough to pay the growing army for 200 turns
    for (Fabrikprodukt p : Alle<Fabrikprodukt>()) s.Fabrikproduktion[p] = 2;
    for (Fertigware f : Alle<Fertigware>()) {
        s.FKauf[f] = 3;
        s.FVerkauf[f] = 2;
    }
    for (Rohware n : Alle<Rohware>()) {
        s.NKauf[n] = 3;
        s.NVerkauf[n] = 2;
    }
    for (Arbeitergruppe g : Alle<Arbeitergruppe>()) s.Rohstoffarbeiter[g] += 4;
    for (Transportgut g : Alle<Transportgut>()) s.Transport[g] = 3;
}

void Betriebsspiel::Rundenaufträge() {
    for (int familie = 0; familie < 8; ++familie) s.Einheitenausbildung[EinheitVon(familie, 0)] = 1;
    s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 2;
    s.Rohstoffarbeiterausbildung[Arbeitergruppe::Förster] = 1;
    s.Schiffbau[Schiffstyp::Fregatten] = 1;
    s.Schiffbau[Schiffstyp::Frachter] = 1;
    s.Erweiterung[Fabrik::Stahlwerk] = 1;
    s.Anleihen[1 + s.Runde % 5] += 10000;
}

Betriebsspiel::Betriebsspiel() : Partie(2024) {
    karte_ = GrößteKarte(Katalog());
    Beginnen();
}

Betriebsspiel::~Betriebsspiel() = default;

void Betriebsspiel::Beginnen() {
    if (!Partie::Beginnen(Katalog(), karte_)) throw std::runtime_error("the largest map does not read");
    for (const char* name :
         {"handel.lst", "kurse1.lst", "kurse2.lst", "kurse3.lst", "kurse4.lst", "kurse5.lst"})
        plattform::Löschen(plattform::Datei(name));
}
