#include "shell/frmEnde.h"

#include "forms/Host.h"
#include "forms/Konventionen.h"
#include "forms/Programmordner.h"
#include "forms/Register.h"
#include "savegame/Arbeitsdateien.h"
#include "shell/Fensterbau.h"
#include "shell/frmMenü.h"
#include "state/Version.h"

#include <QCoreApplication>
#include <QFrame>

frmEnde::frmEnde() : forms::Form(forms::Rahmen::Randlos) {
    FlächeTwips(6300, 2310);
    auto* rand = new QFrame(Fläche());
    rand->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rand->setLineWidth(2);
    forms::Platzieren(rand, 0, 0, 6300, 2310);

    lblTarvo = Beschriftung(Fläche(), "Tarvo v", 240, 180, 5820, 435);
    lblTarvo->setFont(Schrift("MS Sans Serif", 14, true));
    lblTarvo->setAlignment(Qt::AlignCenter);

    auto* fraStart = new QFrame(Fläche());
    fraStart->setFrameStyle(QFrame::Box | QFrame::Sunken);
    forms::Platzieren(fraStart, 240, 780, 5820, 1290);
    lblGeduld = Beschriftung(fraStart, "Bitte haben Sie etwas Geduld:", 240, 150, 5000, 255);
    const char* schritte[] = {"Temporäre Dateien werden gelöscht...", "Menü wird entladen..."};
    for (int i = 1; i <= 2; ++i) {
        const int top = 510 + (i - 1) * 345;
        Image[i] = Beschriftung(fraStart, {}, 360, top, 240, 240);
        Image[i]->hide();
        Label[i] = Beschriftung(fraStart, schritte[i - 1], 720, top, 4800, 255);
    }

    Timer = new QTimer(this);
    Timer->setInterval(1);
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
}

void frmEnde::Form_Load() {
    forms::ObenHalten(*this);
    lblTarvo->setText(lblTarvo->text() + QString::number(tarvo::VersionHaupt) + "." +
                      QString::number(tarvo::VersionNeben) + " wird beendet!");
    Zentrieren(*this);
    Timer->start();
}

void frmEnde::Timer_Timer() {
    forms::Sanduhr();
    Timer->stop();
    const QPixmap haken = Containerbild(66);
    for (int i = 1; i <= 2; ++i) Image[i]->setPixmap(haken);
    QCoreApplication::processEvents();

    ArbeitsdateienLöschen();
    forms::Löschen(forms::Datei("temp.bmp"));
    Image[1]->show();
    QCoreApplication::processEvents();

    forms::Unload<frmMenü>();
    Image[2]->show();
    QCoreApplication::processEvents();

    forms::Normalzeiger();
    forms::host().Beenden(0);
}
