// The help viewer's window offscreen on any topic file: it opens, shows every topic it lists under
// that topic's name, follows a search and goes back without failing.

#include "Hilfefenster.h"
#include "Fuzzhilfe.h"
#include "Themenwahl.h"

#include <QListWidget>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    QtStarten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t größe) {
    const std::string_view text = Eingabe(daten, größe);
    const auto datei = Schreiben("fenster.dox", text);
    const std::string erstesWort(text.substr(0, std::min<size_t>(text.find_first_of(" \r\n"), 12)));
    Hilfefenster fenster(datei, erstesWort, datei);
    const std::vector<plattform::Hilfethema> themen = plattform::HilfedateiLesen(datei);
    for (size_t k = 0; k < themen.size() && k < 8; ++k) {
        fenster.ThemaZeigen(themen[k].Name);
        const plattform::Hilfethema* t = ThemaFinden(themen, themen[k].Name);
        Prüfen(fenster.Titel() == QString::fromStdString(t->Name).toStdString() && fenster.Hinweis().empty(),
               "das Fenster zeigt ein anderes Thema");
    }
    // Every row of the list opens its topic, as a click of the player would.
    auto* liste = fenster.findChild<QListWidget*>();
    for (int k = 0; liste && k < liste->count() && k < 8; ++k) {
        emit liste->itemClicked(liste->item(k));
        Prüfen(fenster.Hinweis().empty() && fenster.Markiert() == fenster.Liste()[k],
               "eine Zeile der Liste öffnet ihr Thema nicht");
    }
    fenster.Suchen(erstesWort);
    fenster.ThemaZeigen("Index");
    fenster.Zurück();
    fenster.Suchen({});
    return 0;
}
