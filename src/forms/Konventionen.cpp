#include "forms/Konventionen.h"

#include "forms/Form.h"
#include "forms/Twips.h"
#include "resources/LumoDLL.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QApplication>
#include <filesystem>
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

namespace {
// Picture 36 takes longer to decode than a window takes to open, and every window of a running game
// shows it: it is decoded once per container file.
const QPixmap& Hintergrundbild() {
    static std::string datei;
    static std::filesystem::file_time_type stand;
    static QPixmap bild;
    const std::string jetzt = TarvoLumo();
    std::error_code fehler;
    const auto geändert = std::filesystem::last_write_time(jetzt, fehler);
    if (jetzt != datei || geändert != stand) {
        datei = jetzt;
        stand = geändert;
        bild = lumoDLL().LumoPicture(jetzt, 36);
    }
    return bild;
}
} // namespace

void Hintergrund(Form& f) {
    f.Hintergrundbild(spiel().Hintergrund == 1 ? Hintergrundbild() : QPixmap());
}

void ObenHalten(Form& f) {
    if (laufzeit().Plattform != 2) f.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace forms
