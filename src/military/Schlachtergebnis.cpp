#include "military/Schlachtergebnis.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "platform/Zahlen.h"

#include <QFrame>

namespace {

constexpr int Rand = 240;
constexpr int Spaltenbreite = 2640;
constexpr int Namenbreite = 1800, Zahlbreite = 720;
constexpr int ErsteReihe = 1920, Reihenabstand = 660;

int SpaltenLeft(int spalte, int breite) {
    const int hälfte = spalte < 2 ? Rand : breite / 2 + Rand / 2;
    return hälfte + (spalte % 2) * Spaltenbreite;
}

} // namespace

Schlachtergebnisfenster::Schlachtergebnisfenster(const char* caption, int breite, int höhe,
                                                 const std::vector<const char*>& reihen)
    : forms::Form(forms::Rahmen::Werkzeug) {
    Caption(caption);
    FlächeTwips(breite, höhe);
    const QFont groß = forms::Schrift("MS Sans Serif", 13.5);
    lblAnfang = forms::Beschriftung(Fläche(), "Der Angreifer hat die Schlacht", Rand, 240, 4440, 375);
    lblAnfang->setFont(groß);
    lblGV = forms::Beschriftung(Fläche(), {}, Rand + 4440, 240, 2880, 375);
    lblGV->setFont(forms::Schrift("MS Sans Serif", 13.5, true));
    // The design width fits the old system font; ours is narrower, and "verloren!" would stand apart.
    // It follows the headline's last word at one blank instead.
    lblAnfang->setFixedWidth(QFontMetrics(groß).horizontalAdvance(lblAnfang->text() + ' '));
    lblGV->move(lblAnfang->geometry().right() + 1, lblGV->y());

    const QFont fett = forms::Schrift("MS Sans Serif", 8.25, true);
    lblAngreifer = forms::Beschriftung(Fläche(), {}, SpaltenLeft(0, breite), 960, 2 * Spaltenbreite, 255);
    lblVerteidiger = forms::Beschriftung(Fläche(), {}, SpaltenLeft(2, breite), 960, 2 * Spaltenbreite, 255);
    lblAngreifer->setFont(fett);
    lblVerteidiger->setFont(fett);
    auto* trenner = new QFrame(Fläche());
    trenner->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    forms::Platzieren(trenner, breite / 2 - 30, 840, 60,
                      ErsteReihe + int(reihen.size()) * Reihenabstand - 840);

    for (int spalte = 0; spalte < 4; ++spalte) {
        QLabel* kopf = forms::Beschriftung(Fläche(), spalte % 2 == 0 ? "Am Anfang" : "Verloren",
                                           SpaltenLeft(spalte, breite), 1440, Namenbreite + Zahlbreite, 255);
        kopf->setAlignment(Qt::AlignCenter);
    }
    for (size_t r = 0; r < reihen.size(); ++r) {
        const int top = ErsteReihe + int(r) * Reihenabstand;
        Zeile zeile{};
        for (int spalte = 0; spalte < 4; ++spalte) {
            const int left = SpaltenLeft(spalte, breite);
            forms::Beschriftung(Fläche(), reihen[r], left, top, Namenbreite, 255)
                ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            zeile[spalte] = forms::Beschriftung(Fläche(), {}, left + Namenbreite + 60, top, Zahlbreite, 255);
        }
        reihen_.push_back(zeile);
    }
    cmdOK = forms::Farbknopf(Fläche(), "OK", breite / 2 - 727, höhe - 495 - 600, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void Schlachtergebnisfenster::Form_Load() {
    forms::Hintergrund(*this);
    forms::ObenHalten(*this);
    forms::Zentrieren(*this);
}

void Schlachtergebnisfenster::cmdOK_Click() {
    forms::Unload(*this);
}

void Schlachtergebnisfenster::Kopf(bool angreiferGewonnen, const std::string& angreifer,
                                   const std::string& verteidiger) {
    lblGV->setText(QString::fromStdString(Ausgangstext(angreiferGewonnen)));
    lblAngreifer->setText(QString::fromStdString(angreifer));
    lblVerteidiger->setText(QString::fromStdString(verteidiger));
}

void Schlachtergebnisfenster::Zahl(QLabel* l, int64_t wert) {
    l->setText(QString::fromStdString(plattform::Text(wert)));
}
