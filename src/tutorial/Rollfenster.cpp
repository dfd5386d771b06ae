#include "tutorial/Rollfenster.h"

#include "forms/Twips.h"
#include "tutorial/Klickfeld.h"
#include "tutorial/Tutorial.h"

#include <QMouseEvent>
#include <QTimer>

namespace tutorial {

namespace {
constexpr int InnenLeft = 600, InnenTop = 400;

void Schwarz(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
}
} // namespace

Fläche::Fläche(QWidget* eltern) : QWidget(eltern) {
    Schwarz(this);
    setMouseTracking(true);
}
void Fläche::mouseMoveEvent(QMouseEvent* e) {
    if (MouseMove) MouseMove();
    e->accept();
}
void Fläche::mousePressEvent(QMouseEvent* e) {
    e->accept();
}
void Fläche::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

Rollfenster::Rollfenster(QWidget* rahmen, int innenBreite, int innenHöhe, int schritt)
    : QDialog(rahmen, Qt::Dialog | Qt::FramelessWindowHint), rollen{InnenTop, innenHöhe, schritt},
      rahmen_(rahmen) {
    Schwarz(this);
    setFixedSize(forms::Px(15360), forms::Px(11520));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);

    // Listed from the bottom up: the strips lie over the panel, the arrows beside it.
    Innen = new Fläche(this);
    Platzieren(Innen, InnenLeft, InnenTop, innenBreite, innenHöhe);
    Oben = new Fläche(this);
    Platzieren(Oben, 0, 0, 15375, 400);
    Unten = new Fläche(this);
    Platzieren(Unten, 0, 10920, 15375, 595);
    Unten->MouseMove = [this] { Unten_MouseMove(); };
    lblZzM = new Klickfeld("Zurück zum Menü", Unten);
    lblZzM->setFont(Schrift(12, true));
    lblZzM->Farbe(Hellrot);
    Platzieren(lblZzM, 6600, 240, 2175, 255);
    Einpassen(lblZzM);
    lblZzM->MouseMove = [this] { lblZzM_MouseMove(); };
    lblZzM->MouseDown = [this] { lblZzM_MouseDown(); };
    lblZzM->Click = [this] { lblZzM_Click(); };

    imgHoch = new Bildknopf(this);
    Platzieren(imgHoch, 14400, 600, 480, 945);
    imgHoch->MouseMove = [this] { imgHoch_MouseMove(); };
    imgHoch->MouseDown = [this] { imgHoch_MouseDown(); };
    imgHoch->MouseUp = [this] { imgHoch_MouseUp(); };
    imgRunter = new Bildknopf(this);
    Platzieren(imgRunter, 14400, 9960, 480, 945);
    imgRunter->MouseMove = [this] { imgRunter_MouseMove(); };
    imgRunter->MouseDown = [this] { imgRunter_MouseDown(); };
    imgRunter->MouseUp = [this] { imgRunter_MouseUp(); };

    Timer = new QTimer(this);
    Timer->setInterval(100);
    QObject::connect(Timer, &QTimer::timeout, this, [this] { Timer_Timer(); });
}

void Rollfenster::Form_Load() {
    rollen.StartTop = rollen.Top = InnenTop;
    imgHoch->Vorladen({10, 11, 12});
    imgRunter->Vorladen({13, 14, 15});
    imgHoch->Bild(10);
    imgRunter->Bild(13);
    Timer->start();
}

void Rollfenster::Zeigen() {
    Form_Load();
    move(rahmen_->pos());
    exec();
}

void Rollfenster::mouseMoveEvent(QMouseEvent* e) {
    Form_MouseMove();
    e->accept();
}

void Rollfenster::Form_MouseMove() {
    imgHoch->Bild(10);
    imgRunter->Bild(13);
}
void Rollfenster::imgHoch_MouseDown() {
    imgHoch->Bild(12);
    rollen.Scrollrichtung = 1;
}
void Rollfenster::imgHoch_MouseMove() {
    imgHoch->Bild(11);
    imgRunter->Bild(13);
}
void Rollfenster::imgHoch_MouseUp() {
    rollen.Scrollrichtung = 0;
}
void Rollfenster::imgRunter_MouseDown() {
    imgRunter->Bild(15);
    rollen.Scrollrichtung = -1;
}
void Rollfenster::imgRunter_MouseMove() {
    imgHoch->Bild(10);
    imgRunter->Bild(14);
}
void Rollfenster::imgRunter_MouseUp() {
    rollen.Scrollrichtung = 0;
}
void Rollfenster::lblZzM_MouseMove() {
    lblZzM->Farbe(Gelb);
}
void Rollfenster::lblZzM_MouseDown() {
    lblZzM->Farbe(Hellgrün);
}
void Rollfenster::lblZzM_Click() {
    Timer->stop();
    done(0);
}
void Rollfenster::Unten_MouseMove() {
    lblZzM->Farbe(Hellrot);
}

void Rollfenster::Timer_Timer() {
    rollen.Tick();
    Innen->move(forms::Px(InnenLeft), forms::Px(rollen.Top));
}

} // namespace tutorial
