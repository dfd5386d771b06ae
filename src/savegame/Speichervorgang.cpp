#include "savegame/Speichervorgang.h"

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

} // namespace

std::string NichtGespeichertText(const std::string& pfad) {
    return "Der Spielstand konnte nicht gespeichert werden: " + pfad;
}

void SpielSpeichernAusführen(Meldungen& ListLauf) {
    const std::filesystem::path pfad = Zieldatei();
    if (pfad.empty()) return;
    WarteschlangeProtokollieren(ListLauf);
    const std::string text = SpielstandText(spiel(), ArbeitslistenLesen(), code());
    for (;;) {
        auto ziel = SpeicherzielFür(pfad);
        // A file that cannot be created is no full disk: the game goes on, also in the turn end.
        if (!ziel->Öffnen()) {
            plattform::host().Meldung(NichtGespeichertText(pfad.string()), plattform::Knöpfe::OK,
                                      plattform::Symbol::Ausruf, "Spiel speichern");
            return;
        }
        if (ziel->Schreiben(text) && ziel->Festschreiben()) return;
        // Before the dialog: its Cancel ends the program without running a destructor.
        ziel->Verwerfen();
        if (!SchreibfehlerBehandeln()) return;
    }
}
