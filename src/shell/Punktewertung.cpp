#include "shell/Punktewertung.h"

#include "platform/Zahlen.h"
#include "state/Spielzustand.h"

#include <stdexcept>

namespace {

using E = Einheitentyp;
using S = Schiffstyp;

// Weights of the land units; the Pioniere family counts nothing.
int32_t Gewicht(E t) {
    switch (t) {
    case E::Plänkler:
        return 33;
    case E::Scharfschützen:
        return 52;
    case E::Elitetruppen:
        return 72;
    case E::Infanterie:
        return 44;
    case E::SchützenInfanterie:
        return 65;
    case E::InfanterieVerbessert:
        return 91;
    case E::Grenadiere:
        return 50;
    case E::GardeInfanterie:
        return 71;
    case E::MGSchützen:
        return 99;
    case E::Pioniere:
    case E::Gefechtspioniere:
    case E::Saboteure:
        return 0;
    case E::Husaren:
        return 38;
    case E::Aufklärer:
        return 51;
    case E::MechanischeInfanterie:
        return 97;
    case E::Kürassiere:
        return 60;
    case E::Karabinerkavalerie:
        return 79;
    case E::Panzertruppen:
        return 168;
    case E::LeichteArtillerie:
        return 53;
    case E::Feldartillerie:
        return 81;
    case E::MechanischeArtillerie:
        return 113;
    case E::Artillerie:
        return 73;
    case E::Belagerungsartillerie:
        return 121;
    case E::Eisenbahngeschütze:
        return 187;
    }
    return 0;
}

// Weights of the warships; merchant ships count in their cargo room instead.
int32_t Gewicht(S t) {
    switch (t) {
    case S::Fregatten:
        return 43;
    case S::Linienschiffe:
        return 73;
    case S::GepanzerteSchiffe:
        return 146;
    case S::Kaperschiffe:
        return 70;
    case S::StarkGepanzerteSchiffe:
        return 176;
    case S::Panzerkreuzer:
        return 144;
    case S::Schlachtkreuzer:
        return 199;
    case S::Schlachtschiffe:
        return 233;
    default:
        return 0;
    }
}

const Kategorie kategorien[Kategorien] = {
    {24, "Wertung des vorhandenen Geldes", "Punkte durch Geld                   : "},
    {25, "Wertung der verstrichenen Runden", "Punkte durch Runden                 : "},
    {26, "Wertung der vorhandenen Arbeitskräften", "Punkte durch Arbeitskräfte          : "},
    {27, "Wertung der auswärts produzierenden Arbeitskräften", "Punkte durch Arbeiter               : "},
    {28, "Wertung des Ausbaus der Industrie", "Punkte durch Industrie              : "},
    {29, "Wertung der sich momentan im Lagerhaus befindlichen Waren",
     "Punkte durch Waren                  : "},
    {30, "Wertung der vorhandenen Militär-Einheiten", "Punkte durch Militär                : "},
    {31, "Wertung der vorhandenen Kriegsschiffe", "Punkte durch Schiffe                : "},
    {32, "Wertung der Handelskapazität", "Punkte durch Handelsschiffskapazität: "},
    {33, "Wertung der Transportkapazität (Anzahl der Waggons)", "Punkte durch Transportkapazität     : "},
};

} // namespace

Kategoriepunkte PunkteBerechnen(const Spielzustand& s) {
    // Worked out in 64 bits and stored in 32, so that a huge army cannot wrap into a negative score.
    int64_t p[Kategorien + 1] = {};
    p[1] = plattform::Div(s.Geld, 1000);
    p[2] = std::max<int64_t>(0, (272 - int64_t{s.Runde}) * 10);
    using A = Ausbildungsstufe;
    p[3] = (int64_t{s.Arbeiter[A::UngelernteArbeiter]} + 2 * int64_t{s.Arbeiter[A::Facharbeiter]} +
            4 * int64_t{s.Arbeiter[A::Meister]}) *
           50;
    for (Arbeitergruppe g : Alle<Arbeitergruppe>())
        if (g != Arbeitergruppe::BergmännerGold) p[4] += 50 * int64_t{s.Rohstoffarbeiter[g]};
    for (int f = Nr(Fabrik::Sägewerk); f <= Nr(Fabrik::Ölraffinerie); ++f)
        p[5] += 50 * int64_t{s.Kapazität[f]};
    for (int w = Nr(Ware::Baumwolle); w <= Nr(Ware::Kraftstoff); ++w) p[6] += s.Lagerbestand[w];
    for (E t : Alle<E>()) p[7] += int64_t{s.Einheiten[t]} * Gewicht(t);
    for (S t : Alle<S>())
        if (IstKriegsschiff(t)) p[8] += int64_t{s.Schiffe[t]} * Gewicht(t);
    p[9] = int64_t{s.Handelsschiffskapazität} * 10;
    p[10] = int64_t{s.Lagerbestand[Ware::Waggons]} * 10;

    Kategoriepunkte punkte{};
    for (int k = 1; k <= Kategorien; ++k) punkte[k] = plattform::Auf32(p[k]);
    return punkte;
}

int64_t Gesamtpunkte(const Kategoriepunkte& p) {
    int64_t summe = 0;
    for (int k = 1; k <= Kategorien; ++k) summe += p[k];
    return summe;
}

const Kategorie& KategorieVon(int k) {
    if (k < 1 || k > Kategorien) throw std::out_of_range("Keine Kategorie");
    return kategorien[k - 1];
}

std::optional<Hochzählung::Anzeige> Hochzählung::Schritt() {
    if (Fertig()) return std::nullopt;
    ++Zählerstand;
    const int k = AktuelleKategorie;
    const int32_t ziel = punkte_[k];
    // A category without points, or with negative ones, is shown at once: counting up would
    // never reach a negative value.
    const int32_t wert = ziel <= 0 ? ziel : Zählerstand;
    if (ziel <= 0 || Zählerstand == ziel) {
        ++AktuelleKategorie;
        Zählerstand = 0;
    }
    return Anzeige{k, wert};
}

void Hochzählung::Zurücksetzen() {
    AktuelleKategorie = 1;
    Zählerstand = 0;
}

std::vector<std::string> PunktewertungDrucktext(const Kategoriepunkte& p, const std::string& datum) {
    std::vector<std::string> z = {"", "", "Punktewertung (Tarvo):", "[Vom " + datum + "]", ""};
    for (int k = 1; k <= Kategorien; ++k) z.push_back(KategorieVon(k).Drucktext + plattform::Text(p[k]));
    z.push_back("");
    z.push_back("Gesamte Punkte                      : " + plattform::Text(Gesamtpunkte(p)));
    return z;
}

std::string Punktezeile(int64_t summe, const std::string& name, bool bonus) {
    std::string zahl = plattform::Text(summe);
    if (zahl.size() < 6) zahl.insert(0, 6 - zahl.size(), ' ');
    return zahl + ": " + name + (bonus ? " (Bonus)" : "");
}

std::string PunktemeldungText(int64_t summe) {
    return "Sie haben" + plattform::Str(summe) + " Punkte erreicht!";
}
