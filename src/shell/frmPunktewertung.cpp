#include "shell/frmPunktewertung.h"

#include "forms/Druck.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "shell/Punkteliste.h"
#include "shell/Startdateien.h"
#include "state/Spielzustand.h"

#include <QCursor>
#include <QDate>
#include <QLocale>
#include <functional>

namespace {

class Wertungsbild : public QLabel {
public:
    Wertungsbild(QWidget* eltern, std::function<void()> klick) : QLabel(eltern), klick_(std::move(klick)) {}

protected:
    void mousePressEvent(QMouseEvent*) override { klick_(); }

private:
    std::function<void()> klick_;
};

constexpr int BildSeite = 1470;

} // namespace

frmPunktewertung::frmPunktewertung() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Punktewertung");
    FlächeTwips(7485, 9615);
    const QFont zahl = Schrift("MS Sans Serif", 14, true);
    for (int k = 1; k <= Kategorien; ++k) {
        const int spalte = (k - 1) / 5, zeile = (k - 1) % 5;
        const int left = 240 + spalte * 3720, top = 240 + zeile * 1590;
        Picture[k] = new Wertungsbild(Fläche(), [this, k] { Picture_Click(k); });
        forms::Platzieren(Picture[k], left, top, BildSeite, BildSeite);
        Zähler[k] = Beschriftung(Fläche(), "0", left + BildSeite + 120, top + 487, 1695, 495);
        Zähler[k]->setFont(zahl);
    }
    Beschriftung(Fläche(), "Gesamte Punkte:", 240, 8235, 2775, 375)->setFont(zahl);
    lblSumme = Beschriftung(Fläche(), {}, 3060, 8235, 4185, 375);
    lblSumme->setFont(zahl);
    cmdDrucken = Knopf(Fläche(), "Drucken", 240, 8880, 2175, 495);
    cmdFertig = Farbknopf(Fläche(), "Fertig", 2655, 8880, 2175, 495);
    cmdOK = Farbknopf(Fläche(), "OK", 5070, 8880, 2175, 495);

    Timer = new QTimer(this);
    Timer->setInterval(1);
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
    QObject::connect(cmdDrucken, &QPushButton::clicked, [this] { cmdDrucken_Click(); });
    QObject::connect(cmdFertig, &QPushButton::clicked, [this] { cmdFertig_Click(); });
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
}

void frmPunktewertung::Form_Load() {
    forms::Hintergrund(*this);
    const QPixmap handbild = Containerbild(201);
    const QCursor hand = handbild.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(handbild, 9, 1);
    for (int k = 1; k <= Kategorien; ++k) {
        Picture[k]->setPixmap(Containerbild(KategorieVon(k).Bild));
        Picture[k]->setCursor(hand);
    }
    Punkte = PunkteBerechnen(spiel());
    Punktetext = plattform::Text(Gesamtpunkte(Punkte));
    BonusMarke = plattform::Länge(Pfad("überrest.lst")) > 0 ? 1 : 0;
    Zählung = Hochzählung(Punkte);
    Zentrieren(*this);
    Timer->start();
}

void frmPunktewertung::Timer_Timer() {
    if (auto anzeige = Zählung.Schritt())
        Zähler[anzeige->Kategorie]->setText(QString::fromStdString(plattform::Text(anzeige->Wert)));
    if (Zählung.Fertig()) {
        Timer->stop();
        lblSumme->setText(QString::fromStdString(Punktetext));
    }
}

void frmPunktewertung::cmdFertig_Click() {
    forms::Sanduhr();
    for (int k = 1; k <= Kategorien; ++k)
        Zähler[k]->setText(QString::fromStdString(plattform::Text(Punkte[k])));
    Timer->stop();
    lblSumme->setText(QString::fromStdString(Punktetext + (BonusMarke == 1 ? " (Bonus)" : "")));
    forms::Normalzeiger();
}

void frmPunktewertung::cmdDrucken_Click() {
    forms::Sanduhr();
    plattform::Druckauftrag auftrag;
    auftrag.Titel = "Punktewertung";
    const QString datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    auftrag.Zeilen = PunktewertungDrucktext(Punkte, datum.toStdString());
    forms::Ausdrucken(auftrag);
    forms::Normalzeiger();
}

void frmPunktewertung::Picture_Click(int k) {
    forms::Infozeile(KategorieVon(k).Info);
}

void frmPunktewertung::cmdOK_Click() {
    // The score line belongs to the game just won, not to one started later.
    if (forms::Hauptfenster()) meldungen().Dazu(PunktemeldungText(Gesamtpunkte(Punkte)));
    forms::Unload(*this);
}

void frmPunktewertung::Form_Unload(int&) {
    // The name question runs its own event loop, in which the count-up must not go on.
    Timer->stop();
    forms::Sanduhr();
    Zählung.Zurücksetzen();
    std::string name = plattform::NamenErfragen();
    PunktezeileAnhängen(Punktezeile(Gesamtpunkte(Punkte), name, BonusMarke == 1));
    forms::Normalzeiger();
}
