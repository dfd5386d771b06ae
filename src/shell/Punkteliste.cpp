#include "shell/Punkteliste.h"

#include "platform/Programmordner.h"
#include "savegame/Code.h"
#include "services/Zeilenschreiber.h"
#include "shell/Startdateien.h"

#include <cstdint>
#include <optional>

namespace {

// What the decoder says of a line it cannot read.
constexpr const char* Unlesbar =
    "Fehler beim dekodieren: Ungültige Zeichenfolge oder falsche Decodierungszahl!";

// The score in front of ": ", or nothing for a line without one.
std::optional<int64_t> Punktzahl(const std::string& zeile) {
    size_t i = 0;
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    const bool negativ = i < zeile.size() && zeile[i] == '-';
    if (negativ) ++i;
    int64_t wert = 0;
    size_t ziffern = 0;
    for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i, ++ziffern) {
        if (ziffern >= 18) return std::nullopt;
        wert = wert * 10 + (zeile[i] - '0');
    }
    if (ziffern == 0 || (i < zeile.size() && zeile[i] != ':')) return std::nullopt;
    return negativ ? -wert : wert;
}

struct Schlüssel {
    std::optional<int64_t> Zahl;
    std::string Text; // the first six characters, for lines without a score
};

bool Größer(const Schlüssel& a, const Schlüssel& b) {
    if (a.Zahl && b.Zahl) return *a.Zahl > *b.Zahl;
    if (!a.Zahl && !b.Zahl) return a.Text > b.Text;
    return !a.Zahl;
}

} // namespace

std::vector<std::string> PunktelisteOrdnen(const std::vector<std::string>& zeilen) {
    const size_t n = zeilen.size();
    std::vector<Schlüssel> schlüssel;
    for (const auto& z : zeilen) schlüssel.push_back({Punktzahl(z), z.substr(0, 6)});
    std::vector<bool> gelistet(n, false);
    std::vector<std::string> liste;

    auto auswählen = [&](size_t kandidat) {
        for (size_t m = 0; m < n; ++m)
            if (!gelistet[m] && Größer(schlüssel[m], schlüssel[kandidat])) kandidat = m;
        gelistet[kandidat] = true;
        liste.push_back(zeilen[kandidat]);
    };

    if (n == 0) return liste;
    auswählen(0);
    while (liste.size() < n)
        for (size_t j = 0; j < n; ++j)
            if (!gelistet[j]) auswählen(j);
    return liste;
}

std::vector<std::string> PunktelisteLesen() {
    auto zeilen = plattform::ZeilenLesen(Pfad("punkte.lst"));
    if (!zeilen) return {};
    std::vector<std::string> klar;
    for (const auto& z : *zeilen) {
        if (z.empty()) continue;
        // A damaged line can also decode to nothing; no score line is empty.
        std::string text = code().Decodieren(z, Codierungszahl);
        klar.push_back(text.empty() ? Unlesbar : std::move(text));
    }
    return PunktelisteOrdnen(klar);
}

void PunktezeileAnhängen(const std::string& klartext) {
    auto datei = AusgabedateiÖffnen(Pfad("punkte.lst"), plattform::Modus::Append);
    if (!datei) return;
    ZeileSchreiben(*datei, code().Codieren(klartext, Codierungszahl));
    datei->Schließen();
}
