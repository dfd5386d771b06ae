#include "shell/frmStart.h"

#include "forms/Host.h"
#include "forms/Konventionen.h"
#include "shell/Fensterbau.h"
#include "shell/Firmenliste.h"
#include "shell/Startdateien.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"
#include "state/Version.h"

#include "forms/Register.h"

#include <QCoreApplication>
#include <QFrame>

frmStart::frmStart() : forms::Form(forms::Rahmen::Randlos) {
    FlächeTwips(6300, 3000);
    auto* rand = new QFrame(Fläche());
    rand->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rand->setLineWidth(2);
    forms::Platzieren(rand, 0, 0, 6300, 3000);

    lblTarvo = Beschriftung(Fläche(), "Tarvo v", 240, 180, 5820, 435);
    lblTarvo->setFont(Schrift("MS Sans Serif", 14, true));
    lblTarvo->setAlignment(Qt::AlignCenter);

    auto* fraStart = new QFrame(Fläche());
    fraStart->setFrameStyle(QFrame::Box | QFrame::Sunken);
    forms::Platzieren(fraStart, 240, 780, 5820, 1980);
    lblGeduld = Beschriftung(fraStart, "Bitte haben Sie etwas Geduld:", 240, 150, 5000, 255);
    const char* schritte[] = {"Dateien werden geprüft...", "Temporäre Dateien werden erstellt...",
                              "DirectX wird initialisiert...", "Menü wird geladen..."};
    for (int i = 1; i <= 4; ++i) {
        const int top = 510 + (i - 1) * 345;
        Image[i] = Beschriftung(fraStart, {}, 360, top, 240, 240);
        Image[i]->hide();
        Label[i] = Beschriftung(fraStart, schritte[i - 1], 720, top, 4800, 255);
    }

    Timer = new QTimer(this);
    Timer->setInterval(1);
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
}

void frmStart::Form_Load() {
    // The old game asked the system for its platform; on Linux it is the one on which no window
    // forces itself on top.
    laufzeit().Plattform = 2;
    forms::ObenHalten(*this);
    lblTarvo->setText(lblTarvo->text() + QString::number(tarvo::VersionHaupt) + "." +
                      QString::number(tarvo::VersionNeben) + " wird geladen!");
    Zentrieren(*this);
    Timer->start();
}

void frmStart::SchrittErledigt(int schritt) {
    Image[schritt]->show();
    QCoreApplication::processEvents();
}

void frmStart::Abbrechen(const std::string& text, const char* titel) {
    forms::host().Meldung(text, forms::Knöpfe::OK, forms::Symbol::Stopp, titel);
    forms::Normalzeiger();
    forms::host().Beenden(1);
}

void frmStart::Timer_Timer() {
    forms::Sanduhr();
    Timer->stop();
    const QPixmap haken = Containerbild(66);
    for (int i = 1; i <= 4; ++i) Image[i]->setPixmap(haken);
    QCoreApplication::processEvents();

    if (auto fehlt = FehlendePflichtdatei()) return Abbrechen(FehlendeDateiText(*fehlt), FehlendeDateiTitel);
    // A company list with fewer than five different names would let the menu draw for ever.
    const Firmenprüfung firmen = FirmenlisteLesen();
    if (!firmen.Liste)
        return Abbrechen(FirmenlisteFehlerText(Pfad("firmen.lst"), firmen.Fehler), FirmenlisteFehlerTitel);
    SchrittErledigt(1);

    if (auto gesperrt = ArbeitsdateienLeeren())
        return Abbrechen(NichtSchreibbarText(*gesperrt), NichtSchreibbarTitel);
    SchrittErledigt(2);

    // The map view paints from a picture cache that needs no set-up here.
    SchrittErledigt(3);

    forms::Show<frmMenü>();
    SchrittErledigt(4);

    forms::Unload(*this);
    forms::Normalzeiger();
}
