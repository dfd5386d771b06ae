#include "industry/frmFE.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "industry/Erweiterung.h"
#include "industry/Rezeptzeilen.h"
#include "state/Spielzustand.h"

namespace {
constexpr int Lefts[] = {1200, 1800, 2400, 3000, 3600};
}

frmFE::frmFE() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Fabrik erweitern");
    FlächeTwips(4455, 2895);
    QWidget* f = Fläche();
    cmdErweitern = forms::Farbknopf(f, "Erweitern", 2760, 2040, 1335, 495);
    cmdAbbrechen = forms::Farbknopf(f, "Abbrechen", 360, 2040, 1335, 495);
    QObject::connect(cmdErweitern, &QPushButton::clicked, [this] { cmdErweitern_Click(); });
    QObject::connect(cmdAbbrechen, &QPushButton::clicked, [this] { cmdAbbrechen_Click(); });
    Standardknopf(cmdErweitern);
    Abbruchknopf(cmdAbbrechen);
    for (int i = 0; i < 10; ++i) {
        const int left = Lefts[i % 5], top = i < 5 ? 360 : 1080;
        pic[i] = new forms::Bildfeld(f);
        forms::Platzieren(pic[i], left, top, 480, 480);
        pic[i]->BeiKlick([this] { pic_Click(); });
        Line[i] = forms::Markierung(f, left, top + 600, left + 480, top + 600);
    }
    Label1 = forms::Beschriftung(f, "Benötigt:", 360, 360, 735, 255);
}

void frmFE::Form_Load() {
    const forms::Sanduhrzeit sanduhr;
    forms::Hintergrund(*this);
    const QCursor hand = forms::Handzeiger();
    for (int i = 0; i < 10; ++i) {
        pic[i]->setPixmap(forms::Containerbild(i < 5 ? 115 : 110));
        pic[i]->setCursor(hand);
    }
    const Erweiterungsbedarf bedarf = ErweiterungsbedarfVon(spiel());
    cmdErweitern->setEnabled(bedarf.möglich);
    for (int i = 0; i < bedarf.stahlLinien; ++i) Line[i]->show();
    for (int i = 0; i < bedarf.bauholzLinien; ++i) Line[5 + i]->show();
    forms::Zentrieren(*this);
}

void frmFE::cmdErweitern_Click() {
    if (forms::Hauptfensteransicht* haupt = forms::Hauptfenster()) haupt->Tag() = 1;
    forms::Auffrischen(forms::Anzeige::Lager);
    forms::Unload(*this);
}

void frmFE::cmdAbbrechen_Click() {
    forms::Unload(*this);
}

void frmFE::pic_Click() {
    forms::Infozeile(Erweiterungsrezept(spiel()));
}
