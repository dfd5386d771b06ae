#include "services/Listendateien.h"

#include "forms/Programmordner.h"
#include "services/Zeilenschreiber.h"

std::unique_ptr<forms::Ausgabedatei> ListeÖffnen(std::string_view name, forms::Modus modus) {
    for (;;) {
        if (auto datei = forms::Ausgabedatei::Öffnen(forms::Datei(name), modus)) return datei;
        if (!SchreibfehlerBehandeln()) return nullptr;
    }
}

void ZeilenAnhängen(std::string_view name, const std::vector<std::string>& zeilen) {
    auto datei = ListeÖffnen(name, forms::Modus::Append);
    if (!datei) return;
    ZeilenSchreiben(*datei, zeilen);
    datei->Schließen();
}
