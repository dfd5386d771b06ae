#include "main/Meldungslog.h"

#include "platform/Programmordner.h"
#include "services/Listendateien.h"
#include "services/Meldungen.h"
#include "services/Zeilenschreiber.h"

Meldungsverlauf MeldungsverlaufLesen() {
    Meldungsverlauf v;
    // A log that is not there reads as an empty one.
    auto zeilen =
        plattform::ZeilenLesen(plattform::Datei(Meldungsdatei)).value_or(std::vector<std::string>{});
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0) v.Text += '\n';
        v.Text += zeilen[i];
    }
    if (zeilen.size() > size_t(Meldungsverlauf::Höchstzahl)) {
        v.Anzahl = Meldungsverlauf::Höchstzahl + 1;
        return v;
    }
    v.Anzahl = int32_t(zeilen.size());
    v.Zeilen = std::move(zeilen);
    return v;
}

void MeldungslogLeeren() {
    if (auto log = ListeÖffnen(Meldungsdatei, plattform::Modus::Output)) log->Schließen();
}

std::vector<std::string> MeldungsverlaufDrucktext(bool sortiert, const std::vector<std::string>& zeilen,
                                                  std::string_view datum) {
    std::vector<std::string> text = {
        "",
        "",
        "Bisherige Meldungen (Tarvo):",
        std::string("[") + (sortiert ? "Alphabetisch Sortiert" : "Sortiert nach Erscheinen") + "; vom " +
            std::string(datum) + "]",
        "",
    };
    text.insert(text.end(), zeilen.begin(), zeilen.end());
    return text;
}
