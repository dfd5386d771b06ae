#include "shell/Firmenliste.h"

#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"
#include "shell/Startdateien.h"
#include "state/Spielzustand.h"

#include <set>

Firmenprüfung FirmenlistePrüfen(const std::vector<std::string>& zeilen) {
    if (zeilen.empty()) return {std::nullopt, "Die Datei ist leer."};
    const int16_t n = plattform::Auf16(plattform::Runden(plattform::Val(zeilen[0])));
    if (n < 1) return {std::nullopt, "Die erste Zeile gibt keine Anzahl von Namen an."};
    Firmenliste liste;
    const size_t vorhanden = zeilen.size() - 1;
    liste.Namen.assign(zeilen.begin() + 1, zeilen.begin() + 1 + std::min<size_t>(n, vorhanden));
    const std::set<std::string> verschieden(liste.Namen.begin(), liste.Namen.end());
    if (verschieden.size() < 5)
        return {std::nullopt, "Sie enthält nur " + std::to_string(verschieden.size()) +
                                  " verschiedene Firmennamen, es werden mindestens fünf benötigt."};
    return {std::move(liste), {}};
}

Firmenprüfung FirmenlisteLesen() {
    auto zeilen = plattform::ZeilenLesen(Pfad("firmen.lst"));
    if (!zeilen) return {std::nullopt, "Die Datei kann nicht gelesen werden."};
    return FirmenlistePrüfen(*zeilen);
}

std::string FirmenlisteFehlerText(const std::filesystem::path& datei, const std::string& grund) {
    return "Die Datei " + datei.string() + " ist fehlerhaft: " + grund +
           " Tarvo braucht für die fünf Aktiengesellschaften fünf verschiedene Namen und kann ohne sie nicht "
           "gestartet werden.";
}

void FirmennamenZiehen(Spielzustand& s, const Firmenliste& liste, plattform::Zufall& zufall) {
    const int32_t n = static_cast<int32_t>(liste.Namen.size());
    for (int i = 1; i <= 5; ++i) {
        bool doppelt;
        do {
            s.Firmennamen[i] = liste.Namen[static_cast<size_t>(zufall.Ziehen(n, 1) - 1)];
            doppelt = false;
            for (int j = 1; j < i && !doppelt; ++j) doppelt = s.Firmennamen[j] == s.Firmennamen[i];
        } while (doppelt);
    }
}
