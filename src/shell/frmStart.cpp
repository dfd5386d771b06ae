#include "shell/frmStart.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "platform/Host.h"
#include "resources/LumoDLL.h"
#include "shell/Firmenliste.h"
#include "shell/Startdateien.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"

#include "forms/Register.h"

#include <QCoreApplication>

frmStart::frmStart() : forms::Form(forms::Rahmen::Randlos) {
    static_cast<Schrittliste&>(*this) =
        SchrittfensterBauen(*this, 3000,
                            {"Dateien werden geprüft...", "Temporäre Dateien werden erstellt...",
                             "DirectX wird initialisiert...", "Menü wird geladen..."});
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
}

void frmStart::Form_Load() {
    // The old game asked the system for its platform; on Linux it is the one on which no window
    // forces itself on top.
    laufzeit().Plattform = 2;
    forms::ObenHalten(*this);
    VersionZeigen("wird geladen!");
    forms::Zentrieren(*this);
    Timer->start();
}

void frmStart::SchrittErledigt(int schritt) {
    Image[schritt]->show();
    QCoreApplication::processEvents();
}

void frmStart::Abbrechen(const std::string& text, const char* titel) {
    plattform::host().Meldung(text, plattform::Knöpfe::OK, plattform::Symbol::Stopp, titel);
    forms::Normalzeiger();
    plattform::host().Beenden(1);
}

void frmStart::Timer_Timer() {
    const forms::Sanduhrzeit sanduhr;
    Timer->stop();
    const QPixmap haken = forms::Containerbild(66);
    for (int i = 1; i <= 4; ++i) Image[i]->setPixmap(haken);
    QCoreApplication::processEvents();

    if (auto fehlt = FehlendePflichtdatei()) return Abbrechen(FehlendeDateiText(*fehlt), FehlendeDateiTitel);
    // Only the directory is read: a picture that is there but cannot be decoded keeps its placeholder.
    // The container stays open for the pictures that follow.
    if (auto grund =
            lumo::VerzeichnisPrüfen(*lumoDLL().Container(Pfad("tarvo.lumo").string()), BenötigteBilder()))
        return Abbrechen(ContainerFehlerText(Pfad("tarvo.lumo"), *grund), ContainerFehlerTitel);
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
}
