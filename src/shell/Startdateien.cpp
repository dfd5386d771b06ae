#include "shell/Startdateien.h"

#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "resources/Bildtabelle.h"
#include "services/Arbeitsdateien.h"
#include "services/Zeilenschreiber.h"
#include "state/Feldwert.h"
#include "state/Spielzustand.h"

#include <fstream>

namespace {

bool Lesbar(const std::filesystem::path& datei) {
    std::error_code f;
    if (std::filesystem::is_directory(datei, f)) return false;
    std::ifstream ein(datei, std::ios::binary);
    return ein.is_open();
}

bool Leeren(const std::filesystem::path& datei) {
    auto d = plattform::Ausgabedatei::Öffnen(datei, plattform::Modus::Output);
    if (!d) return false;
    d->Schließen();
    return true;
}

} // namespace

std::filesystem::path Pfad(std::string_view name) {
    return plattform::Datei(name);
}

std::optional<std::filesystem::path> FehlendePflichtdatei() {
    for (std::string_view name : Pflichtdateien) {
        const auto datei = Pfad(name);
        if (!Lesbar(datei)) return datei;
    }
    return std::nullopt;
}

std::string FehlendeDateiText(const std::filesystem::path& datei) {
    return "Die Datei " + datei.string() +
           " konnte nicht gefunden werden. Diese wird zum ausführen von Tarvo benötigt und muss sich im "
           "selben Verzeichnis wie die Tarvo.exe befinden!";
}

std::vector<int32_t> BenötigteBilder() {
    std::vector<int32_t> ids;
    for (const auto& b : Bildtabelle) ids.push_back(b.id);
    for (int32_t w : AlleFeldwerte()) ids.push_back(w);
    return ids;
}

std::string ContainerFehlerText(const std::filesystem::path& datei, const std::string& grund) {
    return "Die Datei " + datei.string() + " ist beschädigt: " + grund +
           " Sie enthält die Bilder von Tarvo, das ohne sie nicht gestartet werden kann. Installieren Sie "
           "Tarvo neu, um die Datei zu ersetzen.";
}

std::optional<std::filesystem::path> ArbeitsdateienLeeren() {
    for (std::string_view name : Arbeitsdateien) {
        const auto datei = Pfad(name);
        if (!Leeren(datei)) return datei;
    }
    return std::nullopt;
}

std::string NichtSchreibbarText(const std::filesystem::path& datei) {
    return "Die Datei " + datei.string() +
           " kann nicht geschrieben werden. Tarvo legt seine Arbeitsdateien im " + "Ordner " +
           datei.parent_path().string() +
           " an und muss dort schreiben dürfen. Prüfen Sie die Rechte des Ordners oder starten Sie Tarvo "
           "aus " +
           "einem Ordner, in dem Sie schreiben dürfen.";
}

std::unique_ptr<plattform::Ausgabedatei> AusgabedateiÖffnen(const std::filesystem::path& datei,
                                                            plattform::Modus modus) {
    for (;;) {
        if (auto d = plattform::Ausgabedatei::Öffnen(datei, modus)) return d;
        if (!SchreibfehlerBehandeln()) return nullptr;
    }
}

void NeuesSpielDateienSchreiben(const Spielzustand& s) {
    for (size_t i = 0; i < 4; ++i)
        if (auto d = AusgabedateiÖffnen(Pfad(Arbeitsdateien[i]), plattform::Modus::Output)) d->Schließen();
    for (Firma k : Alle<Firma>()) {
        auto d = AusgabedateiÖffnen(Pfad("kurse" + std::to_string(Nr(k)) + ".lst"), plattform::Modus::Output);
        if (!d) continue;
        ZeileSchreiben(*d, plattform::Text(s.Kursverlauf[k][1]));
        d->Schließen();
    }
}
