#include "military/Gebäudefenster.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Zahlen.h"
#include "industry/frmIndustrie.h"
#include "state/Laufzeit.h"

namespace {

constexpr int Rand = 120, OKHöhe = 495, OKBreite = 1455;

} // namespace

Gebäudefenster::Gebäudefenster(const char* caption, int breite, int höhe, const char* tab0, const char* tab1)
    : forms::Form(forms::Rahmen::Werkzeug) {
    Caption(QString::fromUtf8(caption));
    FlächeTwips(breite, höhe);
    Tabs = new QTabWidget(Fläche());
    forms::Platzieren(Tabs, Rand, Rand, breite - 2 * Rand, höhe - 3 * Rand - OKHöhe - 60);
    Tabs->setFocusPolicy(Qt::NoFocus);
    Tabs->addTab(new QWidget, QString::fromUtf8(tab0));
    Tabs->addTab(new QWidget, QString::fromUtf8(tab1));
    cmdOK = Farbknopf(Fläche(), "OK", (breite - OKBreite) / 2, höhe - Rand - OKHöhe, OKBreite, OKHöhe);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
}

bool Gebäudefenster::Form_KeyDown(int KeyCode, int Shift) {
    return OKTaste(KeyCode, cmdOK) || forms::Form::Form_KeyDown(KeyCode, Shift);
}

void Gebäudefenster::Form_Unload(int&) {
    IndustrieWiederZeigen();
}

void Gebäudefenster::cmdOK_Click() {
    forms::Unload(*this);
}

void Gebäudefenster::HintergrundUndPlatz() {
    forms::Hintergrund(*this);
    GebäudePlatzieren(*this, 660);
}

void Gebäudefenster::TabWählen() {
    const int tab = laufzeit().IndustrieTag;
    Tabs->setCurrentIndex(tab >= 0 && tab < Tabs->count() ? tab : 0);
}

void Gebäudefenster::BedarfZeigen(const Bedarfsstand& stand, QLabel* benötigt, QLabel* vorhanden,
                                  QLabel* nochNötig) {
    Zahl(benötigt, stand.bedarf);
    Zahl(vorhanden, stand.vorhanden);
    Zahl(nochNötig, stand.NochNötig());
    QPalette p = nochNötig->palette();
    p.setColor(QPalette::WindowText, stand.NochNötig() > 0 ? QColor(128, 0, 0) : QColor(Qt::black));
    nochNötig->setPalette(p);
}

void Gebäudefenster::Zahl(QLabel* l, int64_t wert) {
    l->setText(QString::fromStdString(forms::Text(wert)));
}
