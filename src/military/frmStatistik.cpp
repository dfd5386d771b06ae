#include "military/frmStatistik.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "platform/Zahlen.h"
#include "state/Bezeichnungen.h"
#include "state/Spielzustand.h"

#include <QGroupBox>

namespace {

constexpr int Zeilenhöhe = 255, Zeilenabstand = 480;
constexpr int Spalte1 = 120, Spalte2 = 2940;

// A row: its caption right-aligned, its value beside it.
QLabel* Zeile(QWidget* fläche, const QString& text, int left, int top, int namenbreite,
              const QFont* schrift = nullptr) {
    QLabel* name = forms::Beschriftung(fläche, text, left, top, namenbreite, Zeilenhöhe + 60);
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* wert = forms::Beschriftung(fläche, {}, left + namenbreite + 120, top, 900, Zeilenhöhe + 60);
    if (schrift) {
        name->setFont(*schrift);
        wert->setFont(*schrift);
    }
    return wert;
}

void Zahl(QLabel* l, int64_t wert) {
    l->setText(QString::fromStdString(plattform::Text(wert)));
}

} // namespace

frmStatistik::frmStatistik() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Statistik");
    FlächeTwips(7575, 8055);
    QWidget* f = Fläche();
    const QFont fett = forms::Schrift("MS Sans Serif", 8.25, true);
    const QFont groß = forms::Schrift("MS Sans Serif", 12);

    QLabel* lblIhreEinheiten = forms::Beschriftung(f, "Militär", Spalte1, 240, 2640, Zeilenhöhe);
    lblIhreEinheiten->setFont(fett);
    lblIhreEinheiten->setAlignment(Qt::AlignCenter);
    forms::Beschriftung(f, "Verluste", Spalte1, 600, 2640, Zeilenhöhe)->setAlignment(Qt::AlignCenter);
    for (size_t i = 0; i < std::size(Erststufen); ++i)
        lblEinheiten[i] = Zeile(f, QString::fromUtf8(Einheitenname(Erststufen[i])) + ":", Spalte1,
                                1080 + int(i) * Zeilenabstand, 1620);
    lblPlänkler = lblEinheiten[0];
    lblInfanterie = lblEinheiten[1];
    lblGrenadiere = lblEinheiten[2];
    lblPioniere = lblEinheiten[3];
    lblHusaren = lblEinheiten[4];
    lblKürassiere = lblEinheiten[5];
    lblLeichteArtillerie = lblEinheiten[6];
    lblArtillerie = lblEinheiten[7];

    QLabel* lblGegnerische = forms::Beschriftung(f, "Seeschlachten", Spalte2, 240, 2040, Zeilenhöhe);
    lblGegnerische->setFont(fett);
    lblGegnerische->setAlignment(Qt::AlignCenter);
    forms::Beschriftung(f, "Verluste", Spalte2, 600, 2040, Zeilenhöhe)->setAlignment(Qt::AlignCenter);
    lblFregatten = Zeile(f, "Fregatten:", Spalte2, 1080, 1140);
    lblLinienschiffe = Zeile(f, "Linienschiffe:", Spalte2, 1080 + Zeilenabstand, 1140);

    const int unten = 1080 + 8 * Zeilenabstand + 240;
    lblGM = Zeile(f, "Gewonnen:", Spalte1, unten, 1620, &groß);
    lblVM = Zeile(f, "Verloren:", Spalte1, unten + 480, 1620, &groß);
    // The wider captions end where the ships' captions end, so the values stand in one column.
    lblGS = Zeile(f, "Gewonnen:", Spalte2 - 360, unten, 1500, &groß);
    lblVS = Zeile(f, "Verloren:", Spalte2 - 360, unten + 480, 1500, &groß);

    auto* fraStatistiken = new QGroupBox("Statistiken", f);
    forms::Platzieren(fraStatistiken, 5280, 240, 2175, 2760);
    const char* optionen[] = {"Eigene",      "Feind (schwarz)", "Feind (violett)",
                              "Feind (rot)", "Feind (orange)",  "Feind (braun)"};
    for (int i = 0; i < 6; ++i) {
        optStatistiken[i] = new QRadioButton(QString::fromUtf8(optionen[i]), fraStatistiken);
        forms::Platzieren(optStatistiken[i], 180, 360 + i * 375, 1875, 300);
        QObject::connect(optStatistiken[i], &QRadioButton::clicked, [this, i] { optStatistiken_Click(i); });
    }
    optStatistiken[0]->setChecked(true);
    lblAusgeschieden = forms::Beschriftung(f, "Ausgeschieden!", 5280, 3240, 2175, 375);
    lblAusgeschieden->setFont(forms::Schrift("MS Sans Serif", 12, true));
    lblAusgeschieden->setAlignment(Qt::AlignCenter);
    lblAusgeschieden->hide();

    cmdOK = forms::Farbknopf(f, "OK", 3060, 7200, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void frmStatistik::Form_Load() {
    forms::Hintergrund(*this);
    // An enemy that was on the map keeps its option, also once it has left the game.
    for (Feind e : Alle<Feind>()) optStatistiken[Nr(e)]->setEnabled(spiel().FeindVorhanden[e] != 0);
    EigeneStatistikAnzeigen();
    forms::Zentrieren(*this);
}

void frmStatistik::EigeneStatistikAnzeigen() {
    Anzeigen(KriegsbilanzVon(spiel(), ParteiSpieler));
}

void frmStatistik::optStatistiken_Click(int Index) {
    if (Index == 0)
        EigeneStatistikAnzeigen();
    else
        Anzeigen(KriegsbilanzVon(spiel(), Index));
}

void frmStatistik::Anzeigen(const Kriegsbilanz& b) {
    for (size_t i = 0; i < lblEinheiten.size(); ++i) Zahl(lblEinheiten[i], b.einheitenverlust[i]);
    Zahl(lblFregatten, b.fregatten);
    Zahl(lblLinienschiffe, b.linienschiffe);
    Zahl(lblGM, b.militärGewonnen);
    Zahl(lblGS, b.schiffeGewonnen);
    Zahl(lblVM, b.militärVerloren);
    Zahl(lblVS, b.schiffeVerloren);
    lblAusgeschieden->setVisible(b.ausgeschieden);
}

void frmStatistik::cmdOK_Click() {
    forms::Unload(*this);
}
