#include "military/frmGarnison.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "military/Rekrutierung.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "services/Unterhaltssätze.h"
#include "state/Auflösungskennung.h"
#include "state/Bezeichnungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "workforce/frmEa.h"

namespace {

constexpr int Zeile0 = 240, Zeilenabstand0 = 750; // the recruiting rows
constexpr int Zeile1 = 900, Zeilenabstand1 = 600; // the rows of the units owned
constexpr int Panel = 5760;                       // the information panel right of the rows
constexpr int Kostenlinks = 6720, Kostenabstand = 960, Kostenoben = 4740;

} // namespace

frmGarnison::frmGarnison()
    : Militärgebäude("Garnison", "Garnison", "Ausbilden / Bauen", "Bereits vorhanden") {
    QWidget* ausbilden = Tab(0);
    QWidget* vorhanden = Tab(1);

    for (size_t i = 0; i < std::size(Erststufen); ++i) {
        const Einheitentyp t = Erststufen[i];
        const QString name = QString::fromUtf8(Einheitenname(t));
        const Bestellzeile z = BestellzeileBauen(ausbilden, name, Zeile0 + int(i) * Zeilenabstand0);
        cmdEinheit[t] = z.knopf;
        SliderEinheit[t] = z.regler;
        lblEinheit[t] = z.anzahl;
        QObject::connect(cmdEinheit[t], &QPushButton::clicked, [this, t] { cmdEinheit_Click(t); });
        SliderEinheit[t]->BeiÄnderung([this, t] { SliderEinheit_Change(t); });

        const int top = Zeile1 + int(i) * Zeilenabstand1;
        forms::Beschriftung(vorhanden, name + ":", 180, top, 1800, 255)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblAnzahl[t] = Wert(vorhanden, 2100, top, 600);
        cmd[t] = forms::Knopf(vorhanden, "Auflösen", 2820, top - 60, 1200, 375);
        Slider[t] = new forms::Auftragsregler(vorhanden);
        forms::Platzieren(Slider[t], 4440, top - 90, 3480, 435);
        Slider[t]->Max(0);
        lbl[t] = Wert(vorhanden, 8040, top, 480);
        QObject::connect(cmd[t], &QPushButton::clicked, [this, t] { cmd_Click(t); });
        Slider[t]->BeiÄnderung([this, t] { Slider_Change(t); });
    }

    // The information panel.
    Picture1 = GebäudebildBauen(ausbilden);
    forms::Beschriftung(ausbilden, "Feuerkraft:", Panel, 4320, 1080, 255);
    lblF = Wert(ausbilden, Panel + 1140, 4320, 840);
    forms::Beschriftung(ausbilden, "Bewegung:", Panel + 2040, 4320, 1020, 255);
    lblBew = Wert(ausbilden, Panel + 3120, 4320, 600);
    forms::Beschriftung(ausbilden, "Reichweite:", Panel + 3840, 4320, 1080, 255);
    lblR = Wert(ausbilden, Panel + 4980, 4320, 600);

    forms::Beschriftung(ausbilden, "Kosten:", Panel, Kostenoben + 120, 900, 255);
    const struct {
        forms::Bildfeld** bild;
        QLabel** wert;
        forms::Strich** linie;
        const char* wort;
    } kosten[] = {{&pic1, &lblUA, &Line1, "Ungelernter Arbeiter"},
                  {&pic2, &lblFacharbeiter, &Line2, "Facharbeiter"},
                  {&pic3, &lblMeister, &Line3, "Meister"},
                  {&pic4, &lblWaffen, &Line4, "Waffe"},
                  {&pic5, &lblPferde, &Line5, "Pferd"}};
    for (int j = 0; j < 5; ++j) {
        const Kostenfeld k =
            KostenfeldBauen(ausbilden, Kostenlinks + j * Kostenabstand, Kostenoben, kosten[j].wort);
        *kosten[j].bild = k.bild;
        *kosten[j].wert = k.menge;
        *kosten[j].linie = k.linie;
    }
    lblGeld = new forms::Bildfeld(ausbilden);
    lblGeld->setText("Geld:");
    lblGeld->BeiKlick([] { forms::Infozeile("Geld"); });
    forms::Platzieren(lblGeld, Panel, 5640, 600, 255);
    lblG = Wert(ausbilden, Panel + 660, 5640, 900);
    Line7 = forms::Markierung(ausbilden, Panel, 6015, Panel + 600, 6015, 4);
    forms::Beschriftung(ausbilden, "Unterhalt:", Panel + 2040, 5640, 1020, 255);
    lblU = Wert(ausbilden, Panel + 3120, 5640, 900);

    // Order keeping.
    QLabel* Label25 =
        forms::Beschriftung(vorhanden,
                            "Anzahl der Militär-Einheiten, die zur Aufrechterhaltung der Ordnung im "
                            "Landesinneren verwendet werden:",
                            4440, 180, 4200, 555);
    Label25->setWordWrap(true);
    new forms::Strich(vorhanden, 4260, 120, 4260, 5700, QColor(128, 128, 128)); // Line8
    Bedarf = BedarfsfeldBauen(vorhanden, "Einheiten");
    lblEb = Bedarf.benötigt;
    lblEv = Bedarf.vorhanden;
    lblNn = Bedarf.nochNötig;
}

void frmGarnison::Form_Load() {
    Spielzustand& s = spiel();
    Einrichten();

    Picture1->setPixmap(forms::Containerbild(11));
    Kostenbilder({{pic1, 102}, {pic2, 103}, {pic3, 104}, {pic4, 117}, {pic5, 125}});

    // No more units can be assigned than are owned; a damaged count below 0 gives the range 0..0.
    for (Einheitentyp k : Erststufen) {
        const bool vorhanden = s.Einheiten[k] != 0;
        Slider[k]->Enabled(vorhanden);
        cmd[k]->setEnabled(vorhanden);
        Slider[k]->Max(s.Einheiten[k]);
    }
    OrdnungAktualisieren();
    for (Einheitentyp k : Erststufen) Zahl(lblAnzahl[k], s.Einheiten[k]);

    // Value, then Tag, then label: what is queued is already paid, and no handler runs.
    for (Einheitentyp t : Erststufen) SliderEinheit[t]->Value(s.Einheitenausbildung[t]);
    for (Einheitentyp t : Erststufen) SliderEinheit[t]->Tag(s.Einheitenausbildung[t]);
    for (Einheitentyp t : Erststufen) Zahl(lblEinheit[t], s.Einheitenausbildung[t]);
    TabWählen();
}

void frmGarnison::OrdnungAktualisieren() {
    Spielzustand& s = spiel();
    const Bedarfsstand stand = OrdnungTrimmen(s);
    for (Einheitentyp k : Erststufen) {
        Slider[k]->Value(s.Ordnungseinheiten[k]);
        Zahl(lbl[k], s.Ordnungseinheiten[k]);
    }
    BedarfZeigen(stand, Bedarf);
}

void frmGarnison::Slider_Change(Einheitentyp k) {
    const Zuweisung z = OrdnungZuweisen(spiel(), k, Slider[k]->Value(), meldungen());
    Slider[k]->Value(z.wert);
    Zahl(lbl[k], z.wert);
    BedarfZeigen(z.stand, Bedarf);
}

void frmGarnison::cmdEinheit_Click(Einheitentyp t) {
    Engpässe(false, Ausbildungsstufe::UngelernteArbeiter, false, false, false);
    const Einheitenart& a = EinheitenartVon(t);
    lblF->setText(QString::fromUtf8(a.feuerkraft));
    Zahl(lblBew, a.bewegung);
    Zahl(lblR, a.reichweite);
    // The worker the order takes, so the Grenadiere show their Meister.
    Zahl(lblUA, a.arbeiter == Ausbildungsstufe::UngelernteArbeiter);
    Zahl(lblFacharbeiter, a.arbeiter == Ausbildungsstufe::Facharbeiter);
    Zahl(lblMeister, a.arbeiter == Ausbildungsstufe::Meister);
    Zahl(lblWaffen, a.waffen);
    Zahl(lblPferde, a.pferde);
    Zahl(lblG, a.geld);
    Zahl(lblU, Einheitenunterhalt(t));
}

void frmGarnison::Engpässe(bool arbeiter, Ausbildungsstufe art, bool waffen, bool pferde, bool geld) {
    Line1->setVisible(arbeiter && art == Ausbildungsstufe::UngelernteArbeiter);
    Line2->setVisible(arbeiter && art == Ausbildungsstufe::Facharbeiter);
    Line3->setVisible(arbeiter && art == Ausbildungsstufe::Meister);
    Line4->setVisible(waffen);
    Line5->setVisible(pferde);
    Line7->setVisible(geld);
}

void frmGarnison::SliderEinheit_Change(Einheitentyp t) {
    forms::Auftragsregler* regler = SliderEinheit[t];
    cmdEinheit_Click(t);
    const Rekrutierung r = Rekrutieren(spiel(), t, regler->Value(), regler->Tag(), meldungen());
    regler->Value(r.wert);
    Engpässe(r.arbeiter, EinheitenartVon(t).arbeiter, r.waffen, r.pferde, r.geld);
    Zahl(lblEinheit[t], r.wert);
    forms::Auffrischen(forms::Anzeige::Arbeitskräfte | forms::Anzeige::Arbeiter | forms::Anzeige::Geld);
    regler->Tag(plattform::Auf32(r.wert));
    // Recruiting takes workers, so fewer units may be needed to keep order.
    OrdnungAktualisieren();
    forms::Auffrischen(forms::Anzeige::Lager);
}

void frmGarnison::cmd_Click(Einheitentyp k) {
    laufzeit().Auflösungskennung = AuflösungskennungVon(k);
    // Nothing after the dialog: a disbanding has closed this window and shown a new one.
    forms::ShowModal<frmEa>();
}
