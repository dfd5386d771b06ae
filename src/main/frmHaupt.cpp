#include "main/frmHaupt.h"

#include "forms/Host.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Tasten.h"
#include "forms/Titelleiste.h"
#include "forms/Zahlen.h"
#include "map/frmÜbersicht.h"
#include "resources/LumoDLL.h"
#include "shell/frmInfo.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

namespace {

QLabel* Beschriftung(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* l = new QLabel(text, eltern);
    forms::Platzieren(l, left, top, breite, höhe);
    return l;
}

forms::Schaltfläche* Knopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* k = new forms::Schaltfläche(text, eltern);
    forms::Platzieren(k, left, top, breite, höhe);
    // Every button of the main window starts light red, the colour of a button without the focus.
    k->BackColor(forms::Hellrot);
    return k;
}

QFrame* Rahmen(QWidget* eltern, int left, int top, int breite, int höhe) {
    auto* f = new QFrame(eltern);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    forms::Platzieren(f, left, top, breite, höhe);
    return f;
}

QPixmap Bild(int id) {
    return lumoDLL().LumoPicture(TarvoLumo(), id);
}

} // namespace

frmHaupt::frmHaupt() : forms::Form(forms::Rahmen::Fest) {
    Caption("Tarvo: Haupt - Menü");
    FlächeTwips(15270, 11145);

    QFrame* frame1 = Rahmen(Fläche(), 0, 0, 3735, 460);
    Beschriftung(frame1, "Geld:", 120, 120, 375, 255);
    lblG = Beschriftung(frame1, {}, 600, 120, 1095, 255);
    Beschriftung(frame1, "Runde:", 1920, 120, 615, 255);
    lblR = Beschriftung(frame1, {}, 2520, 120, 1095, 255);
    QFrame* frame2 = Rahmen(Fläche(), 3840, 0, 11415, 375);
    lblInfo = Beschriftung(frame2, {}, 0, 120, 11295, 255);
    lblInfo->setAlignment(Qt::AlignCenter);

    cmdInfo = Knopf(Fläche(), "Info", 1200, 480, 615, 855);
    forms::Farbrückmeldung(cmdInfo);
    cmdZurück = Knopf(Fläche(), {}, 14400, 480, 975, 975);
    cmdZurück->setToolTip("Zurück zum Menü");
    forms::Farbrückmeldung(cmdZurück);

    QFont zwölf("MS Sans Serif");
    zwölf.setStyleHint(QFont::SansSerif);
    zwölf.setPointSize(12);
    Beschriftung(Fläche(), "Feind angreifen (Einheiten):", 11280, 480, 3135, 375)->setFont(zwölf);
    Beschriftung(Fläche(), "Feind angreifen (Schiffe):", 11280, 1920, 3135, 375)->setFont(zwölf);
    const char* farben[] = {"", "Schwarz", "Violett", "Rot", "Orange", "Braun"};
    const int left[] = {0, 11280, 12840, 12120, 11280, 12840};
    const int topM[] = {0, 840, 840, 1200, 1560, 1560};
    const int topS[] = {0, 2280, 2280, 2640, 3000, 3000};
    for (int e = 1; e <= 5; ++e) {
        cmdFAM[e] = Knopf(Fläche(), farben[e], left[e], topM[e], 1575, 375);
        cmdFAS[e] = Knopf(Fläche(), farben[e], left[e], topS[e], 1575, 375);
    }

    QObject::connect(cmdInfo, &QPushButton::clicked, [this] { cmdInfo_Click(); });
    QObject::connect(cmdZurück, &QPushButton::clicked, [this] { cmdZurück_Click(); });
}

void frmHaupt::Form_Load() {
    forms::TitelAnmelden(*this);
    forms::Hintergrund(*this);
    cmdInfo->Bild(Bild(131));
    cmdZurück->Bild(Bild(8));
    LagerbeständeAktualisieren();
    lblG->setText(QString::fromStdString(forms::Text(spiel().Geld)));
    lblR->setText(QString::fromStdString(forms::Text(spiel().Runde)));
    Übersichtgenerieren();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void frmHaupt::LagerbeständeAktualisieren() {}

void frmHaupt::Übersichtgenerieren() {}

bool frmHaupt::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == forms::vbKeyF1 + 1) {
        forms::Show<frmInfo>();
        return true;
    }
    return forms::Form::Form_KeyDown(KeyCode, Shift);
}

bool frmHaupt::SpielAbbrechen() {
    const bool ja =
        forms::host().Meldung("Wollen Sie das aktuelle Spiel wirklich abbrechen?", forms::Knöpfe::JaNein,
                              forms::Symbol::Keins, "Abbruch?") == forms::Antwort::Ja;
    if (ja) {
        forms::Show<frmMenü>();
        if (laufzeit().Rückkehrstatus == 1) forms::Unload(*this);
    }
    laufzeit().Rückkehrstatus = 2;
    return ja;
}

void frmHaupt::cmdZurück_Click() {
    forms::Sanduhr();
    laufzeit().Rückkehrstatus = 1;
    SpielAbbrechen();
    forms::Normalzeiger();
}

void frmHaupt::cmdInfo_Click() {
    forms::ShowModal<frmInfo>();
}

void frmHaupt::Form_Unload(int& Cancel) {
    bool ja = false;
    if (spiel().Spielstatus != 2 && laufzeit().Rückkehrstatus == 0) {
        ja = SpielAbbrechen();
        if (!ja) {
            Cancel = 1;
            return;
        }
    }
    if (laufzeit().Rückkehrstatus == 2 && !ja) {
        Cancel = 1;
        return;
    }
    forms::Unload<frmÜbersicht>();
    forms::Unload<frmInfo>();
}
