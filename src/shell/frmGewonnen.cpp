#include "shell/frmGewonnen.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "state/Laufzeit.h"

frmGewonnen::frmGewonnen()
    : Endfenster("Gewonnen!", "Gewonnen",
                 {"Der Feind besitzt keine Militär - Einheiten und Kriegsschiffe mehr!",
                  "Damit haben Sie gewonnen!"},
                 1080) {
    lblGlückwunsch = forms::Beschriftung(Fläche(), "Herzlichen Glückwunsch!", 240, 240, Breite - 480, 675);
    lblGlückwunsch->setFont(forms::Schrift("Arial", 24, true));
    lblGlückwunsch->setAlignment(Qt::AlignCenter);
    cmdSpeichern = forms::Farbknopf(Fläche(), "Speichern", Breite / 2 - 2070, KnopfTop(), 1950, 435);
    forms::Platzieren(cmdZumHauptmenü, Breite / 2 + 120, KnopfTop(), 1950, 435);
    QObject::connect(cmdSpeichern, &QPushButton::clicked, [this] { cmdSpeichern_Click(); });
}

void frmGewonnen::cmdSpeichern_Click() {
    laufzeit().GewonnenSpeichern = 1;
    forms::Unload(*this);
}
