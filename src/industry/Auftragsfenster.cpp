#include "industry/Auftragsfenster.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "industry/Erweiterung.h"
#include "industry/Rezeptzeilen.h"
#include "industry/frmFE.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

namespace {

// The recipe row at one height.
template <size_t N>
std::vector<Auftragsentwurf::Rezeptbild> Rezeptreihe(const std::array<int, N>& bilder,
                                                     const std::array<int, N>& lefts, int top) {
    std::vector<Auftragsentwurf::Rezeptbild> r;
    for (size_t i = 0; i < N; ++i) r.push_back({bilder[i], lefts[i], top});
    return r;
}

} // namespace

Auftragsentwurf Zweireglerentwurf(const char* caption, Werk w, int gebäudebild,
                                  const std::array<int, 8>& rezept) {
    return {{caption, caption, 6495, 8895, 2520, 8040, true, true},
            w,
            gebäudebild,
            {360, 960},
            Rezeptreihe(rezept, {360, 960, 1680, 2400, 3000, 3720, 4440, 5520}, 5280),
            Auftragsentwurf::Ort{5040, 5400},
            {{360, 1440, 5880}, {2400, 3480, 5880}, {360, 3840, 720}},
            1,
            {Auftragsentwurf::Ort{360, 5880}, Auftragsentwurf::Ort{360, 6840}},
            {Auftragsentwurf::Ort{360, 6120}, Auftragsentwurf::Ort{360, 7080}},
            Auftragsentwurf::Ort{360, 480},
            2655,
            false};
}

Auftragsentwurf Einreglerentwurf(const char* caption, Werk w, int gebäudebild,
                                 const std::array<int, 7>& rezept) {
    return {{caption, caption, 6495, 7935, 2520, 7080, true, true},
            w,
            gebäudebild,
            {360, 960},
            Rezeptreihe(rezept, {360, 960, 1680, 2400, 3000, 3720, 4440}, 5280),
            std::nullopt,
            {{360, 1440, 5880}, {2400, 3480, 5880}},
            1,
            {Auftragsentwurf::Ort{360, 5880}},
            {Auftragsentwurf::Ort{360, 6120}},
            Auftragsentwurf::Ort{360, 480},
            2655,
            false};
}

Auftragsfenster::Auftragsfenster(const Auftragsentwurf& e) : Gebäudefenster(e.Fenster), entwurf_(e) {
    QWidget* f = Fläche();
    const Werksregel& regel = Regel();
    if (regel.Erweiterbar) {
        pic0 = Bild(4080, 360, 600, 480, 1, [this] { pic0_Click(); });
        pic0->hide();
        cmdErweitern = forms::Farbknopf(f, "Erweitern", 4800, 360, 1335, 495);
        QObject::connect(cmdErweitern, &QPushButton::clicked, [this] { cmdErweitern_Click(); });
    }
    for (const Auftragsentwurf::Rezeptbild& b : e.Rezept)
        pic.push_back(Bild(b.left, b.top, 480, 480, b.bild, [this] { pic_Click(); }));
    Picture1 = Text({}, e.Gebäudeort.left, e.Gebäudeort.top, 5775, 3975);
    for (const Auftragsentwurf::Strecke& l : e.Linien)
        Line.push_back(forms::Markierung(f, l.x1, l.y, l.x2, l.y, e.Linienbreite));
    for (int i = 0; i < regel.Reglerzahl; ++i) {
        lblA[i] = Text("0", e.Menge[i].left, e.Menge[i].top, 5775, 255);
        Slider[i] = new forms::Auftragsregler(f);
        forms::Platzieren(Slider[i], e.Regler[i].left, e.Regler[i].top, 5775, 495);
        Slider[i]->BeiÄnderung([this, i] { Slider_Change(i); });
    }
    if (e.Kapazität) {
        lblK = Text({}, e.Kapazität->left + 840, e.Kapazität->top, e.KapazitätBreite, 255);
        lblKapazität = Text("Kapazität:", e.Kapazität->left, e.Kapazität->top, 735, 255);
    }
    if (e.Oder) lbl = Bild(e.Oder->left, e.Oder->top, 375, 255, 0, [this] { pic_Click(); });
    if (lbl) lbl->setText("oder");
}

void Auftragsfenster::Form_Load() {
    Einrichten();
    if (laufzeit().Warenbilder == 1 || entwurf_.BilderImmer) {
        Picture1->setPixmap(forms::Containerbild(entwurf_.Gebäudebild));
        Bilder();
    }
    const Werksregel& regel = Regel();
    Spielzustand& s = spiel();
    if (regel.Erweiterbar) pic0->setVisible(s.Erweiterung[*regel.Erweiterbar] == 1);
    if (lblK) lblK->setText(forms::Anzeigetext(Reglerhöchstwert(s, regel.Aufträge[0])));
    // Opened by the player: the orders are only stepped down. The turn end books them again through
    // the rule, without this window.
    const Werksstart start = WerkStarten(s, meldungen(), entwurf_.Betrieb, Startart::Öffnen);
    for (int i = 0; i < regel.Reglerzahl; ++i) {
        Slider[i]->Max(start.regler[i].max);
        Slider[i]->Value(start.regler[i].wert);
        Slider[i]->Tag(start.regler[i].wert);
        lblA[i]->setText(forms::Anzeigetext(start.regler[i].wert));
    }
    LinienZeigen(Line, start.linien);
    // A step-down may have given something back.
    forms::Auffrischen(forms::Anzeige::Arbeitskräfte | forms::Anzeige::Lager);
}

void Auftragsfenster::Slider_Change(int i) {
    const Werksregel& regel = Regel();
    forms::Auftragsregler* regler = Slider[i];
    const int64_t nachbar = regel.Reglerzahl == 2 ? Slider[1 - i]->Value() : 0;
    const Auftragsart art = regel.Aufträge[i];
    const Auftragslauf lauf =
        AuftragBuchen(spiel(), meldungen(), art, regler->Value(), regler->Tag(), nachbar);
    regler->Value(lauf.wert);
    regler->Tag(lauf.wert);
    lblA[i]->setText(forms::Anzeigetext(lauf.wert));
    LinienZeigen(Line, lauf.linien);
    // The capitol takes no labour and leaves the overview's labour number alone.
    forms::Auffrischen(RegelVon(art).Arbeit > 0 ? forms::Anzeige::Arbeitskräfte | forms::Anzeige::Lager
                                                : forms::Anzeige::Lager);
}

void Auftragsfenster::pic_Click() {
    forms::Infozeile(Rezeptzeile(spiel(), entwurf_.Betrieb));
}

void Auftragsfenster::pic0_Click() {
    forms::Infozeile(WirdErweitert);
}

void Auftragsfenster::cmdErweitern_Click() {
    forms::ShowModal<frmFE>();
    // The dialog answers in the main window's Tag; a "1" is taken and set back.
    forms::Hauptfensteransicht* haupt = forms::Hauptfenster();
    const bool bestätigt = haupt && haupt->Tag() == 1;
    if (bestätigt) haupt->Tag() = 0;
    pic0->setVisible(ErweiterungEntscheiden(spiel(), meldungen(), *Regel().Erweiterbar, bestätigt));
    forms::Auffrischen(forms::Anzeige::Lager);
}
