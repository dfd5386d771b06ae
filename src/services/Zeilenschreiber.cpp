#include "services/Zeilenschreiber.h"

#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "platform/Zeitweise.h"
#include "services/Arbeitsdateien.h"

#include <string>

namespace {

bool dialogOffen = false;

const std::string& Schreibfehlertext() {
    static const std::string text =
        std::string("!!! Es ist ein Fehler beim Schreiben in eine Datei aufgetreten !!!") + "\n\n" +
        "Der Grund für diesen Fehler ist meistens eine volle Festplatte." + "\n" +
        "Versuchen Sie beispielsweise über den Explorer (wurde geladen) einige Dateien zu löschen, oder "
        "leeren Sie den Papierkorb. Klicken Sie erst dann auf Wiederholen." +
        "\n" + "Klicken Sie auf Abbrechen, um das Spiel sofort zu beenden.";
    return text;
}

} // namespace

bool SchreibfehlerdialogOffen() {
    return dialogOffen;
}

bool SchreibfehlerBehandeln() {
    if (dialogOffen) return false;
    // Set for as long as the dialog runs, also when the program end leaves it by an exception.
    plattform::Zeitweise sperre(dialogOffen, true);
    plattform::host().DateimanagerStarten(plattform::Programmordner().string());
    const plattform::Antwort antwort =
        plattform::host().Meldung(Schreibfehlertext(), plattform::Knöpfe::WiederholenAbbrechen,
                                  plattform::Symbol::Keins, "Fehler beim Schreiben in Datei!");
    if (antwort != plattform::Antwort::Wiederholen) {
        plattform::AlleDateienSchließen();
        ArbeitsdateienLöschen();
        plattform::host().Beenden(0);
    }
    return true;
}

namespace {

bool Schreiben(plattform::Ausgabedatei& datei, const std::string& bytes) {
    // While the dialog waits, a write from a timer would land before the line being retried.
    if (dialogOffen) return false;
    while (!datei.Schreiben(bytes))
        if (!SchreibfehlerBehandeln()) return false;
    return true;
}

} // namespace

bool ZeileSchreiben(plattform::Ausgabedatei& datei, std::string_view Wert) {
    std::string zeile(Wert);
    zeile += "\r\n";
    return Schreiben(datei, zeile);
}

bool ZeilenSchreiben(plattform::Ausgabedatei& datei, const std::vector<std::string>& Werte) {
    std::string zeilen;
    for (const std::string& wert : Werte) (zeilen += wert) += "\r\n";
    return zeilen.empty() || Schreiben(datei, zeilen);
}
