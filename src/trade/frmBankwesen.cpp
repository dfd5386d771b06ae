#include "trade/frmBankwesen.h"

#include "forms/Anzeige.h"
#include "forms/Druck.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Reiterfeld.h"
#include "forms/Strich.h"
#include "forms/Tasten.h"
#include "forms/Twips.h"
#include "platform/Hilfe.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Spielzustand.h"
#include "trade/Bankwesen.h"
#include "trade/Handelsanzeige.h"

#include <QPainter>

namespace {

QLineEdit* Feld(QWidget* eltern, const QString& text, int left, int top, int breite, bool nurLesen,
                const QColor& grund = QColor(192, 192, 192)) {
    auto* f = new QLineEdit(text, eltern);
    forms::Platzieren(f, left, top, breite, 285);
    if (nurLesen) {
        f->setReadOnly(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Base, grund);
        f->setPalette(p);
    }
    return f;
}

QLabel* Rechts(QWidget* eltern, const QString& text, int left, int top, int breite) {
    QLabel* l = forms::Beschriftung(eltern, text, left, top, breite, 255);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* Klammer(QWidget* eltern, const char* zeichen, int left, int top) {
    QLabel* l = forms::Beschriftung(eltern, zeichen, left, top, 240, 615);
    l->setFont(forms::Schrift("Times New Roman", 24));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The chart in the tab, twips from the page's top-left corner.
constexpr int KursLeft = 720, KursTop = 360;

} // namespace

void Kursbild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The price axis's numbers in the margin, at the font's own size.
    constexpr int tw = forms::TwipsJePixel;
    for (int k = 0; k <= 25; ++k) {
        const int y = Rand / 4 + KursflächeHöhe - 240 * k;
        p.drawText(QRect(0, (y - 120) / tw, (Rand - 120) / tw, 240 / tw), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(10 * k));
    }
    // Twips, with the drawing area's top-left corner at the origin; the ticks lie in the margin.
    p.scale(1.0 / tw, 1.0 / tw);
    p.translate(Rand, Rand / 4);
    p.fillRect(0, 0, KursflächeBreite + 15, KursflächeHöhe + 15, Qt::white);
    p.setPen(QPen(Qt::black, tw));
    for (int k = 1; k <= 25; ++k) p.drawLine(-90, KursflächeHöhe - 240 * k, 0, KursflächeHöhe - 240 * k);
    for (int t = 0; t < 25; ++t) {
        const int x = t == 0 ? 1 : 240 * t;
        p.drawLine(x, KursflächeHöhe + 15, x, KursflächeHöhe + 105);
    }
    for (int i = 1; i <= 24; ++i) {
        p.drawLine(1, 240 * i, KursflächeBreite, 240 * i);
        p.drawLine(240 * i, 1, 240 * i, KursflächeHöhe);
    }
    p.drawLine(1, 1, KursflächeBreite, 1);
    p.drawLine(KursflächeBreite, 1, KursflächeBreite, KursflächeHöhe);
    // Width 2 for the bottom edge, the price axis and the curve.
    p.setPen(QPen(Qt::black, 2 * tw));
    p.drawLine(1, KursflächeHöhe, KursflächeBreite, KursflächeHöhe);
    p.drawLine(10, 1, 10, KursflächeHöhe);
    // The one price of turn 1 as a dot the player can find on the grid.
    if (Punkte.size() == 1) {
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(Punkte[0].x, Punkte[0].y), 2 * tw, 2 * tw);
    }
    for (size_t i = 1; i < Punkte.size(); ++i)
        p.drawLine(Punkte[i - 1].x, Punkte[i - 1].y, Punkte[i].x, Punkte[i].y);
}

frmBankwesen::frmBankwesen() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Bankwesen");
    FlächeTwips(9855, 10560);
    QWidget* f = Fläche();
    SSTabBankwesen = new QTabWidget(f);
    forms::Platzieren(SSTabBankwesen, 120, 120, 9615, 9615);
    auto* börse = new QWidget;
    auto* kredit = new QWidget;
    SSTabBankwesen->addTab(börse, "Börse");
    SSTabBankwesen->addTab(kredit, "Kreditwesen");
    cmdOK = forms::Farbknopf(f, "OK", 4200, 9900, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);

    // ---- Kreditwesen ----
    const QColor knopfgrau = palette().color(QPalette::Button);
    Rechts(kredit, "Kreditrahmen:", 120, 630, 3480);
    txtK = Feld(kredit, {}, 3720, 600, 1455, true, knopfgrau);
    new forms::Strich(kredit, 120, 1080, 8535, 1080, Qt::black);
    Rechts(kredit, "Wert der momentan aufgenommenen Anleihen:", 120, 1350, 3480);
    txtWdmaA = Feld(kredit, "0", 3720, 1320, 1455, true, knopfgrau);
    txtAa = Feld(kredit, "0", 5280, 1320, 1215, false);
    cmdAa = forms::Farbknopf(kredit, "Anleihe aufnehmen", 6600, 1275, 1815, 375);
    new forms::Strich(kredit, 120, 1800, 8535, 1800, Qt::black);
    Rechts(kredit, "In dieser Runde zurückzahlbar:", 120, 2070, 3480);
    txtIdRz = Feld(kredit, "0", 3720, 2040, 1455, true, knopfgrau);
    txtAz = Feld(kredit, "0", 5280, 2040, 1215, false);
    cmdAz = forms::Farbknopf(kredit, "Anleihe zurückzahlen", 6600, 1995, 1815, 375);
    QObject::connect(cmdAa, &QPushButton::clicked, [this] { cmdAa_Click(); });
    QObject::connect(cmdAz, &QPushButton::clicked, [this] { cmdAz_Click(); });

    // ---- Börse: one tab per company ----
    SSTabBörse = new forms::Reiterfeld(börse);
    forms::Platzieren(SSTabBörse, 120, 120, 9255, 8880);
    const QFont klein = forms::Schrift("MS Sans Serif", 6.75);
    for (int i = 0; i < 5; ++i) {
        Börsenseite& b = Börse[i];
        auto* seite = new QWidget;
        SSTabBörse->addTab(seite, forms::Anzeigetext("Tab " + std::to_string(i)));
        forms::Beschriftung(seite, "Kurs", 120, 60, 495, 255);
        b.picKurs = new Kursbild(seite);
        b.picKurs->setFont(klein);
        forms::Platzieren(b.picKurs, KursLeft - Kursbild::Rand, KursTop - Kursbild::Rand / 4,
                          KursflächeBreite + Kursbild::Rand + 15, KursflächeHöhe + Kursbild::Rand / 4 + 120);
        for (int t = 0; t < 25; ++t) {
            const int x = KursLeft + (t == 0 ? 1 : 240 * t);
            b.lblX[t] = forms::Beschriftung(seite, {}, x - 240, KursTop + KursflächeHöhe + 120, 480, 195);
            b.lblX[t]->setAlignment(Qt::AlignCenter);
            b.lblX[t]->setFont(klein);
        }
        forms::Beschriftung(seite, "Runde", KursLeft + KursflächeBreite + 120, KursTop + KursflächeHöhe - 60,
                            615, 255);

        const int zeile = 6960;
        forms::Beschriftung(seite, "Zu", 120, zeile - 120, 375, 255);
        forms::Beschriftung(seite, "Von", 120, zeile + 135, 375, 255);
        Klammer(seite, "}", 480, zeile - 195);
        b.txtVA = Feld(seite, {}, 735, zeile, 615, true);
        forms::Beschriftung(seite, "Aktien", 1410, zeile + 15, 495, 255);
        b.txtA = Feld(seite, {}, 1965, zeile, 615, false);
        Klammer(seite, "{", 2640, zeile - 195);
        b.cmdAk = forms::Knopf(seite, "Aktien kaufen", 2895, zeile - 150, 1455, 285);
        b.cmdAv = forms::Knopf(seite, "Aktien verkaufen", 2895, zeile + 150, 1455, 285);
        Klammer(seite, "}", 4410, zeile - 195);
        forms::Beschriftung(seite, "zu momentanem Kurs:", 4650, zeile + 15, 1815, 255);
        b.txtMK = Feld(seite, {}, 6525, zeile, 495, true);
        b.lblTG = forms::Beschriftung(seite, "% Gebühren:", 7080, zeile + 15, 1335, 255);
        b.txtGebühren = Feld(seite, {}, 8475, zeile, 615, true);

        const int unten = 7800;
        b.cmdKd = forms::Knopf(seite, "Kurse aller Runden ausdrucken", 120, unten, 2535, 375);
        b.cmdKdR = forms::Knopf(seite, "Kurs der Runde", 2760, unten, 1455, 375);
        b.txtKR = Feld(seite, {}, 4320, unten + 45, 615, false);
        forms::Beschriftung(seite, "anzeigen:", 5040, unten + 60, 735, 255);
        b.txtKa = Feld(seite, {}, 5880, unten + 45, 615, true);
        QObject::connect(b.cmdKd, &QPushButton::clicked, [this, i] { cmdKd_Click(i); });
        QObject::connect(b.cmdKdR, &QPushButton::clicked, [this, i] { cmdKdR_Click(i); });
        // "Aktien kaufen" and "Aktien verkaufen" do nothing: the game trades no shares.
    }
}

void frmBankwesen::Form_Load() {
    forms::Hintergrund(*this);
    forms::Zentrieren(*this);
    KreditZeigen();

    const Spielzustand& s = spiel();
    const int64_t erste = ErsteAchsenrunde(s.Runde);
    for (Firma k : Alle<Firma>()) {
        const int i = Nr(k) - 1;
        Börsenseite& b = Börse[i];
        // "&" in a name is a letter, not a shortcut mark.
        SSTabBörse->setTabText(i, forms::Anzeigetext(s.Firmennamen[k]).replace("&", "&&"));
        b.txtVA->setText(forms::Anzeigetext(s.Aktien[k]));
        b.lblTG->setText(forms::Anzeigetext("+ " + plattform::Text(Aktiengebühr) + "% Gebühren:"));
        for (int t = 0; t < 25; ++t) b.lblX[t]->setText(forms::Anzeigetext(erste + t));
        b.picKurs->Punkte = Kurspunkte(s, k);
        b.picKurs->update();
        const int16_t kurs = AktuellerKurs(s, k);
        b.txtMK->setText(forms::Anzeigetext(kurs));
        b.txtGebühren->setText(forms::Anzeigetext(Gebührentext(kurs)));
    }
    SSTabBankwesen->setCurrentIndex(0);
}

void frmBankwesen::KreditZeigen() {
    const Bankzahlen b = BankzahlenBerechnen(spiel());
    txtWdmaA->setText(forms::Anzeigetext(b.Anleihen));
    txtK->setText(forms::Anzeigetext(b.Kreditrahmen));
    Rot(txtK, b.Kreditrahmen < 0, QPalette::Text);
    txtIdRz->setText(forms::Anzeigetext(b.Zurückzahlbar));
}

void frmBankwesen::cmdAa_Click() {
    const forms::Sanduhrzeit sanduhr;
    KreditZeigen();
    // The amount is booked and announced as the whole number the field shows.
    const int64_t betrag = Betrag(txtAa->text().toStdString());
    txtAa->setText(forms::Anzeigetext(betrag));
    const Bankentscheid e = AnleiheAufnehmenPrüfen(spiel(), betrag);
    if (e.Hilfethema) plattform::HilfeZeigen(*e.Hilfethema);
    txtAa->setText(forms::Anzeigetext(e.Feld));
    if (e.Buchen) {
        AnleiheAufnehmen(spiel(), meldungen(), betrag);
        KreditZeigen();
        forms::Auffrischen(forms::Anzeige::Geld);
    }
}

void frmBankwesen::cmdAz_Click() {
    const forms::Sanduhrzeit sanduhr;
    KreditZeigen();
    const int64_t betrag = Betrag(txtAz->text().toStdString());
    txtAz->setText(forms::Anzeigetext(betrag));
    const Bankentscheid e = AnleiheZurückzahlenPrüfen(spiel(), betrag);
    if (e.Hilfethema) plattform::HilfeZeigen(*e.Hilfethema);
    txtAz->setText(forms::Anzeigetext(e.Feld));
    if (e.Buchen) {
        AnleiheZurückzahlen(spiel(), meldungen(), betrag);
        KreditZeigen();
        forms::Auffrischen(forms::Anzeige::Geld);
    }
}

void frmBankwesen::cmdKdR_Click(int Index) {
    const forms::Sanduhrzeit sanduhr;
    Börsenseite& b = Börse.at(Index);
    const Kursrunde r = KursrundeLesen(b.txtKR->text().toStdString(), spiel().Runde);
    b.txtKR->setText(forms::Anzeigetext(r.Feld));
    b.txtKa->setText(forms::Anzeigetext(KursNachschlagen(static_cast<Firma>(Index + 1), r.Runde)));
}

void frmBankwesen::cmdKd_Click(int Index) {
    forms::Sanduhrzeit sanduhr;
    plattform::Druckauftrag auftrag;
    auftrag.Titel = "Bankwesen: Kurse";
    auftrag.Zeilen = Kursdruckzeilen(spiel(), static_cast<Firma>(Index + 1));
    auftrag.Schrift = "Courier New";
    auftrag.Punkte = 10;
    auftrag.RandTwips = 600;
    // Without a printer the player may save the print-out as a PDF file instead.
    sanduhr.Ende();
    forms::Ausdrucken(auftrag);
}

void frmBankwesen::cmdOK_Click() {
    forms::Unload(*this);
}

bool frmBankwesen::Form_KeyDown(int KeyCode, int Shift) {
    // Every press of a key counts; a key held down does not open the topic again and again.
    if (forms::TasteWiederholt()) return false;
    return forms::Form::Form_KeyDown(KeyCode, Shift);
}
