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
#include <algorithm>

frmEnde::frmEnde() : forms::Form(forms::Rahmen::Randlos) {
    const Schrittliste l =
        SchrittfensterBauen(*this, 2310, {"Temporäre Dateien werden gelöscht...", "Menü wird entladen..."});
    lblTarvo = l.lblTarvo;
    lblGeduld = l.lblGeduld;
    std::copy(l.Label.begin(), l.Label.end(), Label.begin());
    std::copy(l.Image.begin(), l.Image.end(), Image.begin());
    Timer = l.Timer;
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
