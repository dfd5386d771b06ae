#include "map/frmÜbersicht.h"

#include "forms/Bildfeld.h"
#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Tasten.h"
#include "forms/Twips.h"
#include "map/frmFdÜä.h"
#include "map/frmKarte.h"
#include "platform/Zahlen.h"
#include "resources/LumoDLL.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

QColor AusRGB(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The window and the labels: the pointer over them is not over the map.
class Zeigerwache : public QObject {
public:
    explicit Zeigerwache(frmÜbersicht* fenster) : QObject(fenster), fenster_(fenster) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) fenster_->Zeigerweg();
        return false;
    }

private:
    frmÜbersicht* fenster_;
};

constexpr int KnopfBreite = 3015;
constexpr int BildTop = 960;

// How much of the picture the window shows, in pixels: all of it where the screen has room, else
// as much as fits beside the window's margins, with a scroll bar taking its share.
QSize Bereichsgröße(QSize bild, int balken) {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm) return bild;
    const QRect frei = schirm->availableGeometry();
    // The margins of the layout, and room for the window's border and title bar.
    const QSize platz(std::max(64, frei.width() - forms::Px(1890) - 16),
                      std::max(64, frei.height() - forms::Px(1200) - 48));
    bool quer = bild.width() > platz.width(), hoch = bild.height() > platz.height();
    if (quer && !hoch) hoch = bild.height() > platz.height() - balken;
    if (hoch && !quer) quer = bild.width() > platz.width() - balken;
    const int breite = hoch ? std::min(bild.width(), platz.width() - balken) + balken : bild.width();
    const int höhe = quer ? std::min(bild.height(), platz.height() - balken) + balken : bild.height();
    return {std::min(breite, platz.width()), std::min(höhe, platz.height())};
}

} // namespace

QImage Übersichtsbild(const Spielzustand& s, bool feindverteilung) {
    const int32_t breite = s.Kartenfelder.Breite(), höhe = s.Kartenfelder.Höhe();
    QImage bild(std::max(1, 2 * breite), std::max(1, 2 * höhe), QImage::Format_RGB32);
    bild.fill(AusRGB(Übersichtsgrund));
    for (int32_t y = 1; y <= höhe; ++y)
        for (int32_t x = 1; x <= breite; ++x) {
            const QRgb rgb = AusRGB(Übersichtspunktfarbe(s, s.Kartenfelder[x][y], feindverteilung)).rgb();
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) bild.setPixel(2 * x - 2 + dx, 2 * y - 2 + dy, rgb);
        }
    return bild;
}

frmÜbersicht::frmÜbersicht() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Übersicht");
    cmdFarbenändern = new forms::Schaltfläche("Farben ändern", Fläche());
    cmdFarbenändern->BackColor(forms::Hellrot);
    forms::Farbrückmeldung(cmdFarbenändern);
    optÜbersichtskarte = new QRadioButton("Übersichtskarte", Fläche());
    optFeindverteilung = new QRadioButton("Feindverteilung", Fläche());
    Bildbereich = new QScrollArea(Fläche());
    Bildbereich->setFrameShape(QFrame::NoFrame);
    Bildbereich->setWidgetResizable(false);
    // The picture tells the window where the pointer is.
    auto* bild = new forms::Bildfeld(Bildbereich);
    bild->BeiBewegung([this](QPoint p) { picÜbersicht_MouseMove(p.x(), p.y()); });
    bild->BeiDrücken([this](Qt::MouseButton, QPoint p) { picÜbersicht_MouseDown(p.x(), p.y()); });
    picÜbersicht = bild;
    Bildbereich->setWidget(picÜbersicht);
    lblXAchse = new QLabel("X:", Fläche());
    lblYAchse = new QLabel("Y:", Fläche());
    lblX = new QLabel("-", Fläche());
    lblY = new QLabel("-", Fläche());

    auto* wache = new Zeigerwache(this);
    Fläche()->setMouseTracking(true);
    Fläche()->installEventFilter(wache);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblXAchse, lblYAchse, lblX, lblY, Bildbereich->horizontalScrollBar(),
                                         Bildbereich->verticalScrollBar()}) {
        w->setMouseTracking(true);
        w->installEventFilter(wache);
    }

    QObject::connect(cmdFarbenändern, &QPushButton::clicked, [this] { cmdFarbenändern_Click(); });
    QObject::connect(optÜbersichtskarte, &QRadioButton::clicked, [this] { optÜbersichtskarte_Click(); });
    QObject::connect(optFeindverteilung, &QRadioButton::clicked, [this] { optFeindverteilung_Click(); });
}

void frmÜbersicht::Form_Load() {
    const forms::Sanduhrzeit sanduhr;
    if (laufzeit().ÜbersichtNachführen == 1) {
        forms::Unload(*this);
        return;
    }
    hintergrund_ = lumoDLL().LumoPicture(TarvoLumo(), 36);
    forms::ObenHalten(*this);
    Zeichnen();
    forms::Zentrieren(*this);
}

void frmÜbersicht::Zeichnen() {
    const Spielzustand& s = spiel();
    const bool feinde = s.Feindverteilung == 1;
    (feinde ? optFeindverteilung : optÜbersichtskarte)->setChecked(true);

    const QSize bildPixel(std::max(1, 2 * s.Kartenfelder.Breite()), std::max(1, 2 * s.Kartenfelder.Höhe()));
    const QSize sichtbar =
        Bereichsgröße(bildPixel, Bildbereich->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int bildBreite = forms::Tw(sichtbar.width());
    const int bildHöhe = forms::Tw(sichtbar.height());
    const int breite = Übersichtsbreite(bildBreite);
    // The old outer height held the tool window's title bar and frame, which our client area lacks.
    FlächeTwips(breite, Übersichtshöhe(bildHöhe) - 330);
    // Picture 36 is made to be tiled: a window wider than it (a long map) is covered all over.
    if (!hintergrund_.isNull()) {
        QPixmap fläche(Fläche()->size());
        QPainter(&fläche).drawTiledPixmap(fläche.rect(), hintergrund_);
        Hintergrundbild(fläche);
    }

    const int bildLeft = breite / 2 - bildBreite / 2;
    forms::Platzieren(Bildbereich, bildLeft, BildTop, bildBreite, bildHöhe);
    picÜbersicht->resize(bildPixel);
    forms::Platzieren(lblXAchse, bildLeft - 600, BildTop, 255, 255);
    forms::Platzieren(lblX, bildLeft - 360, BildTop, 345, 255);
    forms::Platzieren(lblYAchse, bildLeft + bildBreite + 105, BildTop, 255, 255);
    forms::Platzieren(lblY, bildLeft + bildBreite + 345, BildTop, 345, 255);
    const int knopfLeft = breite / 2 - KnopfBreite / 2;
    forms::Platzieren(cmdFarbenändern, knopfLeft, 240, KnopfBreite, 255);
    forms::Platzieren(optÜbersichtskarte, knopfLeft, 480, 1455, 255);
    forms::Platzieren(optFeindverteilung, knopfLeft + 1560, 480, 1455, 255);

    bild_ = Übersichtsbild(s, feinde);
    rahmenfarbe_ = Rahmenfarbe(feinde);
    Rahmen = {};
    if (MitRahmen()) {
        if (const frmKarte* karte = forms::IfLoaded<frmKarte>()) {
            laufzeit().SichtfensterX = plattform::Auf16(karte->cmd1Tag());
            laufzeit().SichtfensterY = plattform::Auf16(karte->cmd2Tag());
            RahmenZeichnen(laufzeit().SichtfensterX, laufzeit().SichtfensterY);
        }
    }
    picÜbersicht->setPixmap(QPixmap::fromImage(bild_));
    RahmenZeigen();
}

void frmÜbersicht::RahmenZeigen() {
    if (Rahmen == Rahmenpunkte{}) return;
    // The frame spans 15 x 10 fields from its first point; keep a field of room around it.
    Bildbereich->ensureVisible(Rahmen[0].x + 14, Rahmen[0].y + 9, 17, 12);
}

bool frmÜbersicht::MitRahmen() const {
    return laufzeit().Übersichtsaufruf == 1 && !OhneRahmen(spiel().Kartenbreite, spiel().Kartenhöhe);
}

void frmÜbersicht::RahmenZeichnen(int32_t X, int32_t Y) {
    Rahmen = RahmenBerechnen(X, Y);
    const QRgb farbe = AusRGB(rahmenfarbe_).rgb();
    for (const Pixel& p : Rahmen)
        if (bild_.valid(p.x, p.y)) bild_.setPixel(p.x, p.y, farbe);
}

void frmÜbersicht::Fensterneusetzen() {
    const frmKarte* karte = forms::IfLoaded<frmKarte>();
    if (!MitRahmen() || !karte) {
        forms::Normalzeiger();
        return;
    }
    const Spielzustand& s = spiel();
    const bool feinde = s.Feindverteilung == 1;
    // The old frame's pixels from the fields as they are now; one that lies off the map is skipped.
    for (const Pixel& p : Rahmen) {
        const Feld f = FeldDesPixels(p.x, p.y);
        if (!s.Kartenfelder.Enthält(f.x, f.y) || !bild_.valid(p.x, p.y)) continue;
        bild_.setPixel(p.x, p.y, AusRGB(Übersichtspunktfarbe(s, s.Kartenfelder[f.x][f.y], feinde)).rgb());
    }
    RahmenZeichnen(karte->cmd1Tag(), karte->cmd2Tag());
    picÜbersicht->setPixmap(QPixmap::fromImage(bild_));
    RahmenZeigen();
}

void frmÜbersicht::picÜbersicht_MouseDown(int px, int py) {
    if (laufzeit().Übersichtsaufruf == 0) return;
    const auto ziel = KlickZiel(px, py, spiel().Kartenbreite, spiel().Kartenhöhe);
    if (frmKarte* karte = forms::IfLoaded<frmKarte>(); ziel && karte) karte->Springen(ziel->x, ziel->y);
}

void frmÜbersicht::cmdFarbenändern_Click() {
    forms::Show<frmFdÜä>();
}

void frmÜbersicht::Form_Unload(int& Cancel) {
    // Opened from the map window the overview only hides, unless that window really closes it.
    if (laufzeit().ÜbersichtSchließen == 0 && laufzeit().Übersichtsaufruf == 1) {
        Cancel = 1;
        hide();
    }
}

bool frmÜbersicht::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == forms::vbKeyEscape) {
        forms::Unload(*this);
        return true;
    }
    return forms::Form::Form_KeyDown(KeyCode, Shift);
}

void frmÜbersicht::optÜbersichtskarte_Click() {
    if (spiel().Feindverteilung != 1) return;
    spiel().Feindverteilung = 0;
    const forms::Sanduhrzeit sanduhr;
    Zeichnen();
}

void frmÜbersicht::optFeindverteilung_Click() {
    if (spiel().Feindverteilung != 0) return;
    spiel().Feindverteilung = 1;
    const forms::Sanduhrzeit sanduhr;
    Zeichnen();
}

void frmÜbersicht::picÜbersicht_MouseMove(int px, int py) {
    const auto feld = ZeigerFeld(px, py, spiel().Kartenbreite, spiel().Kartenhöhe);
    if (!feld) return;
    lblX->setText(QString::number(feld->x));
    lblY->setText(QString::number(feld->y));
}

void frmÜbersicht::Zeigerweg() {
    lblX->setText("-");
    lblY->setText("-");
}
