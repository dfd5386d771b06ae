#include "map/frmKarte.h"

#include "forms/Bildfeld.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Tasten.h"
#include "map/Gleisfeldzählung.h"
#include "map/Kachelansicht.h"
#include "map/Kachelvorrat.h"
#include "map/Uebersicht.h"
#include "map/frmÜbersicht.h"
#include "platform/Hilfe.h"
#include "platform/Zahlen.h"
#include "platform/Zeitweise.h"
#include "resources/LumoDLL.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QEvent>
#include <algorithm>

namespace {

QGroupBox* Rahmen(QWidget* eltern, const QString& titel, int left, int top, int breite, int höhe) {
    auto* r = new QGroupBox(titel, eltern);
    forms::Platzieren(r, left, top, breite, höhe);
    return r;
}

// The strips around the view: the pointer there is over no field.
class Randwache : public QObject {
public:
    Randwache(frmKarte* fenster) : QObject(fenster), fenster_(fenster) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) fenster_->Rand_MouseMove();
        return false;
    }

private:
    frmKarte* fenster_;
};

constexpr const char* KeinKartenteil = "- Kein Kartenteil angewählt -";
constexpr int Tastenschritt[] = {102, 100, 98, 104}; // keypad 6, 4, 2, 8

} // namespace

void KartenfensterSchließen() {
    forms::Unload<frmKarte>();
    plattform::Zeitweise schließen(laufzeit().ÜbersichtSchließen, 1);
    forms::Unload<frmÜbersicht>();
}

frmKarte::frmKarte() {
    Caption("Karte");
    FlächeTwips(15270, 11190);

    // The canvas first: the strips and the tab lie on top of it.
    fraBilder = new Kachelansicht(ansicht, spiel(), Fläche());
    forms::Platzieren(fraBilder, Ansicht::SichtLinks, Ansicht::SichtOben,
                      Ansicht::SichtRechts - Ansicht::SichtLinks, Ansicht::SichtUnten - Ansicht::SichtOben);
    fraBilder->Klick = [this](int i) { Img_Click(i); };
    fraBilder->Zeiger = [this](int i) { Img_MouseMove(i); };

    tabKarte = new QTabWidget(Fläche());
    forms::Platzieren(tabKarte, 0, 0, 15375, 1455);
    tabKarte->setFocusPolicy(Qt::NoFocus);

    auto* karte = new QWidget;
    fra3 = Rahmen(karte, {}, 0, 0, 15210, 1080);
    QGroupBox* fraScrollGN = Rahmen(fra3, "Scrollgeschwindigkeit / Gitternetz", 120, 0, 4575, 1020);
    CheckGN = new QCheckBox("Gitternetz", fraScrollGN);
    forms::Platzieren(CheckGN, 120, 240, 2000, 300);
    optSchnell = new QRadioButton("Schnell", fraScrollGN);
    optMittel = new QRadioButton("Mittel", fraScrollGN);
    optLangsam = new QRadioButton("Langsam", fraScrollGN);
    forms::Platzieren(optSchnell, 120, 600, 1300, 300);
    forms::Platzieren(optMittel, 1560, 600, 1300, 300);
    forms::Platzieren(optLangsam, 3000, 600, 1400, 300);

    QGroupBox* fraInfo = Rahmen(fra3, "Info über das angewählte Kartenteil", 4815, 0, 5415, 1020);
    lblInfo = forms::Beschriftung(fraInfo, KeinKartenteil, 120, 270, 5175, 300);
    lblZusatz = forms::Beschriftung(fraInfo, {}, 120, 600, 5175, 300);

    QGroupBox* fraKarteninfo = Rahmen(fra3, "Karteninfo", 10350, 0, 4740, 1020);
    forms::Beschriftung(fraKarteninfo, "Name:", 120, 270, 720, 300);
    lblN = forms::Beschriftung(fraKarteninfo, {}, 840, 270, 3780, 300);
    forms::Beschriftung(fraKarteninfo, "Breite:", 120, 600, 720, 300);
    lblB = forms::Beschriftung(fraKarteninfo, {}, 840, 600, 1200, 300);
    forms::Beschriftung(fraKarteninfo, "Höhe:", 2160, 600, 720, 300);
    lblH = forms::Beschriftung(fraKarteninfo, {}, 2880, 600, 1200, 300);
    tabKarte->addTab(karte, "Karte");

    auto* gleise = new QWidget;
    const char* tipps[] = {"Gleis (oben) setzen", "Gleis (unten) setzen", "Gleis (rechts) setzen",
                           "Gleis (links) setzen"};
    for (int i = 0; i < 4; ++i) {
        auto* werkzeug = new forms::Bildfeld(gleise);
        werkzeug->BeiKlick([this, i] { picGleis_Click(i); });
        werkzeug->setAlignment(Qt::AlignCenter);
        werkzeug->setCursor(Qt::PointingHandCursor);
        picGleis[i] = werkzeug;
        forms::Platzieren(picGleis[i], 120 + 1140 * i, 30, 1020, 1020);
        picGleis[i]->setToolTip(tipps[i]);
    }
    // The map window's buttons have no colour feedback.
    cmdRückgängig = new QPushButton("Letzten Bauauftrag stornieren", gleise);
    forms::Platzieren(cmdRückgängig, 4920, 240, 3360, 495);
    cmdRückgängig->setEnabled(false);
    forms::Beschriftung(gleise, "Kosten des letzten Bauauftrags:", 8640, 240, 3000, 300);
    lblKdlB = forms::Beschriftung(gleise, "0", 11700, 240, 1800, 300);
    forms::Beschriftung(gleise, "Aktueller Kontostand:", 8640, 600, 3000, 300);
    lblAK = forms::Beschriftung(gleise, {}, 11700, 600, 1800, 300);
    tabKarte->addTab(gleise, "Gleise setzen");

    fra1 = Rahmen(Fläche(), {}, 0, 1470, 480, 9440);
    forms::Beschriftung(fra1, "X:", 60, 240, 360, 255)->setAlignment(Qt::AlignCenter);
    lblX = forms::Beschriftung(fra1, "-", 15, 480, 450, 255);
    lblX->setAlignment(Qt::AlignCenter);
    fra2 = Rahmen(Fläche(), {}, 14910, 1470, 480, 9440);
    forms::Beschriftung(fra2, "Y:", 15, 240, 330, 255)->setAlignment(Qt::AlignCenter);
    lblY = forms::Beschriftung(fra2, "-", 0, 480, 360, 255);
    lblY->setAlignment(Qt::AlignCenter);

    cmdÜbersicht = new QPushButton("Ü  B  E  R  S  I  C  H  T", Fläche());
    forms::Platzieren(cmdÜbersicht, 0, 10920, 15375, 375);

    auto* wache = new Randwache(this);
    for (QWidget* w : std::initializer_list<QWidget*>{fra1, fra2, fra3, cmdÜbersicht}) {
        w->setMouseTracking(true);
        w->installEventFilter(wache);
    }

    QObject::connect(CheckGN, &QCheckBox::clicked, [this] { CheckGN_Click(); });
    QObject::connect(optSchnell, &QRadioButton::clicked, [this] { optSchnell_Click(); });
    QObject::connect(optMittel, &QRadioButton::clicked, [this] { optMittel_Click(); });
    QObject::connect(optLangsam, &QRadioButton::clicked, [this] { optLangsam_Click(); });
    QObject::connect(cmdRückgängig, &QPushButton::clicked, [this] { cmdRückgängig_Click(); });
    QObject::connect(cmdÜbersicht, &QPushButton::clicked, [this] { cmdÜbersicht_Click(); });
    bau.KachelVon = [this](int32_t x, int32_t y) {
        return static_cast<int16_t>(ansicht.KachelMitFeld({x, y}).value_or(0));
    };
}

void frmKarte::Form_Load() {
    Spielzustand& s = spiel();
    lblN->setText(QString::fromStdString(s.Kartenname));
    lblH->setText(forms::Anzeigetext(s.Kartenhöhe));
    lblB->setText(forms::Anzeigetext(s.Kartenbreite));
    lblAK->setText(forms::Anzeigetext(s.Geld));

    if (s.Gitternetz == 1) {
        s.Gitternetz = 0;
        CheckGN->setChecked(true);
        CheckGN_Click();
    }

    if (s.Kartenbreite == 15 && s.Kartenhöhe == 10) {
        for (QRadioButton* o : {optSchnell, optMittel, optLangsam}) o->setEnabled(false);
    } else {
        plattform::Zeitweise lädt(KarteLädt, 1);
        if (s.ScrollSchritt == 98) optLangsam->setChecked(true);
        if (s.ScrollSchritt == 480) optMittel->setChecked(true);
        if (s.ScrollSchritt == 960) optSchnell->setChecked(true);
    }

    for (int i = 0; i < 4; ++i) picGleis[i]->setPixmap(lumoDLL().LumoPicture(TarvoLumo(), 51 + i));

    ansicht.Starten(s.Kartenbreite, s.Kartenhöhe);
    // Only the tiles in view are read now; the others when scrolling brings them in.
    kachelvorrat().Öffnen(TarvoLumo());
    std::vector<int32_t> werte;
    for (int i : ansicht.SichtbareKacheln())
        if (const auto f = ansicht.KachelFeld(i); f && s.Kartenfelder.Enthält(f->x, f->y))
            werte.push_back(s.Kartenfelder[f->x][f->y]);
    kachelvorrat().Vorladen(std::move(werte));
    forms::Zentrieren(*this);
}

void frmKarte::Form_Unload(int&) {
    const forms::Sanduhrzeit sanduhr;
    laufzeit().ÜbersichtSchließen = 1;
    forms::Unload<frmÜbersicht>();
    laufzeit().ÜbersichtSchließen = 0;
    GleisfelderZählen(spiel());
}

bool frmKarte::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == forms::vbKeyF1) return forms::Form::Form_KeyDown(KeyCode, Shift);
    const Spielzustand& s = spiel();
    for (int r = 0; r < 4; ++r)
        if (KeyCode == Tastenschritt[r]) {
            Scrollschritt(static_cast<Scrollrichtung>(r));
            return true;
        }
    if (KeyCode >= forms::vbKeyNumpad0 && KeyCode <= forms::vbKeyNumpad0 + 9) {
        if (const auto ziel = Tastensprung(KeyCode, s.Kartenbreite, s.Kartenhöhe)) {
            Springen(ziel->x, ziel->y);
            BauauftragLeeren();
        }
        return true;
    }
    if (Shift & forms::vbCtrlMask) {
        switch (KeyCode) {
        case 'R':
            cmdRückgängig_Click();
            return true;
        case 'U':
            cmdÜbersicht_Click();
            return true;
        case 'N':
            CheckGN->setChecked(s.Gitternetz == 0);
            CheckGN_Click();
            return true;
        case 'H':
            if (const auto ziel = Hauptstadtsprung(s.Kartenfelder)) {
                Springen(ziel->x, ziel->y);
                BauauftragLeeren();
            }
            return true;
        }
    }
    switch (KeyCode) {
    case forms::vbKeyF1 + 4:
        optLangsam->setChecked(true);
        optLangsam_Click();
        return true;
    case forms::vbKeyF1 + 5:
        optMittel->setChecked(true);
        optMittel_Click();
        return true;
    case forms::vbKeyF1 + 6:
        optSchnell->setChecked(true);
        optSchnell_Click();
        return true;
    case forms::vbKeyEscape:
        forms::Unload(*this);
        return true;
    }
    return false;
}

void frmKarte::Scrollschritt(Scrollrichtung r) {
    // The step is one of the three speeds; a saved game with anything else scrolls slowly.
    const int schritt =
        spiel().ScrollSchritt >= 1 && spiel().ScrollSchritt <= 960 ? spiel().ScrollSchritt : 98;
    const forms::Hauptfensteransicht* haupt = forms::Hauptfenster();
    const int breite = haupt ? haupt->Width() : Ansicht::HauptfensterBreite;
    const int höhe = haupt ? haupt->Height() : Ansicht::HauptfensterHöhe;
    if (ansicht.Scrollen(r, schritt, breite, höhe) == Schrittergebnis::Rand) return;
    fraBilder->update();
    BauauftragLeeren();
    ÜbersichtNachführen();
}

void frmKarte::Springen(int32_t XPosLO, int32_t YPosLO) {
    const forms::Sanduhrzeit sanduhr;
    if (ansicht.Springen(XPosLO, YPosLO, SprungErzwingen == 1)) {
        fraBilder->update();
        ÜbersichtNachführen();
    }
}

// The overview's frame follows the view while the overview is shown; a hidden or closed overview
// is left as it is.
void frmKarte::ÜbersichtNachführen() {
    Laufzeit& l = laufzeit();
    l.ÜbersichtNachführen = 1;
    l.ÜbersichtSchließen = 1;
    if (frmÜbersicht* ü = forms::IfLoaded<frmÜbersicht>(); ü && ü->isVisible()) ü->Fensterneusetzen();
    l.ÜbersichtSchließen = 0;
    l.ÜbersichtNachführen = 0;
}

void frmKarte::CheckGN_Click() {
    Spielzustand& s = spiel();
    s.Gitternetz = s.Gitternetz == 0 ? 1 : 0;
    fraBilder->Gitternetz(s.Gitternetz == 1);
}

void frmKarte::cmdÜbersicht_Click() {
    Laufzeit& l = laufzeit();
    // A preview left open from the map choice shows the map as it was then: draw it anew.
    if (frmÜbersicht* vorschau = forms::IfLoaded<frmÜbersicht>(); vorschau && l.Übersichtsaufruf != 1) {
        l.ÜbersichtSchließen = 1;
        forms::Unload(*vorschau);
        l.ÜbersichtSchließen = 0;
    }
    l.Übersichtsaufruf = 1;
    if (frmÜbersicht* ü = forms::Show<frmÜbersicht>()) ü->Fensterneusetzen();
}

void frmKarte::cmdRückgängig_Click() {
    bau.Rückgängig(spiel(), meldungen());
    BaulabelsZeigen();
    GeldZeigen();
    fraBilder->update();
}

void frmKarte::BauauftragLeeren() {
    bau.Leeren();
    cmdRückgängig->setEnabled(false);
}

void frmKarte::Scrollgeschwindigkeit(int16_t schritt) {
    if (KarteLädt == 1) return;
    spiel().ScrollSchritt = schritt;
    plattform::Zeitweise erzwingen(SprungErzwingen, 1);
    Springen(std::max(1, ansicht.X()), std::max(1, ansicht.Y()));
}

void frmKarte::optSchnell_Click() {
    Scrollgeschwindigkeit(960);
}
void frmKarte::optMittel_Click() {
    Scrollgeschwindigkeit(480);
}
void frmKarte::optLangsam_Click() {
    Scrollgeschwindigkeit(98);
}

void frmKarte::picGleis_Click(int Index) {
    bau.WerkzeugWählen(Index);
    // The chosen tool stands out, so that the player sees what a click will build.
    for (int i = 0; i < 4; ++i)
        picGleis[i]->setFrameStyle(i == Index ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

void frmKarte::Img_Click(int Index) {
    const Feld f = ansicht.FeldDerKachel(Index);
    if (f.x < 1 || f.y < 1) return;
    const bool zuWenigGeld = bau.Bauauftrag(spiel(), meldungen(), f.x, f.y);
    BaulabelsZeigen();
    GeldZeigen();
    fraBilder->update();
    if (zuWenigGeld) plattform::HilfeZeigen("Nicht genügend Geld (Gleise)");
}

void frmKarte::Img_MouseMove(int Index) {
    const Spielzustand& s = spiel();
    const Feld f = ansicht.FeldDerKachel(Index);
    if (f.x < 1 || f.y < 1 || f.x > s.Kartenbreite || f.y > s.Kartenhöhe) return;
    const int32_t wert = s.Kartenfelder[f.x][f.y];
    lblX->setText(forms::Anzeigetext(f.x));
    lblY->setText(forms::Anzeigetext(f.y));
    lblInfo->setText(QString::fromStdString(uebersicht().Beschreibung(wert)));
    lblZusatz->setText(wert > 11000 ? "(Mit Gleisen!)" : wert < 10000 ? "(Feindliches Gebiet!)" : "");
}

void frmKarte::Rand_MouseMove() {
    lblInfo->setText(KeinKartenteil);
    lblZusatz->setText({});
    lblX->setText("-");
    lblY->setText("-");
}

void frmKarte::GeldZeigen() {
    const QString geld = forms::Anzeigetext(spiel().Geld);
    lblAK->setText(geld);
    forms::Auffrischen(forms::Anzeige::Geld);
}

void frmKarte::BaulabelsZeigen() {
    lblKdlB->setText(forms::Anzeigetext(bau.Kosten()));
    cmdRückgängig->setEnabled(bau.RückgängigMöglich());
}
