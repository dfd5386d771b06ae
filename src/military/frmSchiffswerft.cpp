#include "military/frmSchiffswerft.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "military/Schiffsbau.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Auflösungskennung.h"
#include "state/Bezeichnungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "workforce/frmEa.h"

namespace {

using S = Schiffstyp;
using K = Kriegsschiffstyp;

constexpr int Zeile0 = 300, Zeilenabstand0 = 900; // the building rows
constexpr int Zeile1 = 900, Zeilenabstand1 = 660; // the rows of the ships owned
constexpr int Panel = 5760, Kostenoben = 5040;

// The tab-0 captions; the second one as the shipyard has always spelt it.
constexpr const char* Knopftexte[] = {"Handelsschiffe", "Großes Handelsschiffe", "Klipper", "Fregatte",
                                      "Linienschiffe"};

// The escort slider of a warship type.
constexpr K GeleitVon(S t) {
    return KriegsschiffVon(t);
}

} // namespace

frmSchiffswerft::frmSchiffswerft()
    : Militärgebäude("Schiffswerft", "Schiffswerft", "Bauen", "Bereits vorhanden") {
    QWidget* bauen = Tab(0);
    QWidget* vorhanden = Tab(1);

    for (size_t i = 0; i < std::size(Schiffsarten); ++i) {
        const S t = Schiffsarten[i].typ;
        const Bestellzeile z =
            BestellzeileBauen(bauen, QString::fromUtf8(Knopftexte[i]), Zeile0 + int(i) * Zeilenabstand0);
        cmdSchiff[t] = z.knopf;
        SliderSchiff[t] = z.regler;
        lblSchiff[t] = z.anzahl;
        QObject::connect(cmdSchiff[t], &QPushButton::clicked, [this, t] { cmdSchiff_Click(t); });
        SliderSchiff[t]->BeiÄnderung([this, t] { SliderSchiff_Change(t); });

        const int top = Zeile1 + int(i) * Zeilenabstand1;
        QLabel* name =
            forms::Beschriftung(vorhanden, QString::fromUtf8(Schiffsname(t)) + ":", 180, top, 2100, 255);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (t == S::Klipper) Label4 = name;
        lblAnzahl[t] = Wert(vorhanden, 2400, top, 600);
        cmd[t] = forms::Knopf(vorhanden, "Auflösen", 3120, top - 60, 1200, 375);
        QObject::connect(cmd[t], &QPushButton::clicked, [this, t] { cmd_Click(t); });
        if (IstKriegsschiff(t)) {
            const K k = GeleitVon(t);
            forms::Auftragsregler*& regler = Slider[Nr(k)];
            regler = new forms::Auftragsregler(vorhanden);
            forms::Platzieren(regler, 4680, top - 90, 3360, 435);
            regler->Max(0);
            lbl[Nr(k)] = Wert(vorhanden, 8160, top, 480);
            regler->BeiÄnderung([this, k] { Slider_Change(k); });
        }
    }
    // Only the Klipper technology brings them out (start-up).
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSchiff[S::Klipper], SliderSchiff[S::Klipper],
                                                      lblSchiff[S::Klipper], cmd[S::Klipper], Label4,
                                                      lblAnzahl[S::Klipper]})
        w->hide();

    // The ship panel.
    Picture1 = GebäudebildBauen(bauen);
    const struct {
        const char* text;
        QLabel** wert;
    } werte[] = {{"Feuerkraft:", &lblFe}, {"Reichweite:", &lblRe},     {"Panzerung:", &lblP},
                 {"Rumpf:", &lblRu},      {"Geschwindigkeit:", &lblG}, {"Fracht:", &lblFr}};
    for (int j = 0; j < 6; ++j) {
        const int left = Panel + (j % 3) * 1920, top = 4320 + (j / 3) * 360;
        forms::Beschriftung(bauen, werte[j].text, left, top, 1260, 255);
        *werte[j].wert = Wert(bauen, left + 1320, top, 540);
    }
    forms::Beschriftung(bauen, "Kosten:", Panel, Kostenoben + 120, 900, 255);
    const struct {
        forms::Bildfeld** bild;
        QLabel** menge;
        forms::Strich** linie;
        const char* wort;
    } kosten[] = {{&pic1, &lblStoff, &Line1, "Stoff"},
                  {&pic2, &lblBauholz, &Line2, "Bauholz"},
                  {&pic3, &lblWaffen, &Line3, "Waffe"}};
    for (int j = 0; j < 3; ++j) {
        const Kostenfeld k = KostenfeldBauen(bauen, 6720 + j * 1200, Kostenoben, kosten[j].wort);
        *kosten[j].bild = k.bild;
        *kosten[j].menge = k.menge;
        *kosten[j].linie = k.linie;
    }
    forms::Beschriftung(bauen, "Instandhaltung:", Panel, 5940, 1260, 255);
    lblI = Wert(bauen, Panel + 1320, 5940, 720);

    // Escorts and cargo room.
    QLabel* überschrift = forms::Beschriftung(
        vorhanden,
        "Anzahl der Kriegsschiffe, die zur Verteidigung der Handelsschiffe verwendet werden:", 4680, 180,
        4080, 555);
    überschrift->setWordWrap(true);
    new forms::Strich(vorhanden, 4500, 120, 4500, 5700, QColor(128, 128, 128));
    Bedarf = BedarfsfeldBauen(vorhanden, "Schiffe");
    lblSb = Bedarf.benötigt;
    lblSv = Bedarf.vorhanden;
    lblNn = Bedarf.nochNötig;
    forms::Beschriftung(vorhanden, "Handelsschiffskapazität:", 180, 4620, 2100, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHK = Wert(vorhanden, 2400, 4620, 720);
}

void frmSchiffswerft::Form_Load() {
    Spielzustand& s = spiel();
    Einrichten();

    Picture1->setPixmap(forms::Containerbild(20));
    Kostenbilder({{pic1, 107}, {pic2, 110}, {pic3, 117}});

    for (S t : {S::Handelsschiffe, S::GroßeHandelsschiffe, S::Klipper}) {
        Zahl(lblAnzahl[t], s.Schiffe[t]);
        if (s.Schiffe[t] == 0) cmd[t]->setEnabled(false);
    }
    // No more escorts than ships; a type without ships gets the range 0..0.
    for (S t : {S::Fregatten, S::Linienschiffe}) {
        forms::Auftragsregler* regler = Slider[Nr(GeleitVon(t))];
        if (s.Schiffe[t] == 0) {
            regler->Enabled(false);
            cmd[t]->setEnabled(false);
        }
        regler->Max(s.Schiffe[t]);
    }
    const Bedarfsstand stand = GeleitTrimmen(s);
    for (K k : {K::Fregatten, K::Linienschiffe}) {
        Slider[Nr(k)]->Value(s.Geleitschiffe[k]);
        Zahl(lbl[Nr(k)], s.Geleitschiffe[k]);
    }
    BedarfZeigen(stand, Bedarf);
    Zahl(lblAnzahl[S::Fregatten], s.Schiffe[S::Fregatten]);
    Zahl(lblAnzahl[S::Linienschiffe], s.Schiffe[S::Linienschiffe]);
    Zahl(lblHK, s.Handelsschiffskapazität);

    // Value, then Tag, then label: what is ordered is already paid, and no handler runs.
    for (const Schiffsart& a : Schiffsarten) SliderSchiff[a.typ]->Value(s.Schiffbau[a.typ]);
    for (const Schiffsart& a : Schiffsarten) SliderSchiff[a.typ]->Tag(s.Schiffbau[a.typ]);
    for (const Schiffsart& a : Schiffsarten) Zahl(lblSchiff[a.typ], s.Schiffbau[a.typ]);

    if (s.KlipperErlaubt == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{cmdSchiff[S::Klipper], SliderSchiff[S::Klipper],
                                                          lblSchiff[S::Klipper], cmd[S::Klipper], Label4,
                                                          lblAnzahl[S::Klipper]})
            w->show();
    TabWählen();
}

void frmSchiffswerft::cmdSchiff_Click(Schiffstyp t) {
    for (QWidget* l : {Line1, Line2, Line3}) l->hide();
    const Schiffsart& a = SchiffsartVon(t);
    Zahl(lblFe, a.feuerkraft);
    Zahl(lblRe, a.reichweite);
    Zahl(lblP, a.panzerung);
    Zahl(lblRu, a.rumpf);
    Zahl(lblG, a.geschwindigkeit);
    Zahl(lblFr, Fracht(a));
    Zahl(lblStoff, a.stoff);
    Zahl(lblBauholz, a.bauholz);
    Zahl(lblWaffen, a.waffen);
    Zahl(lblI, Instandhaltung(a));
}

void frmSchiffswerft::SliderSchiff_Change(Schiffstyp t) {
    forms::Auftragsregler* regler = SliderSchiff[t];
    cmdSchiff_Click(t);
    const Schiffsbestellung b = SchiffeBauen(spiel(), t, regler->Value(), regler->Tag(), meldungen());
    regler->Value(b.wert);
    Line1->setVisible(b.stoff);
    Line2->setVisible(b.bauholz);
    Line3->setVisible(b.waffen);
    Zahl(lblSchiff[t], b.wert);
    regler->Tag(plattform::Auf32(b.wert));
    forms::Auffrischen(forms::Anzeige::Lager);
}

void frmSchiffswerft::Slider_Change(Kriegsschiffstyp i) {
    forms::Auftragsregler* regler = Slider[Nr(i)];
    const Zuweisung z = GeleitZuweisen(spiel(), i, regler->Value(), meldungen());
    regler->Value(z.wert);
    Zahl(lbl[Nr(i)], z.wert);
    BedarfZeigen(z.stand, Bedarf);
}

void frmSchiffswerft::cmd_Click(Schiffstyp t) {
    laufzeit().Auflösungskennung = AuflösungskennungVon(t);
    // Nothing after the dialog: a disbanding has closed this window and shown a new one.
    forms::ShowModal<frmEa>();
}
