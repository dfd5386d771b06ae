#include "industry/frmIndustrie.h"

#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Strich.h"
#include "forms/Tasten.h"
#include "forms/Twips.h"
#include "industry/Gebäudehaken.h"
#include "industry/frmBekleidungsfabrik.h"
#include "industry/frmKapitol.h"
#include "industry/frmLagerhaus.h"
#include "industry/frmMetallwerke.h"
#include "industry/frmMöbelfabrik.h"
#include "industry/frmNahrungsmittelfabrik.h"
#include "industry/frmRangierbahnhof.h"
#include "industry/frmStahlwerk.h"
#include "industry/frmSägewerk.h"
#include "industry/frmTextilfabrik.h"
#include "platform/Zahlen.h"
#include "platform/Zeitweise.h"
#include "services/Nahrungsinfo.h"
#include "state/Auflösungskennung.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QCursor>
#include <QPainter>

namespace {

constexpr int Breite = 5805, Höhe = 8415;

const QColor Hellblau{0, 0, 255};
const QColor Hellcyan{0, 255, 255};

struct Knopfentwurf {
    Gebäude gebäude;
    const char* text;
    int left, top, breite;
};
// In the order of their slots, which is also the tab order.
constexpr Knopfentwurf Knöpfe[] = {
    {Gebäude::Sägewerk, "Sägewerk", 960, 360, 2055},
    {Gebäude::Möbelfabrik, "Möbelfabrik", 3360, 360, 2055},
    {Gebäude::Textilfabrik, "Textilfabrik", 960, 1080, 2055},
    {Gebäude::Bekleidungsfabrik, "Bekleidungsfabrik", 3360, 1080, 2055},
    {Gebäude::Stahlwerk, "Stahlwerk", 960, 1800, 2055},
    {Gebäude::Metallwerke, "Metallwerke", 3360, 1800, 2055},
    {Gebäude::Nahrungsmittelfabrik, "Nahrungsmittelfabrik", 960, 2760, 2055},
    {Gebäude::Kapitol, "Kapitol", 3360, 2760, 2055},
    {Gebäude::Berufsschule, "Berufsschule", 960, 3720, 2055},
    {Gebäude::Universität, "Universität", 3360, 3720, 2055},
    {Gebäude::Rangierbahnhof, "Rangierbahnhof", 960, 4680, 2055},
    {Gebäude::Schiffswerft, "Schiffswerft", 3360, 4680, 2055},
    {Gebäude::Garnison, "Garnison", 2160, 6600, 2175},
    {Gebäude::Lagerhaus, "Lagerhaus", 1920, 7560, 2655},
};

// Closing the overview closes the building windows in this order.
constexpr Gebäude Schließreihenfolge[] = {
    Gebäude::Bekleidungsfabrik, Gebäude::Berufsschule, Gebäude::Garnison,
    Gebäude::Kapitol,           Gebäude::Lagerhaus,    Gebäude::Nahrungsmittelfabrik,
    Gebäude::Metallwerke,       Gebäude::Möbelfabrik,  Gebäude::Rangierbahnhof,
    Gebäude::Sägewerk,          Gebäude::Schiffswerft, Gebäude::Stahlwerk,
    Gebäude::Textilfabrik,      Gebäude::Universität,
};

struct Symbolentwurf {
    int bild, top;
    const char* info;
};
// pic1 … pic8 down the left edge; the number of each stands 600 twips below its top.
constexpr Symbolentwurf Symbole[] = {
    {101, 0, "Arbeitskraft"},    {102, 1080, "Ungelernter Arbeiter"},
    {103, 2160, "Facharbeiter"}, {104, 3240, "Meister"},
    {118, 4440, "Getreide"},     {119, 5400, "Obst"},
    {121, 6480, "Fleisch"},      {120, 7560, "Fisch"},
};

template <class F> Gebäudehaken Eigenes() {
    return {[] { return forms::Show<F>() != nullptr; }, [] { forms::Unload<F>(); }};
}

// The window of a building: this department's own, or the entry a later one has filled.
Gebäudehaken Fenster(Gebäude g) {
    switch (g) {
    case Gebäude::Sägewerk:
        return Eigenes<frmSägewerk>();
    case Gebäude::Möbelfabrik:
        return Eigenes<frmMöbelfabrik>();
    case Gebäude::Textilfabrik:
        return Eigenes<frmTextilfabrik>();
    case Gebäude::Bekleidungsfabrik:
        return Eigenes<frmBekleidungsfabrik>();
    case Gebäude::Stahlwerk:
        return Eigenes<frmStahlwerk>();
    case Gebäude::Metallwerke:
        return Eigenes<frmMetallwerke>();
    case Gebäude::Nahrungsmittelfabrik:
        return Eigenes<frmNahrungsmittelfabrik>();
    case Gebäude::Kapitol:
        return Eigenes<frmKapitol>();
    case Gebäude::Lagerhaus:
        return Eigenes<frmLagerhaus>();
    case Gebäude::Rangierbahnhof:
        return Eigenes<frmRangierbahnhof>();
    case Gebäude::Universität:
    case Gebäude::Berufsschule:
    case Gebäude::Garnison:
    case Gebäude::Schiffswerft:
        return FremdesGebäude(g);
    default:
        return {};
    }
}

forms::Bildfeld* Zahl(QWidget* eltern, int top) {
    auto* l = new forms::Bildfeld(eltern);
    forms::Platzieren(l, 0, top, 495, 255);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

} // namespace

Gebäuderahmen::Gebäuderahmen(QWidget* eltern) : QWidget(eltern), farbe_(Hellblau) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Gebäuderahmen::Farbe(const QColor& farbe) {
    farbe_ = farbe;
    update();
}

void Gebäuderahmen::paintEvent(QPaintEvent*) {
    // A border 10 pixels wide on the button's bounds: the outer half shows around the button.
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 5), farbe_);
    p.fillRect(QRect(r.left(), r.bottom() - 4, r.width(), 5), farbe_);
    p.fillRect(QRect(r.left(), r.top(), 5, r.height()), farbe_);
    p.fillRect(QRect(r.right() - 4, r.top(), 5, r.height()), farbe_);
}

frmIndustrie::frmIndustrie() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Industrie");
    FlächeTwips(Breite, Höhe);
    QWidget* f = Fläche();

    cmd = forms::Knopf(f, {}, -480, -120, 1095, 8775);
    cmd->setEnabled(false);
    for (int i = 0; i < 8; ++i) {
        pic[i + 1] = new forms::Bildfeld(f);
        forms::Platzieren(pic[i + 1], 0, Symbole[i].top, 480, 480);
        pic[i + 1]->BeiKlick([this, i] { pic_Click(i + 1); });
    }
    lblVA = Zahl(f, 600);
    lblUA = Zahl(f, 1680);
    lblF = Zahl(f, 2760);
    lblM = Zahl(f, 3840);
    for (Nahrungsart n : Alle<Nahrungsart>()) {
        forms::Bildfeld* l = Zahl(f, Symbole[4 + Nr(n)].top + 600);
        l->BeiKlick([this, n] { lblNahrung_Click(n); });
        lblNahrung[Nr(n)] = l;
    }
    for (Ausbildungsstufe a : Alle<Ausbildungsstufe>())
        pic[2 + Nr(a)]->BeiLoslassen([this, a](Qt::MouseButton b) { picArbeiter_MouseUp(a, b); });
    new forms::Strich(f, 0, 4320, 600, 4320, Qt::black);
    new forms::Strich(f, 605, 4320, 605, 4200, Qt::black, 2);

    for (const Knopfentwurf& k : Knöpfe) {
        auto* rahmen = new Gebäuderahmen(f);
        rahmen->setGeometry(forms::Px(k.left) - 5, forms::Px(k.top) - 5, forms::Px(k.breite) + 10,
                            forms::Px(495) + 10);
        shaIndustrie[Nr(k.gebäude)] = rahmen;
    }
    for (const Knopfentwurf& k : Knöpfe) {
        forms::Schaltfläche* knopf = forms::Farbknopf(f, k.text, k.left, k.top, k.breite, 495);
        knopf->BackColor(forms::Hellrot);
        const Gebäude g = k.gebäude;
        QObject::connect(knopf, &QPushButton::clicked, [this, g] { cmdGebäude_Click(g); });
        cmdGebäude[Nr(g)] = knopf;
    }
    cmdGebäude[Nr(Gebäude::Sägewerk)]->setFocus();

    mnuAuflösen = new QMenu(this);
    mnuA = mnuAuflösen->addAction("Auflösen");
}

void frmIndustrie::Form_Load() {
    forms::Hintergrund(*this);
    const forms::Hauptfensteransicht* haupt = forms::Hauptfenster();
    PositionTwips(haupt ? haupt->Left() : 0, (haupt ? haupt->Top() : 0) + 825);
    if (laufzeit().Warenbilder == 1) {
        const QCursor hand = forms::Handzeiger();
        for (int i = 0; i < 8; ++i) {
            pic[i + 1]->setPixmap(forms::Containerbild(Symbole[i].bild));
            pic[i + 1]->setCursor(hand);
        }
        for (forms::Bildfeld* l : lblNahrung) l->setCursor(hand);
    }
    lblVA->setText(forms::Anzeigetext(spiel().VerfügbareArbeitskräfte));
    ArbeiterAnzeigen();
    NahrungsbedarfAnzeigen();
    for (Gebäude g : Alle<Gebäude>())
        if (spiel().GebäudeBesucht[g] == 1 && shaIndustrie[Nr(g)]) shaIndustrie[Nr(g)]->Farbe(Hellcyan);
}

void frmIndustrie::Form_Unload(int&) {
    plattform::Zeitweise schließt(schließt_, true);
    for (Gebäude g : Schließreihenfolge)
        if (const Gebäudehaken h = Fenster(g); h.Schließen) h.Schließen();
}

bool frmIndustrie::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == forms::vbKeyEscape) {
        forms::Unload(*this);
        return true;
    }
    return forms::Form::Form_KeyDown(KeyCode, Shift);
}

void frmIndustrie::Auffrischen(forms::Anzeige was) {
    if (Enthält(was, forms::Anzeige::Arbeitskräfte))
        lblVA->setText(forms::Anzeigetext(spiel().VerfügbareArbeitskräfte));
    if (Enthält(was, forms::Anzeige::Arbeiter)) ArbeiterAnzeigen();
    if (Enthält(was, forms::Anzeige::Nahrungsbedarf)) NahrungsbedarfAnzeigen();
}

void frmIndustrie::ArbeiterAnzeigen() {
    lblUA->setText(forms::Anzeigetext(spiel().Arbeiter[Ausbildungsstufe::UngelernteArbeiter]));
    lblF->setText(forms::Anzeigetext(spiel().Arbeiter[Ausbildungsstufe::Facharbeiter]));
    lblM->setText(forms::Anzeigetext(spiel().Arbeiter[Ausbildungsstufe::Meister]));
}

void frmIndustrie::NahrungsbedarfAnzeigen() {
    for (Nahrungsart n : Alle<Nahrungsart>())
        lblNahrung[Nr(n)]->setText(forms::Anzeigetext(spiel().Nahrungsbedarf[n]));
}

void frmIndustrie::cmdGebäude_Click(Gebäude g) {
    const forms::Sanduhrzeit sanduhr;
    const Gebäudehaken fenster = Fenster(g);
    if (fenster.Zeigen && fenster.Zeigen() && spiel().GebäudeBesucht[g] != 1) {
        spiel().GebäudeBesucht[g] = 1;
        shaIndustrie[Nr(g)]->Farbe(Hellcyan);
    }
}

void frmIndustrie::pic_Click(int Index) {
    forms::Infozeile(Symbole[Index - 1].info);
}

void frmIndustrie::lblNahrung_Click(Nahrungsart n) {
    forms::Infozeile(Nahrungsinfo(spiel(), n));
}

void frmIndustrie::picArbeiter_MouseUp(Ausbildungsstufe a, Qt::MouseButton Button) {
    if (Button != Qt::RightButton) return;
    laufzeit().Auflösungskennung = AuflösungskennungVon(a);
    mnuA->setEnabled(spiel().Arbeiter[a] != 0);
    if (mnuAuflösen->exec(QCursor::pos()) == mnuA) mnuA_Click();
    // The dialog closes this overview after a disbanding and opens a new one: its food numbers are
    // the ones to write.
    if (frmIndustrie* offen = forms::IfLoaded<frmIndustrie>()) offen->NahrungsbedarfAnzeigen();
}

void frmIndustrie::mnuA_Click() {
    if (const auto& dialog = Auflösungsdialog()) dialog();
}

int IndustrieBreite() {
    if (const frmIndustrie* f = forms::IfLoaded<frmIndustrie>()) return f->WidthTwips();
    return Breite;
}

void IndustrieWiederZeigen() {
    if (const frmIndustrie* f = forms::IfLoaded<frmIndustrie>(); f && f->Schließt()) return;
    forms::Show<frmIndustrie>();
}

void GebäudePlatzieren(forms::Form& f, int versatz) {
    const forms::Hauptfensteransicht* haupt = forms::Hauptfenster();
    f.PositionTwips((haupt ? haupt->Left() : 0) + versatz, (haupt ? haupt->Top() : 0) + 825);
}
