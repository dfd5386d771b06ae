#include "services/Listendateien.h"

#include "platform/Programmordner.h"
#include "services/Zeilenschreiber.h"

std::unique_ptr<plattform::Ausgabedatei> ListeÖffnen(std::string_view name, plattform::Modus modus) {
    for (;;) {
        if (auto datei = plattform::Ausgabedatei::Öffnen(plattform::Datei(name), modus)) return datei;
        if (!SchreibfehlerBehandeln()) return nullptr;
    }
}

void ZeilenAnhängen(std::string_view name, const std::vector<std::string>& zeilen) {
    auto datei = ListeÖffnen(name, plattform::Modus::Append);
    if (!datei) return;
    ZeilenSchreiben(*datei, zeilen);
    datei->Schließen();
}
