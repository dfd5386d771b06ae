#include "forms/Konventionen.h"

#include "forms/Fensterbau.h"
#include "forms/Form.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

namespace forms {

void Hintergrund(Form& f) {
    f.Hintergrundbild(spiel().Hintergrund == 1 ? Containerbild(36) : QPixmap());
}

void ObenHalten(Form& f) {
    if (laufzeit().Plattform != 2) f.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace forms
