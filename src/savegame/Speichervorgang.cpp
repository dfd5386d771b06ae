#include "savegame/Speichervorgang.h"

#include "platform/Dateifehler.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "savegame/Code.h"
#include "savegame/Speicherziel.h"
#include "savegame/Spielstandschreiber.h"
#include "savegame/Spielstandübernahme.h"
#include "services/Meldungen.h"
#include "services/Zeilenschreiber.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <filesystem>

namespace {

std::filesystem::path Zieldatei() {
    if (laufzeit().AutoSpeichernLäuft != 0) return plattform::Datei(Autospeicherdatei);
    std::filesystem::path pfad =
        plattform::host().SpeichernDialog(plattform::Programmordner().string(), Spielstandfilter);
    if (!pfad.empty() && !pfad.has_extension()) pfad += ".sav";
    return pfad;
}

// A refusal is no full disk: the game goes on, also in the turn end, and nothing has changed.
void NichtGespeichert(const std::filesystem::path& pfad, int fehlernummer) {
    plattform::host().Meldung(NichtGespeichertText(pfad.string(), fehlernummer), plattform::Knöpfe::OK,
                              plattform::Symbol::Ausruf, "Spiel speichern");
}

} // namespace

std::string NichtGespeichertText(const std::string& pfad, int fehlernummer) {
    const std::string grund = plattform::Dateifehlergrund(pfad, fehlernummer);
    return "Der Spielstand konnte nicht gespeichert werden: " + pfad + (grund.empty() ? "" : "\n\n" + grund);
}

void SpielSpeichernAusführen(Meldungen& ListLauf) {
    const std::filesystem::path pfad = Zieldatei();
    if (pfad.empty()) return;
    // The system would refuse such a name only when the finished file is put in place.
    if (const int fehler = plattform::Namenslänge(pfad)) return NichtGespeichert(pfad, fehler);
    // The queued lines stand in the file's log at once and go into meldung.lst only once the file is
    // in place, so that a refused save leaves the queue and the log as they were.
    const std::vector<std::string> wartend = ListLauf.Alle();
    const std::string text = SpielstandText(spiel(), ArbeitslistenLesen(wartend), code());
    for (;;) {
        auto ziel = SpeicherzielFür(pfad);
        if (!ziel->Öffnen()) return NichtGespeichert(pfad, ziel->Fehlernummer());
        const bool geschrieben = ziel->Schreiben(text);
        if (geschrieben && ziel->Festschreiben())
            return WarteschlangeProtokollieren(ListLauf, wartend.size());
        // Before any box: the write-error dialog's Cancel ends the program without running a destructor.
        ziel->Verwerfen();
        // The system has the last word on the name: what freeing space cannot cure is refused.
        const int fehler = geschrieben ? ziel->Fehlernummer() : 0;
        if (fehler != 0 && !plattform::Wiederholbar(fehler)) return NichtGespeichert(pfad, fehler);
        if (!SchreibfehlerBehandeln()) return;
    }
}
