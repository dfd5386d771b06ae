#include "services/Meldungen.h"

#include "platform/Zahlen.h"
#include "services/Listendateien.h"
#include "services/Zeilenschreiber.h"

#include <algorithm>
#include <cstdint>

void Meldungen::Dazu(std::string zeile) {
    zeilen_.push_back(std::move(zeile));
}

void Meldungen::Dazu(std::string_view text, int64_t zahl) {
    std::string zeile(text);
    zeile += ' ';
    zeile += plattform::Text(zahl);
    zeilen_.push_back(std::move(zeile));
}

std::string Meldungen::Entnehmen() {
    if (zeilen_.empty()) return {};
    std::string zeile = std::move(zeilen_.front());
    zeilen_.pop_front();
    return zeile;
}

Meldungen& meldungen() {
    static Meldungen ListLauf;
    return ListLauf;
}

void WarteschlangeProtokollieren(Meldungen& ListLauf, size_t anzahl) {
    anzahl = std::min(anzahl, ListLauf.Anzahl());
    if (anzahl == 0) return;
    auto log = ListeÖffnen(Meldungsdatei, plattform::Modus::Append);
    if (!log) return;
    std::vector<std::string> zeilen = ListLauf.Alle();
    zeilen.resize(anzahl);
    // The queue stays whole while the write-error dialog of another write is open.
    if (ZeilenSchreiben(*log, zeilen))
        for (size_t i = 0; i < anzahl; ++i) ListLauf.Entnehmen();
    log->Schließen();
}
