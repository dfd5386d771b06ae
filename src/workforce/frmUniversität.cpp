#include "workforce/frmUniversität.h"

#include "forms/Anzeige.h"
#include "forms/Bildfeld.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Strich.h"
#include "industry/frmIndustrie.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Auflösungskennung.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "workforce/Ausbildung.h"
#include "workforce/frmEa.h"

#include <optional>

namespace {

using G = Arbeitergruppe;
using E = Entwicklungsgut;

// The rows of "Bereits vorhanden". The anglers have no level: their row always shows 1.
struct Bestandszeile {
    const char* Text;
    G Gruppe;
    std::optional<E> Stufe;
};
constexpr Bestandszeile Bestandszeilen[] = {
    {"Bergmänner (Kohle):", G::BergmännerKohle, E::Kohle},
    {"Bergmänner (Eisen):", G::BergmännerEisen, E::Eisen},
    {"Bergmänner (Gold):", G::BergmännerGold, E::Gold},
    {"Landwirte (Getreideanbau):", G::LandwirteGetreideanbau, E::Getreide},
    {"Landwirte (Baumwollanbau):", G::LandwirteBaumwollanbau, E::Baumwolle},
    {"Landwirte (Obstanbau):", G::LandwirteObstanbau, E::Obst},
    {"Viehzüchter (Wollproduktion):", G::ViehzüchterWollproduktion, E::Wolle},
    {"Viehzüchter (Fleischproduktion):", G::ViehzüchterFleischproduktion, E::Fleisch},
    {"Förster:", G::Förster, E::Holz},
    {"Angler:", G::Angler, std::nullopt},
    {"Pferdezüchter:", G::Pferdezüchter, E::Pferde},
};
static_assert(std::size(Bestandszeilen) == frmUniversität::Gruppen);
static_assert(std::size(Studiengänge) == frmUniversität::Gruppen);

// A picture or label that writes its word into the info line when clicked.
forms::Bildfeld* Klickfeld(QWidget* eltern, std::function<void()> klick) {
    auto* b = new forms::Bildfeld(eltern);
    b->BeiKlick(std::move(klick));
    return b;
}

// Design positions on the tab pages, in twips.
constexpr int Zeilenhöhe = 420, ErsteZeile = 120;
constexpr int Bestandsabstand = 390, ErsterBestand = 480;

} // namespace

frmUniversität::frmUniversität() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Universität");
    FlächeTwips(12375, 6135);

    SSTabUniversität = new QTabWidget(Fläche());
    forms::Platzieren(SSTabUniversität, 120, 120, 12135, 5280);
    SSTabUniversität->setFocusPolicy(Qt::NoFocus);
    auto* ausbilden = new QWidget;
    auto* vorhanden = new QWidget;
    SSTabUniversität->addTab(ausbilden, "Ausbilden");
    SSTabUniversität->addTab(vorhanden, "Bereits vorhanden");

    Picture1 = forms::Beschriftung(ausbilden, {}, 120, 240, 4620, 3180);
    Picture1->setScaledContents(true);
    Line0 = new forms::Strich(ausbilden, 4860, 0, 4860, 4800, Qt::black);
    lblKosten = forms::Beschriftung(ausbilden, "Kosten:", 5040, 240, 1200, 255);
    pic1 = Klickfeld(ausbilden, [] { forms::Infozeile("Meister"); });
    forms::Platzieren(pic1, 5040, 720, 480, 480);
    lblMeister = forms::Beschriftung(ausbilden, {}, 5640, 840, 600, 255);
    Line1 = forms::Markierung(ausbilden, 5040, 1260, 5520, 1260, 2);
    pic2 = Klickfeld(ausbilden, [] { forms::Infozeile("Papier"); });
    forms::Platzieren(pic2, 5040, 1440, 480, 480);
    lblPapier = forms::Beschriftung(ausbilden, {}, 5640, 1560, 600, 255);
    Line2 = forms::Markierung(ausbilden, 5040, 1980, 5520, 1980, 2);
    lblGeld = Klickfeld(ausbilden, [] { forms::Infozeile("Geld"); });
    lblGeld->setText("Geld:");
    forms::Platzieren(lblGeld, 5040, 2280, 480, 255);
    lblG = forms::Beschriftung(ausbilden, {}, 5580, 2280, 720, 255);
    Line3 = forms::Markierung(ausbilden, 5040, 2580, 6300, 2580, 2);

    for (size_t z = 0; z < Gruppen; ++z) {
        const int top = ErsteZeile + int(z) * Zeilenhöhe;
        cmdName[z] = forms::Knopf(ausbilden, Studiengänge[z].Knopf, 6600, top, 2880, 330);
        QObject::connect(cmdName[z], &QPushButton::clicked, [this, z] { cmdName_Click(z); });
        Slider[z] = new forms::Auftragsregler(ausbilden);
        forms::Platzieren(Slider[z], 9540, top - 15, 2040, 360);
        Slider[z]->Max(UniversitätHöchstzahl);
        Slider[z]->SmallChange(1);
        Slider[z]->LargeChange(5);
        Slider[z]->BeiÄnderung([this, z] { Slider_Change(z); });
        lblAnzahl[z] = forms::Beschriftung(ausbilden, {}, 11640, top + 45, 360, 255);
    }

    Label13 = forms::Beschriftung(vorhanden, "Entwicklungsstufe:", 6000, 120, 1800, 255);
    for (size_t k = 0; k < Gruppen; ++k) {
        const int top = ErsterBestand + int(k) * Bestandsabstand;
        cmd[k] = forms::Knopf(vorhanden, "Auflösen", 360, top, 1095, 330);
        QObject::connect(cmd[k], &QPushButton::clicked, [this, k] { cmd_Click(k); });
        lblGruppe[k] = forms::Beschriftung(vorhanden, Bestandszeilen[k].Text, 1680, top + 45, 3000, 255);
        lblVorhanden[k] = forms::Beschriftung(vorhanden, {}, 4800, top + 45, 720, 255);
        lblStufe[k] = forms::Beschriftung(vorhanden, {}, 6300, top + 45, 600, 255);
    }

    cmdOK = forms::Farbknopf(Fläche(), "OK", 5460, 5520, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void frmUniversität::Form_Load() {
    const Spielzustand& s = spiel();
    forms::Hintergrund(*this);
    GebäudePlatzieren(*this, 660);
    Picture1->setPixmap(forms::Containerbild(23));
    pic1->setPixmap(forms::Containerbild(104));
    pic2->setPixmap(forms::Containerbild(111));
    pic1->setCursor(forms::Handzeiger());
    pic2->setCursor(forms::Handzeiger());

    for (size_t k = 0; k < Gruppen; ++k)
        lblVorhanden[k]->setText(forms::Anzeigetext(s.Rohstoffarbeiter[Bestandszeilen[k].Gruppe]));
    // Value first, then the booked count: a reopening in the same turn charges nothing again.
    for (size_t z = 0; z < Gruppen; ++z)
        Slider[z]->Value(s.Rohstoffarbeiterausbildung[Studiengänge[z].Gruppe]);
    for (size_t z = 0; z < Gruppen; ++z) Slider[z]->Tag(s.Rohstoffarbeiterausbildung[Studiengänge[z].Gruppe]);
    for (size_t z = 0; z < Gruppen; ++z)
        lblAnzahl[z]->setText(forms::Anzeigetext(s.Rohstoffarbeiterausbildung[Studiengänge[z].Gruppe]));
    for (size_t k = 0; k < Gruppen; ++k) {
        const auto stufe = Bestandszeilen[k].Stufe;
        lblStufe[k]->setText(stufe ? forms::Anzeigetext(s.Entwicklungsstufe[*stufe]) : "1");
    }
    SSTabUniversität->setCurrentIndex(laufzeit().IndustrieTag == 1 ? 1 : 0);
}

void frmUniversität::Form_Unload(int&) {
    IndustrieWiederZeigen();
}

void frmUniversität::cmdName_Click(size_t zeile) {
    Line1->hide();
    Line2->hide();
    Line3->hide();
    lblMeister->setText(forms::Anzeigetext(MeisterJeStudent));
    lblPapier->setText(forms::Anzeigetext(PapierJeStudent));
    lblG->setText(forms::Anzeigetext(Studiengänge[zeile].Geld));
}

void frmUniversität::Slider_Change(size_t zeile) {
    cmdName_Click(zeile);
    forms::Auftragsregler& r = *Slider[zeile];
    const plattform::Abstufung a =
        RohstoffarbeiterAusbilden(spiel(), meldungen(), Studiengänge[zeile], r.Value(), r.Tag());
    r.Value(a.wert);
    Line1->setVisible(a.Markiert(0));
    Line2->setVisible(a.Markiert(1));
    Line3->setVisible(a.Markiert(2));
    lblAnzahl[zeile]->setText(forms::Anzeigetext(a.wert));
    r.Tag(int32_t(a.wert));
    using forms::Anzeige;
    forms::Auffrischen(Anzeige::Arbeitskräfte | Anzeige::Arbeiter | Anzeige::Geld | Anzeige::Lager);
}

void frmUniversität::cmd_Click(size_t k) {
    laufzeit().Auflösungskennung = AuflösungskennungVon(Bestandszeilen[k].Gruppe);
    forms::ShowModal<frmEa>();
    // Nothing more: the dialog may have closed this window and opened a new one.
}

void frmUniversität::cmdOK_Click() {
    forms::Unload(*this);
}
