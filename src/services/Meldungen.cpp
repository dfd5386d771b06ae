#include "services/Meldungen.h"

#include "platform/Zahlen.h"
#include "services/Listendateien.h"
#include "services/Zeilenschreiber.h"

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

void WarteschlangeProtokollieren(Meldungen& ListLauf) {
    if (ListLauf.Leer()) return;
    auto log = ListeÖffnen(Meldungsdatei, plattform::Modus::Append);
    if (!log) return;
    // The queue stays whole while the write-error dialog of another write is open.
    if (ZeilenSchreiben(*log, ListLauf.Alle())) ListLauf.Leeren();
    log->Schließen();
}
