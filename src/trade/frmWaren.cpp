#include "trade/frmWaren.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Strich.h"
#include "forms/Tasten.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Bezeichnungen.h"
#include "state/Spielzustand.h"
#include "trade/Handelsanzeige.h"

#include <QButtonGroup>
#include <QFrame>
#include <QSignalBlocker>

namespace {

// The tab control's pages begin below its tabs; the design places their controls from its top.
constexpr int Reiterhöhe = 360;

void Senkrechte(QWidget* eltern, int left, int höhe) {
    new forms::Strich(eltern, left, 600 - Reiterhöhe, left, 600 - Reiterhöhe + höhe, Qt::black);
}

} // namespace

frmWaren::frmWaren() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Warenkauf / Warenverkauf");
    FlächeTwips(8175, 9630);
    QWidget* f = Fläche();
    Tafel(f, 120, 120, 7935, 375);
    forms::Beschriftung(f, "Handelsschiffskapazität:", 120, 120, 1815, 255);
    lblHK = forms::Beschriftung(f, {}, 2040, 120, 1815, 255);
    forms::Beschriftung(f, "Verwendet:", 4080, 120, 855, 255);
    lblVerwendet = forms::Beschriftung(f, "0", 5040, 120, 3015, 255);

    SSTabWaren = new QTabWidget(f);
    forms::Platzieren(SSTabWaren, 120, 480, 7935, 9015);
    QWidget* seiten[2] = {new QWidget, new QWidget};
    SSTabWaren->addTab(seiten[0], "Fertigprodukte");
    SSTabWaren->addTab(seiten[1], "Nicht verarbeitete Produkte");
    for (int t = 0; t < 2; ++t) {
        QWidget* s = seiten[t];
        const std::pair<const char*, int> köpfe[] = {
            {"Waren", 360}, {"Aufträge", 1200}, {"Preis", 2520}, {"Bestand", 3360}};
        for (auto [text, left] : köpfe) forms::Beschriftung(s, text, left, 720 - Reiterhöhe, 855, 255);
        forms::Beschriftung(s, "Menge", 4200, 720 - Reiterhöhe, 3615, 255);
        for (int left : {1080, 2400, 3240, 4080}) Senkrechte(s, left, t == 0 ? 6735 : 7455);
    }

    for (size_t i = 0; i < Marktwaren.size(); ++i) {
        const Marktware& w = Marktwaren[i];
        Warenzeile& z = Zeilen[i];
        z.fra = new QFrame(seiten[w.Fertig ? 0 : 1]);
        forms::Platzieren(z.fra, 240, 960 + 720 * (w.Zeile - 1) - Reiterhöhe, 7455, 650);
        z.pic = new forms::Bildfeld(z.fra);
        forms::Platzieren(z.pic, 120, 120, 480, 480);
        z.pic->BeiKlick([this, i] { Bild_Click(i); });
        z.optK = new QRadioButton("Kaufen", z.fra);
        forms::Platzieren(z.optK, 960, 120, 1215, 255);
        z.optV = new QRadioButton("Verkaufen", z.fra);
        forms::Platzieren(z.optV, 960, 360, 1215, 255);
        // Neither option is chosen until the start-up or the player picks one.
        auto* gruppe = new QButtonGroup(z.fra);
        gruppe->addButton(z.optK);
        gruppe->addButton(z.optV);
        z.lblP = forms::Beschriftung(z.fra, {}, 2280, 240, 615, 255);
        z.lblB = forms::Beschriftung(z.fra, {}, 3120, 240, 615, 255);
        z.Slider = new forms::Auftragsregler(z.fra);
        forms::Platzieren(z.Slider, 3840, 120, 3135, 495);
        z.Slider->Enabled(false);
        z.lblMenge = forms::Beschriftung(z.fra, "0", 6960, 240, 375, 255);
        z.Slider->BeiÄnderung([this, i] { Slider_Change(i); });
        QObject::connect(z.optK, &QRadioButton::clicked, [this, i] { Option_Click(i, Marktoption::Kaufen); });
        QObject::connect(z.optV, &QRadioButton::clicked,
                         [this, i] { Option_Click(i, Marktoption::Verkaufen); });
    }
}

frmWaren::~frmWaren() = default;

void frmWaren::Form_Load() {
    forms::Hintergrund(*this);
    forms::Zentrieren(*this);
    const QCursor hand = forms::Handzeiger();
    for (size_t i = 0; i < Marktwaren.size(); ++i) {
        Zeilen[i].pic->setPixmap(forms::Containerbild(Warenbild(Marktwaren[i].Lager)));
        Zeilen[i].pic->setCursor(hand);
    }
    // The turn end books the standing orders again without this window; opened, it only shows them.
    markt_ = std::make_unique<Warenmarkt>(spiel(), meldungen(), false);
    lblHK->setText(forms::Anzeigetext(spiel().Handelsschiffskapazität));
    for (size_t i = 0; i < Marktwaren.size(); ++i) {
        Zeilen[i].lblP->setText(forms::Anzeigetext(Marktpreis(spiel(), Marktwaren[i])));
        Zeilen[i].lblB->setText(forms::Anzeigetext(markt_->Lagerzahl(i)));
        ZeileZeigen(i);
    }
}

void frmWaren::ZeileZeigen(size_t i) {
    const Marktregler& r = markt_->Regler(i);
    Warenzeile& z = Zeilen[i];
    {
        const QSignalBlocker k(z.optK), v(z.optV);
        if (r.Option == Marktoption::Kaufen) z.optK->setChecked(true);
        if (r.Option == Marktoption::Verkaufen) z.optV->setChecked(true);
    }
    z.Slider->Max(r.Max);
    z.Slider->Value(r.Wert);
    z.Slider->Tag(static_cast<int32_t>(r.Gebucht));
    z.Slider->Enabled(r.Aktiv);
    z.lblMenge->setText(forms::Anzeigetext(r.Wert));
    lblVerwendet->setText(forms::Anzeigetext(markt_->Verwendet()));
}

void frmWaren::Slider_Change(size_t i) {
    markt_->Bewegen(i, Zeilen[i].Slider->Value());
    ZeileZeigen(i);
    forms::Auffrischen(forms::Anzeige::Geld | forms::Anzeige::Lager);
}

void frmWaren::Option_Click(size_t i, Marktoption option) {
    markt_->OptionWählen(i, option);
    ZeileZeigen(i);
    forms::Auffrischen(forms::Anzeige::Geld | forms::Anzeige::Lager);
}

void frmWaren::Bild_Click(size_t i) {
    forms::Infozeile(Marktwaren[i].Info);
}

bool frmWaren::Form_KeyDown(int KeyCode, int Shift) {
    // Every press of a key counts; a key held down does not open the topic again and again.
    if (forms::TasteWiederholt()) return false;
    if (KeyCode == forms::vbKeyEscape) {
        forms::Unload(*this);
        return true;
    }
    return forms::Form::Form_KeyDown(KeyCode, Shift);
}
