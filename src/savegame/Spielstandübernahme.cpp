#include "savegame/Spielstandübernahme.h"

#include "platform/Programmordner.h"
#include "platform/Zeilen.h"
#include "savegame/Spielstandformat.h"
#include "services/Arbeitsdateien.h"
#include "services/Listendateien.h"
#include "services/Meldungen.h"
#include "services/Zeilenschreiber.h"
#include "state/Laufzeit.h"

static_assert(Arbeitsdateien[Meldungsblock] == Meldungsdatei);

Arbeitslisten ArbeitslistenLesen(const std::vector<std::string>& Meldungsnachtrag) {
    Arbeitslisten listen;
    for (size_t i = 0; i < Arbeitsdateien.size(); ++i) {
        std::string text = plattform::DateiLesen(plattform::Datei(Arbeitsdateien[i])).value_or(std::string{});
        // Split as the log will read after the append, also where its last line has no end yet.
        if (i == Meldungsblock)
            for (const std::string& zeile : Meldungsnachtrag) (text += zeile) += "\r\n";
        const auto zeilen = plattform::ZeilenTeilen(text);
        listen[i].reserve(zeilen.size());
        for (std::string_view zeile : zeilen) listen[i].emplace_back(zeile);
    }
    return listen;
}

void ArbeitslistenSchreiben(const Arbeitslisten& listen) {
    for (size_t i = 0; i < Arbeitsdateien.size(); ++i) {
        auto datei = ListeÖffnen(Arbeitsdateien[i], plattform::Modus::Output);
        if (!datei) continue;
        ZeilenSchreiben(*datei, listen[i]);
        datei->Schließen();
    }
}

void SpielstandÜbernehmen(Spielstandinhalt stand, Spielzustand& s, Laufzeit& l) {
    UngespeichertesBehalten(stand.Zustand, s);
    s = std::move(stand.Zustand);
    l.Spielstandversion = std::move(stand.Version);
    ArbeitslistenSchreiben(stand.Listen);
}
