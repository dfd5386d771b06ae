#include "military/Militärgebäude.h"

#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "platform/Zahlen.h"
#include "state/Laufzeit.h"

namespace {

// Client area and OK button alike for both; the tabs fill all but the row of the OK button.
constexpr int Breite = 12000, Höhe = 7800;
constexpr int Rand = 120, OKHöhe = 495, OKBreite = 1455;
constexpr int Bildbreite = 480;
const QColor Teiler(128, 128, 128);

} // namespace

Militärgebäude::Militärgebäude(const char* caption, const char* hilfethema, const char* tab0,
                               const char* tab1)
    : Gebäudefenster(
          {caption, hilfethema, Breite, Höhe, (Breite - OKBreite) / 2, Höhe - Rand - OKHöhe, true, false}) {
    Tabs = new QTabWidget(Fläche());
    forms::Platzieren(Tabs, Rand, Rand, Breite - 2 * Rand, Höhe - 3 * Rand - OKHöhe - 60);
    Tabs->setFocusPolicy(Qt::NoFocus);
    Tabs->addTab(new QWidget, QString::fromUtf8(tab0));
    Tabs->addTab(new QWidget, QString::fromUtf8(tab1));
}

void Militärgebäude::TabWählen() {
    const int tab = laufzeit().IndustrieTag;
    Tabs->setCurrentIndex(tab >= 0 && tab < Tabs->count() ? tab : 0);
}

Militärgebäude::Bestellzeile Militärgebäude::BestellzeileBauen(QWidget* seite, const QString& text, int top) {
    Bestellzeile z;
    z.knopf = forms::Knopf(seite, text, 180, top, 2100, 435);
    z.regler = new forms::Auftragsregler(seite);
    forms::Platzieren(z.regler, 2400, top - 30, 2520, 495);
    z.anzahl = Wert(seite, 5040, top + 90, 420);
    return z;
}

QLabel* Militärgebäude::GebäudebildBauen(QWidget* seite) {
    new forms::Strich(seite, 5580, 120, 5580, 6300, Teiler); // Line0
    QLabel* bild = forms::Beschriftung(seite, {}, 5760, 120, 5775, 3975);
    new forms::Strich(seite, 5760, 4200, 11520, 4200, Teiler); // Line00
    return bild;
}

Militärgebäude::Kostenfeld Militärgebäude::KostenfeldBauen(QWidget* seite, int left, int top,
                                                           std::string wort) {
    Kostenfeld k;
    k.bild = new forms::Bildfeld(seite);
    k.bild->BeiKlick([wort = std::move(wort)] { forms::Infozeile(wort); });
    forms::Platzieren(k.bild, left, top, Bildbreite, Bildbreite);
    k.menge = Wert(seite, left + Bildbreite + 30, top + 120, 480);
    const int unter = top + Bildbreite + 120;
    k.linie = forms::Markierung(seite, left, unter, left + Bildbreite, unter, 4);
    return k;
}

void Militärgebäude::Kostenbilder(std::initializer_list<std::pair<forms::Bildfeld*, int>> bilder) {
    const QCursor hand = forms::Handzeiger();
    for (const auto& [feld, id] : bilder) {
        feld->setPixmap(forms::Containerbild(id));
        feld->setCursor(hand);
    }
}

Militärgebäude::Bedarfsfeld Militärgebäude::BedarfsfeldBauen(QWidget* seite, const QString& was) {
    new forms::Strich(seite, 8760, 120, 8760, 5700, Teiler);
    Bedarfsfeld f;
    forms::Beschriftung(seite, was + " benötigt:", 8940, 1500, 1800, 255);
    f.benötigt = Wert(seite, 10800, 1500, 720);
    forms::Beschriftung(seite, was + " vorhanden:", 8940, 2100, 1800, 255);
    f.vorhanden = Wert(seite, 10800, 2100, 720);
    forms::Beschriftung(seite, "Noch nötig:", 8940, 2700, 1800, 255);
    f.nochNötig = Wert(seite, 10800, 2700, 720);
    return f;
}

void Militärgebäude::BedarfZeigen(const Bedarfsstand& stand, const Bedarfsfeld& feld) {
    Zahl(feld.benötigt, stand.bedarf);
    Zahl(feld.vorhanden, stand.vorhanden);
    Zahl(feld.nochNötig, stand.NochNötig());
    QPalette p = feld.nochNötig->palette();
    p.setColor(QPalette::WindowText, stand.NochNötig() > 0 ? QColor(128, 0, 0) : QColor(Qt::black));
    feld.nochNötig->setPalette(p);
}

QLabel* Militärgebäude::Wert(QWidget* seite, int left, int top, int breite) {
    return forms::Beschriftung(seite, {}, left, top, breite, 255);
}

void Militärgebäude::Zahl(QLabel* l, int64_t wert) {
    l->setText(QString::fromStdString(plattform::Text(wert)));
}
