#include "shell/frmInfo.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Tasten.h"
#include "resources/LumoDLL.h"
#include "savegame/Code.h"
#include "state/Version.h"

namespace {

constexpr int FrameLeft = 240, FrameBreite = 3975;

QLabel* Zeile(QWidget* eltern, const QString& text, int top, int höhe = 255, bool fett = false) {
    QLabel* l = forms::Beschriftung(eltern, text, 0, top, FrameBreite, höhe);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (fett) l->setFont(forms::Schrift("MS Sans Serif", 10, true));
    return l;
}

QLabel* Logo(QWidget* eltern, int top, int höhe) {
    QLabel* l = Zeile(eltern, {}, top, höhe);
    l->setScaledContents(false);
    return l;
}

// The credits below the versions, a block every 1500 twips.
const char* const Nachspann[][2] = {
    {"Spielidee und Regeln", "Das Tarvo-Team"},
    {"Programmierung", "Das Tarvo-Team"},
    {"Grafiken", "Mit dem eigenen Bildwerkzeug gezeichnet"},
    {"Karten", "Die Kartenrezepte des Tarvo-Teams"},
    {"Hilfe", "doxhilfe, der Hilfebetrachter von Tarvo"},
    {"Oberfläche", "Qt 6"},
    {"Getestet von", "Vielen geduldigen Mitspielern"},
    {"Besonderer Dank", "Allen, die Tarvo spielen"},
};

} // namespace

frmInfo::frmInfo() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Info");
    FlächeTwips(4470, 7455);
    Frame = new QFrame(Fläche());
    Frame->setAutoFillBackground(true);
    forms::Platzieren(Frame, FrameLeft, Rolle.Top, FrameBreite, Rolle.Höhe);

    imgTarvo1 = Logo(Frame, 240, 1200);
    imgTarvo2 = Logo(Frame, 1680, 1800);
    imgTarvo3 = Logo(Frame, 3720, 900);
    lblVersion = Zeile(Frame, "Version ", 4860, 255, true);
    lblVDLL1 = Zeile(Frame, "LumoDLL.dll: ", 5280);
    lblVDLL2 = Zeile(Frame, "Code.dll: ", 5580);
    int top = 7200;
    for (const auto& block : Nachspann) {
        Zeile(Frame, block[0], top, 255, true);
        Zeile(Frame, block[1], top + 330, 495);
        top += 1500;
    }
    Zeile(Frame, "Tarvo", Rolle.Höhe - 2400, 375, true);

    Timer = new QTimer(this);
    Timer->setInterval(25);
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
}

void frmInfo::Form_Load() {
    forms::Sanduhrzeit sanduhr;
    Hintergrundbild(forms::Containerbild(34));
    imgTarvo1->setPixmap(forms::Containerbild(63));
    imgTarvo2->setPixmap(forms::Containerbild(64));
    imgTarvo3->setPixmap(forms::Containerbild(65));
    lblVersion->setText(lblVersion->text() + QString::number(tarvo::VersionHaupt) + "." +
                        QString::number(tarvo::VersionNeben));
    lblVDLL1->setText(lblVDLL1->text() + QString::fromStdString(lumoDLL().Version()));
    lblVDLL2->setText(lblVDLL2->text() + QString::fromStdString(code().Version()));
    sanduhr.Ende();
    forms::Zentrieren(*this);
    Timer->start();
}

bool frmInfo::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == forms::vbKeyEscape) {
        forms::Unload(*this);
        return true;
    }
    return forms::Form::Form_KeyDown(KeyCode, Shift);
}

void frmInfo::Timer_Timer() {
    if (auto farbe = Rolle.Rollen()) {
        QPalette p = Frame->palette();
        p.setColor(QPalette::Window, QColor(*farbe & 0xFF, (*farbe >> 8) & 0xFF, (*farbe >> 16) & 0xFF));
        Frame->setPalette(p);
    }
    forms::Platzieren(Frame, FrameLeft, Rolle.Top, FrameBreite, Rolle.Höhe);
}
