#include "military/Schlacht.h"

#include "platform/Zufall.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "state/Bezeichnungen.h"

#include <algorithm>

namespace {

bool IstPartei(int p) {
    return p >= ParteiSpieler && p <= Nr(Feind::Braun);
}

} // namespace

bool PaarKannKämpfen(const Spielzustand& s, int erste, int zweite) {
    if (!IstPartei(erste) || !IstPartei(zweite) || erste == zweite) return false;
    for (int p : {erste, zweite})
        if (p != ParteiSpieler && s.FeindAktiv[p] != 1) return false;
    return true;
}

void SchlachtZählen(Reihe<Rundenzähler, 0, 5>& verlauf, int erste, int zweite) {
    Dazu(verlauf[ParteiSpieler][1], 1);
    const int feind = erste != ParteiSpieler ? erste : zweite;
    Dazu(verlauf[feind][1], 1);
}

bool AngreiferGewinntGleichstand(plattform::Zufall& zufall) {
    return zufall.Ziehen(2, 1) == 2;
}

std::vector<int64_t> Siegerverluste(int64_t budget, const std::vector<int64_t>& gebracht,
                                    const std::vector<int64_t>& kampfkraft, plattform::Zufall& zufall) {
    const int n = static_cast<int>(gebracht.size());
    std::vector<int64_t> verlust(gebracht.size(), 0);
    for (;;) {
        const int k = zufall.Ziehen(n, 0);
        verlust[k] = budget / kampfkraft[k];
        if (verlust[k] == 0) break;
        verlust[k] = std::min(verlust[k], gebracht[k]);
        budget -= verlust[k] * kampfkraft[k];
    }
    return verlust;
}

std::string Ausgangstext(bool angreiferGewonnen) {
    return angreiferGewonnen ? "gewonnen!" : "verloren!";
}

std::string Seitenname(int partei, std::string_view wort) {
    if (partei == ParteiSpieler) return "Ihre " + std::string(wort);
    return std::string(wort) + " des Feindes (" + Farbwort(partei) + ")";
}

std::string Farbwort(int feind) {
    return std::string(Feindfarbe(static_cast<Feind>(feind)));
}

void VerlustzeileMelden(Meldungen& ListLauf, int partei, std::string_view wort, int64_t anzahl) {
    const std::string text = std::string(wort) + "-Verlust:";
    ListLauf.Dazu(partei == ParteiSpieler ? "Eigene: " + text : "Feind (" + Farbwort(partei) + "): " + text,
                  anzahl);
}

std::string Verweigerung(int partei, std::string_view wort) {
    if (partei == ParteiSpieler) return "Keine eigenen " + std::string(wort) + " mehr";
    return "Keine feindlichen (" + Farbwort(partei) + ") " + std::string(wort) + " mehr";
}
