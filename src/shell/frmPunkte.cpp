#include "shell/frmPunkte.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "shell/Punkteliste.h"

frmPunkte::frmPunkte() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Punkte");
    FlächeTwips(8055, 5415);
    forms::Beschriftung(Fläche(), "Erreichte Punkte:", 240, 120, 3000, 255);
    Liste = new QListWidget(Fläche());
    Liste->setFont(forms::Schrift("Courier New", 12));
    forms::Platzieren(Liste, 240, 420, 7575, 4095);
    // A long line (the decoder's error text, a long name) wraps instead of hiding behind a scroll bar.
    Liste->setWordWrap(true);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdOK = forms::Farbknopf(Fläche(), "OK", 3060, 4740, 1935, 435);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void frmPunkte::Form_Load() {
    // Always the background picture, whatever the game's background setting.
    Hintergrundbild(forms::Containerbild(36));
    for (const auto& zeile : PunktelisteLesen()) Liste->addItem(QString::fromStdString(zeile));
    forms::Zentrieren(*this);
}

void frmPunkte::cmdOK_Click() {
    forms::Unload(*this);
}
