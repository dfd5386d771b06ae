#include "shell/frmMenü.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Titelleiste.h"
#include "platform/Host.h"
#include "platform/Zeitweise.h"
#include "platform/Zufall.h"
#include "shell/Firmenliste.h"
#include "shell/Hauptfensterhaken.h"
#include "shell/Spielladen.h"
#include "shell/Startdateien.h"
#include "shell/frmEnde.h"
#include "shell/frmNeu.h"
#include "shell/frmPunkte.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

frmMenü::frmMenü() : forms::Form(forms::Rahmen::Fest) {
    Caption("Tarvo");
    FlächeTwips(9600, 7200);
    const QFont groß = forms::Schrift("MS Sans Serif", 12, true);
    cmdNeu = forms::Farbknopf(Fläche(), "Neu", 3000, 2160, 3600, 615);
    cmdPunkte = forms::Farbknopf(Fläche(), "Punkte", 3000, 2955, 3600, 615);
    cmdBE = forms::Knopf(Fläche(), "Besondere Ereignisse", 3000, 3750, 3600, 615);
    cmdLaden = forms::Farbknopf(Fläche(), {}, 3000, 4545, 1710, 1095);
    cmdSpielbeenden = forms::Farbknopf(Fläche(), {}, 4890, 4545, 1710, 1095);
    for (auto* k : {cmdNeu, cmdPunkte, cmdBE}) k->setFont(groß);
    cmdLaden->setToolTip("Spiel laden");
    cmdSpielbeenden->setToolTip("Spiel beenden");
    // No special events exist in the game: the button is there, but does nothing.
    cmdBE->setEnabled(false);

    QObject::connect(cmdNeu, &QPushButton::clicked, [this] { cmdNeu_Click(); });
    QObject::connect(cmdLaden, &QPushButton::clicked, [this] { cmdLaden_Click(); });
    QObject::connect(cmdPunkte, &QPushButton::clicked, [this] { cmdPunkte_Click(); });
    QObject::connect(cmdSpielbeenden, &QPushButton::clicked, [this] { cmdSpielbeenden_Click(); });
}

void frmMenü::Form_Load() {
    forms::TitelAnmelden(*this);
    Hintergrundbild(forms::Containerbild(35));
    cmdLaden->Bild(forms::Containerbild(6));
    cmdSpielbeenden->Bild(forms::Containerbild(4));
    spiel().Reservewert2 = 0;
    plattform::zufall().Randomize();

    // The splash has checked the list; it is read anew at every opening, as it may have changed.
    const Firmenprüfung firmen = FirmenlisteLesen();
    if (!firmen.Liste) {
        plattform::host().Meldung(FirmenlisteFehlerText(Pfad("firmen.lst"), firmen.Fehler),
                                  plattform::Knöpfe::OK, plattform::Symbol::Stopp, FirmenlisteFehlerTitel);
        plattform::host().Beenden(1);
    }
    FirmennamenZiehen(spiel(), *firmen.Liste, plattform::zufall());
    forms::Zentrieren(*this);
}

void frmMenü::Form_Unload(int&) {
    forms::Unload<frmPunkte>();
    if (MenüWeiter != 1) forms::Show<frmEnde>();
}

void frmMenü::cmdNeu_Click() {
    const forms::Sanduhrzeit sanduhr;
    NeuesSpielStartwerte(spiel(), laufzeit(), plattform::zufall());
    NeuesSpielDateienSchreiben(spiel());
    forms::Show<frmNeu>();
    {
        plattform::Zeitweise weiter(MenüWeiter, 1);
        forms::Unload(*this);
    }
}

void frmMenü::cmdLaden_Click() {
    const forms::Sanduhrzeit sanduhr;
    SpielLaden();
    if (Tag == 1) {
        Tag = 0;
        return;
    }
    if (hauptfensterhaken().NachLadenZeigen) hauptfensterhaken().NachLadenZeigen();
    {
        plattform::Zeitweise weiter(MenüWeiter, 1);
        forms::Unload(*this);
    }
}

void frmMenü::cmdPunkte_Click() {
    const forms::Sanduhrzeit sanduhr;
    forms::Show<frmPunkte>();
}

void frmMenü::cmdSpielbeenden_Click() {
    forms::Unload(*this);
}
