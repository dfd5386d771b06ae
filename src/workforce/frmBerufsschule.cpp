#include "workforce/frmBerufsschule.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "industry/frmIndustrie.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Spielzustand.h"
#include "workforce/Ausbildung.h"

#include <functional>

namespace {

struct Bild {
    int left, id;
};

// One picture row at its top: every picture 480 × 480 twips, each click the same explanation.
std::vector<forms::Bildfeld*> Bildreihe(QWidget* eltern, int top, std::initializer_list<Bild> bilder,
                                        const std::function<std::string()>& text) {
    std::vector<forms::Bildfeld*> reihe;
    for (const Bild& b : bilder) {
        auto* p = new forms::Bildfeld(eltern);
        forms::Platzieren(p, b.left, top, 480, 480);
        p->setProperty("bild", b.id);
        p->BeiKlick([text] { forms::Infozeile(text()); });
        reihe.push_back(p);
    }
    return reihe;
}

std::function<std::string()> Rezept(const Lehrgang& l) {
    return [&l] { return Rezeptzeile(spiel(), l); };
}

// The money of a recipe row ("100", "1000"): it explains the recipe as its pictures do.
forms::Bildfeld* Preisfeld(QWidget* eltern, const Lehrgang& l, int left, int top) {
    auto* p = new forms::Bildfeld(eltern);
    p->setText(QString::fromStdString(plattform::Text(l.Geld)));
    forms::Platzieren(p, left, top, 375, 255);
    p->BeiKlick([rezept = Rezept(l)] { forms::Infozeile(rezept()); });
    return p;
}

forms::Auftragsregler* Regler(QWidget* eltern, const Lehrgang& l, int top) {
    auto* r = new forms::Auftragsregler(eltern);
    forms::Platzieren(r, 6600, top, 5775, 495);
    r->Max(l.Höchstzahl);
    r->SmallChange(1);
    r->LargeChange(5);
    return r;
}

std::function<std::string()> Wert(Ausbildungsstufe a) {
    return [a] { return Wertzeile(a); };
}

} // namespace

frmBerufsschule::frmBerufsschule() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Berufsschule");
    FlächeTwips(12735, 7095);
    QWidget* f = Fläche();
    Picture1 = forms::Beschriftung(f, {}, 360, 1080, 5775, 3975);
    cmdOK = forms::Farbknopf(f, "OK", 5640, 6240, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
    Line0 = new forms::Strich(f, 6360, 0, 6360, 6000, Qt::black);
    Line00 = new forms::Strich(f, 6360, 2520, 12720, 2520, Qt::black);

    using A = Ausbildungsstufe;
    pic1 = Bildreihe(f, 360, {{8640, 102}, {9360, 129}, {10080, 101}}, Wert(A::UngelernteArbeiter));
    pic2 = Bildreihe(f, 1080, {{8280, 103}, {9000, 129}, {9720, 101}, {10320, 101}}, Wert(A::Facharbeiter));
    pic3 =
        Bildreihe(f, 1800, {{7680, 104}, {8400, 129}, {9120, 101}, {9720, 101}, {10320, 101}, {10920, 101}},
                  Wert(A::Meister));
    pic0 =
        Bildreihe(f, 2760, {{6600, 102}, {7320, 127}, {8040, 111}, {8760, 127}, {10080, 128}, {10800, 103}},
                  Rezept(Facharbeiterlehrgang));
    lbl1 = Preisfeld(f, Facharbeiterlehrgang, 9480, 2880);
    lblA1 = forms::Beschriftung(f, "0", 6600, 3360, 5775, 255);
    Slider1 = Regler(f, Facharbeiterlehrgang, 3600);

    pic00 = Bildreihe(
        f, 4440,
        {{6600, 103}, {7320, 127}, {8040, 111}, {8640, 111}, {9360, 127}, {10680, 128}, {11400, 104}},
        Rezept(Meisterlehrgang));
    lbl2 = Preisfeld(f, Meisterlehrgang, 10080, 4560);
    lblA2 = forms::Beschriftung(f, "0", 6600, 5040, 5775, 255);
    Slider2 = Regler(f, Meisterlehrgang, 5280);

    // Drawn over the value labels they lie on.
    Line1 = forms::Markierung(f, 6600, 3360, 7080, 3360, 2);
    Line2 = forms::Markierung(f, 8040, 3360, 8520, 3360, 2);
    Line3 = forms::Markierung(f, 9480, 3360, 9840, 3360, 2);
    Line4 = forms::Markierung(f, 6600, 5040, 7080, 5040, 2);
    Line5 = forms::Markierung(f, 8040, 5040, 9120, 5040, 2);
    Line6 = forms::Markierung(f, 10080, 5040, 10440, 5040, 2);

    facharbeiter_ = {&Facharbeiterlehrgang, Slider1, lblA1, {Line1, Line2, Line3}};
    meister_ = {&Meisterlehrgang, Slider2, lblA2, {Line4, Line5, Line6}};
    Slider1->BeiÄnderung([this] { Slider1_Change(); });
    Slider2->BeiÄnderung([this] { Slider2_Change(); });
}

void frmBerufsschule::Form_Load() {
    const Spielzustand& s = spiel();
    forms::Hintergrund(*this);
    GebäudePlatzieren(*this, 660);
    Picture1->setPixmap(forms::Containerbild(10));
    const QCursor hand = forms::Handzeiger();
    for (auto* reihe : {&pic1, &pic2, &pic3, &pic0, &pic00})
        for (forms::Bildfeld* p : *reihe) p->setPixmap(forms::Containerbild(p->property("bild").toInt()));
    for (auto* reihe : {&pic1, &pic2, &pic3, &pic0, &pic00})
        for (forms::Bildfeld* p : *reihe) p->setCursor(hand);
    lbl1->setCursor(hand);
    lbl2->setCursor(hand);

    Slider1->Value(s.Arbeiterausbildung[Ausbildungsstufe::Facharbeiter]);
    Slider2->Value(s.Arbeiterausbildung[Ausbildungsstufe::Meister]);
    Slider1->Tag(s.Arbeiterausbildung[Ausbildungsstufe::Facharbeiter]);
    Slider2->Tag(s.Arbeiterausbildung[Ausbildungsstufe::Meister]);
    // On the paid orders these lower nothing and queue nothing; they write the value labels.
    FacharbeiterAusbildungPrüfen();
    MeisterAusbildungPrüfen();
}

void frmBerufsschule::Form_Unload(int&) {
    IndustrieWiederZeigen();
}

void frmBerufsschule::Prüfen(const Kurs& k) {
    const plattform::Abstufung a =
        ArbeiterAusbilden(spiel(), meldungen(), *k.lehrgang, k.regler->Value(), k.regler->Tag());
    k.regler->Value(a.wert);
    for (size_t i = 0; i < k.linien.size(); ++i)
        if (a.Markiert(i)) k.linien[i]->show();
    k.anzahl->setText(QString::fromStdString(plattform::Text(a.wert)));
}

void frmBerufsschule::FacharbeiterAusbildungPrüfen() {
    Prüfen(facharbeiter_);
}

void frmBerufsschule::MeisterAusbildungPrüfen() {
    Prüfen(meister_);
}

void frmBerufsschule::Slider_Change(const Kurs& k) {
    for (forms::Strich* l : k.linien) l->hide();
    Prüfen(k);
    using forms::Anzeige;
    forms::Auffrischen(Anzeige::Arbeitskräfte | Anzeige::Arbeiter | Anzeige::Geld);
    k.regler->Tag(k.regler->Value());
    forms::Auffrischen(Anzeige::Lager);
}

void frmBerufsschule::Slider1_Change() {
    Slider_Change(facharbeiter_);
}

void frmBerufsschule::Slider2_Change() {
    Slider_Change(meister_);
}

void frmBerufsschule::cmdOK_Click() {
    forms::Unload(*this);
}
