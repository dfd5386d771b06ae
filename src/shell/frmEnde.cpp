#include "shell/frmEnde.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "services/Arbeitsdateien.h"
#include "shell/frmMenü.h"

#include <QCoreApplication>

frmEnde::frmEnde() : forms::Form(forms::Rahmen::Randlos) {
    static_cast<Schrittliste&>(*this) =
        SchrittfensterBauen(*this, 2310, {"Temporäre Dateien werden gelöscht...", "Menü wird entladen..."});
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
}

void frmEnde::Form_Load() {
    forms::ObenHalten(*this);
    VersionZeigen("wird beendet!");
    forms::Zentrieren(*this);
    Timer->start();
}

void frmEnde::Timer_Timer() {
    forms::Sanduhrzeit sanduhr;
    Timer->stop();
    const QPixmap haken = forms::Containerbild(66);
    for (int i = 1; i <= 2; ++i) Image[i]->setPixmap(haken);
    QCoreApplication::processEvents();

    ArbeitsdateienLöschen();
    plattform::Löschen(plattform::Datei("temp.bmp"));
    Image[1]->show();
    QCoreApplication::processEvents();

    forms::Unload<frmMenü>();
    Image[2]->show();
    QCoreApplication::processEvents();

    sanduhr.Ende();
    plattform::host().Beenden(0);
}
