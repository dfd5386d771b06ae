#include "forms/Konventionen.h"

#include "forms/Fensterbau.h"
#include "forms/Form.h"
#include "forms/Twips.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QApplication>
#include <string>

namespace forms {

void Platzieren(QWidget* c, int left, int top, int breite, int höhe) {
    c->setGeometry(Px(left), Px(top), Px(breite), Px(höhe));
}

namespace {
bool sanduhr = false;
}

void Sanduhr() {
    if (sanduhr) return;
    sanduhr = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Normalzeiger() {
    if (!sanduhr) return;
    sanduhr = false;
    QApplication::restoreOverrideCursor();
}

bool SanduhrAktiv() {
    return sanduhr;
}

void Hintergrund(Form& f) {
    f.Hintergrundbild(spiel().Hintergrund == 1 ? Containerbild(36) : QPixmap());
}

void ObenHalten(Form& f) {
    if (laufzeit().Plattform != 2) f.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace forms
