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

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

std::filesystem::path Zieldatei() {
    if (laufzeit().AutoSpeichernLäuft != 0) return plattform::Datei(Autospeicherdatei);
    std::filesystem::path pfad =
        plattform::host().SpeichernDialog(plattform::Programmordner().string(), Spielstandfilter);
    if (!pfad.empty() && !pfad.has_extension()) pfad += ".sav";
    return pfad;
}

// Why a file could not be created, in the player's words.
std::string Grund(int fehlernummer) {
    switch (fehlernummer) {
    case 0:
        return {};
    case EACCES:
    case EPERM:
        return "Sie dürfen in diesen Ordner oder diese Datei nicht schreiben.";
    case EROFS:
        return "Das Laufwerk ist schreibgeschützt.";
    case ENOSPC:
    case EDQUOT:
        return "Auf dem Laufwerk ist kein Platz mehr frei.";
    case ENOENT:
        return "Den Ordner gibt es nicht.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist eine Datei, kein Ordner.";
    case EISDIR:
        return "Unter diesem Namen steht schon ein Ordner.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    case EMFILE:
    case ENFILE:
        return "Es sind zu viele Dateien geöffnet.";
    case EIO:
        return "Das Laufwerk meldet einen Schreibfehler.";
    // Anything rarer in the system's own words, which it gives in English.
    default:
        return "Das System meldet: " + std::string(std::strerror(fehlernummer)) + ".";
    }
}

} // namespace

std::string NichtGespeichertText(const std::string& pfad, int fehlernummer) {
    const std::string grund = Grund(fehlernummer);
    return "Der Spielstand konnte nicht gespeichert werden: " + pfad + (grund.empty() ? "" : "\n\n" + grund);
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
            plattform::host().Meldung(NichtGespeichertText(pfad.string(), ziel->Fehlernummer()),
                                      plattform::Knöpfe::OK, plattform::Symbol::Ausruf, "Spiel speichern");
            return;
        }
        if (ziel->Schreiben(text) && ziel->Festschreiben()) return;
        // Before the dialog: its Cancel ends the program without running a destructor.
        ziel->Verwerfen();
        if (!SchreibfehlerBehandeln()) return;
    }
}
