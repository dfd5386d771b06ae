#include "shell/frmPunktewertung.h"

#include "forms/Bildfeld.h"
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

namespace {

constexpr int BildSeite = 1470;

} // namespace

frmPunktewertung::frmPunktewertung() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Punktewertung");
    FlächeTwips(7485, 9615);
    const QFont zahl = forms::Schrift("MS Sans Serif", 14, true);
    for (int k = 1; k <= Kategorien; ++k) {
        const int spalte = (k - 1) / 5, zeile = (k - 1) % 5;
        const int left = 240 + spalte * 3720, top = 240 + zeile * 1590;
        auto* bild = new forms::Bildfeld(Fläche());
        // Any button shows what the category values.
        bild->BeiDrücken([this, k](Qt::MouseButton, QPoint) { Picture_Click(k); });
        Picture[k] = bild;
        forms::Platzieren(Picture[k], left, top, BildSeite, BildSeite);
        Zähler[k] = forms::Beschriftung(Fläche(), "0", left + BildSeite + 120, top + 487, 1695, 495);
        Zähler[k]->setFont(zahl);
    }
    forms::Beschriftung(Fläche(), "Gesamte Punkte:", 240, 8235, 2775, 375)->setFont(zahl);
    lblSumme = forms::Beschriftung(Fläche(), {}, 3060, 8235, 4185, 375);
    lblSumme->setFont(zahl);
    cmdDrucken = forms::Knopf(Fläche(), "Drucken", 240, 8880, 2175, 495);
    cmdFertig = forms::Farbknopf(Fläche(), "Fertig", 2655, 8880, 2175, 495);
    cmdOK = forms::Farbknopf(Fläche(), "OK", 5070, 8880, 2175, 495);

    Timer = new QTimer(this);
    Timer->setInterval(1);
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
    QObject::connect(cmdDrucken, &QPushButton::clicked, [this] { cmdDrucken_Click(); });
    QObject::connect(cmdFertig, &QPushButton::clicked, [this] { cmdFertig_Click(); });
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void frmPunktewertung::Form_Load() {
    forms::Hintergrund(*this);
    const QCursor hand = forms::Handzeiger();
    for (int k = 1; k <= Kategorien; ++k) {
        Picture[k]->setPixmap(forms::Containerbild(KategorieVon(k).Bild));
        Picture[k]->setCursor(hand);
    }
    Punkte = PunkteBerechnen(spiel());
    Punktetext = plattform::Text(Gesamtpunkte(Punkte));
    BonusMarke = plattform::Länge(Pfad("überrest.lst")) > 0 ? 1 : 0;
    Zählung = Hochzählung(Punkte);
    forms::Zentrieren(*this);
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
    const forms::Sanduhrzeit sanduhr;
    for (int k = 1; k <= Kategorien; ++k)
        Zähler[k]->setText(QString::fromStdString(plattform::Text(Punkte[k])));
    Timer->stop();
    lblSumme->setText(QString::fromStdString(Punktetext + (BonusMarke == 1 ? " (Bonus)" : "")));
}

void frmPunktewertung::cmdDrucken_Click() {
    const forms::Sanduhrzeit sanduhr;
    plattform::Druckauftrag auftrag;
    auftrag.Titel = "Punktewertung";
    const QString datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    auftrag.Zeilen = PunktewertungDrucktext(Punkte, datum.toStdString());
    forms::Ausdrucken(auftrag);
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
    const forms::Sanduhrzeit sanduhr;
    Zählung.Zurücksetzen();
    std::string name = plattform::NamenErfragen();
    PunktezeileAnhängen(Punktezeile(Gesamtpunkte(Punkte), name, BonusMarke == 1));
}
