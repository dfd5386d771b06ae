#include "trade/frmHandelsbuch.h"

#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Strich.h"
#include "platform/Hilfe.h"
#include "platform/Zahlen.h"
#include "state/Spielzustand.h"
#include "trade/Handelsanzeige.h"

#include <algorithm>

namespace {

QLabel* Zelle(QWidget* eltern, int left, int top) {
    QLabel* l = forms::Beschriftung(eltern, {}, left, top, 615, 255);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

constexpr const char* Warennamen[Handelsbuchreihen] = {
    "Bekleidung:", "Möbel:",  "Eisenwaren:", "Waffen:",    "Nahrungsmittel:", "Stoff:", "Bauholz:",
    "Papier:",     "Stahl:",  "Kraftstoff:", "Baumwolle:", "Wolle:",          "Holz:",  "Kohle:",
    "Eisen:",      "Pferde:", "Getreide:",   "Obst:",      "Fleisch:",        "Fisch:", "Öl:"};
constexpr int Kraftstoffreihe = 9, Ölreihe = 20;
constexpr int ErsteReihe = 1920, Reihenabstand = 240;

// The number a box's text begins with; a text without one counts as 0.
double Kastenzahl(const QLineEdit* k) {
    return plattform::Val(k->text().toStdString());
}

} // namespace

frmHandelsbuch::frmHandelsbuch() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Handelsbuch");
    FlächeTwips(8055, 11175);
    QWidget* f = Fläche();
    // Plain panels behind the turn bar, the table and the summary.
    Tafel(f, 120, 120, 7815, 495);
    Tafel(f, 120, 600, 7815, 7575);
    Tafel(f, 1680, 8280, 4695, 2040);

    forms::Beschriftung(f, "Runde:", 600, 240, 615, 255);
    txtR = new QLineEdit(f);
    forms::Platzieren(txtR, 1200, 240, 495, 285);
    txtR->setReadOnly(true);
    cmdAnzeigen = forms::Farbknopf(f, "Anzeigen", 1920, 240, 1215, 300);
    cmdLöschen = forms::Farbknopf(f, "Löschen", 4560, 240, 1215, 300);
    CheckSpeichern = new QCheckBox("Speichern", f);
    forms::Platzieren(CheckSpeichern, 6360, 240, 1335, 255);
    CheckSpeichern->setChecked(true);

    const QFont fett = forms::Schrift("MS Sans Serif", 8.25, true);
    forms::Beschriftung(f, "Gekauft", 240, 720, 1455, 255)->setFont(fett);
    forms::Beschriftung(f, "Verkauft", 4200, 720, 1455, 255)->setFont(fett);
    const char* köpfe[2][4] = {{"Ware", "Preis pro Stück", "Anzahl", "Kosten"},
                               {"Ware", "Preis pro Stück", "Anzahl", "Gewinn"}};
    const int spalten[2][4] = {{240, 1560, 2400, 3240}, {4200, 5520, 6360, 7200}};
    for (int h = 0; h < 2; ++h)
        for (int c = 0; c < 4; ++c) {
            QLabel* kopf = forms::Beschriftung(f, köpfe[h][c], spalten[h][c], 1200, c == 0 ? 1215 : 735, 495);
            kopf->setWordWrap(true);
            kopf->setAlignment(Qt::AlignCenter);
        }
    for (int r = 0; r < Handelsbuchreihen; ++r) {
        const int top = ErsteReihe + Reihenabstand * r;
        for (int h = 0; h < 2; ++h) {
            QLabel* name = forms::Beschriftung(f, Warennamen[r], spalten[h][0], top, 1215, 255);
            name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            warennamen_[2 * r + h] = name;
        }
        lblGP[r] = Zelle(f, spalten[0][1], top);
        lblGA[r] = Zelle(f, spalten[0][2], top);
        lblK[r] = Zelle(f, spalten[0][3], top);
        lblVP[r] = Zelle(f, spalten[1][1], top);
        lblVA[r] = Zelle(f, spalten[1][2], top);
        lblG[r] = Zelle(f, spalten[1][3], top);
    }
    // Rules between the heads, the rows and the sums; a double rule parts the halves.
    new forms::Strich(f, 240, 1800, 7815, 1800, Qt::black);
    new forms::Strich(f, 240, 7080, 7815, 7080, Qt::black);
    new forms::Strich(f, 4035, 720, 4035, 7695, Qt::black);
    new forms::Strich(f, 4095, 720, 4095, 7695, Qt::black);
    for (int h = 0; h < 2; ++h)
        for (int c = 1; c < 4; ++c)
            new forms::Strich(f, spalten[h][c] - 60, 1200, spalten[h][c] - 60, 7095, Qt::black);

    lblSummeG = forms::Beschriftung(f, "0", 240, 7200, 3615, 255);
    lblSummeV = forms::Beschriftung(f, "0", 4200, 7200, 3615, 255);
    lblSumme = forms::Beschriftung(f, "0", 240, 7800, 7575, 255);
    lblSumme->setFont(fett);
    for (QLabel* l : {lblSummeG, lblSummeV, lblSumme}) l->setAlignment(Qt::AlignCenter);

    const char* posten[] = {"Handel:", "Militär (Einheiten):", "Militär (Schiffe):", "Zinsen:", "Sonstiges:"};
    QLabel** werte[] = {&lblH, &lblMU, &lblMS, &lblZ, &lblS};
    for (int i = 0; i < 5; ++i) {
        const int top = 8400 + 255 * i;
        forms::Beschriftung(f, posten[i], 1800, top, 2175, 255)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *werte[i] = forms::Beschriftung(f, {}, 4080, top, 2175, 255);
    }
    new forms::Strich(f, 1800, 9720, 6255, 9720, Qt::black);
    new forms::Strich(f, 1800, 9780, 6255, 9780, Qt::black);
    QLabel* gesamt = forms::Beschriftung(f, "Gesamt:", 1800, 9900, 2175, 255);
    gesamt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gesamt->setFont(fett);
    lblGe = forms::Beschriftung(f, {}, 4080, 9900, 2175, 255);
    lblGe->setFont(fett);

    cmdL = forms::Farbknopf(f, {}, 480, 8640, 615, 615);
    cmdR = forms::Farbknopf(f, {}, 6960, 8760, 615, 615);
    cmdOK = forms::Farbknopf(f, "OK", 3240, 10440, 1575, 495);
    for (forms::Schaltfläche* k : {cmdAnzeigen, cmdLöschen, cmdL, cmdR}) k->setEnabled(false);

    QObject::connect(cmdAnzeigen, &QPushButton::clicked, [this] { cmdAnzeigen_Click(); });
    QObject::connect(cmdLöschen, &QPushButton::clicked, [this] { cmdLöschen_Click(); });
    QObject::connect(cmdL, &QPushButton::clicked, [this] { cmdL_Click(); });
    QObject::connect(cmdR, &QPushButton::clicked, [this] { cmdR_Click(); });
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void frmHandelsbuch::Zeilenreihe(int r, bool sichtbar) {
    for (QLabel* l : {warennamen_[2 * r], warennamen_[2 * r + 1], lblGP[r], lblGA[r], lblK[r], lblVP[r],
                      lblVA[r], lblG[r]})
        l->setVisible(sichtbar);
}

void frmHandelsbuch::Form_Load() {
    forms::Hintergrund(*this);
    forms::Zentrieren(*this);
    cmdL->Bild(forms::Containerbild(2));
    cmdR->Bild(forms::Containerbild(3));
    const Spielzustand& s = spiel();
    Zeilenreihe(Kraftstoffreihe, false);
    Zeilenreihe(Ölreihe, s.Entwicklungsstufe[Entwicklungsgut::Öl] > 1);
    // 0 means ticked.
    if (s.HandelsbuchSpeichern == 1) CheckSpeichern->setChecked(false);
    if (s.HandelsbuchRunde == 1) RundeAnzeigen();
}

void frmHandelsbuch::BrowsenEinrichten(bool ab2Runde) {
    if (ab2Runde) {
        txtR->setReadOnly(false);
        for (forms::Schaltfläche* k : {cmdR, cmdL, cmdLöschen, cmdAnzeigen}) k->setEnabled(true);
    }
    CheckSpeichern->setEnabled(false);
}

void frmHandelsbuch::RundeAnzeigen() {
    Spielzustand& s = spiel();
    txtR->setText(forms::Anzeigetext(s.Runde));
    txtR->setReadOnly(true);
    cmdAnzeigen->setEnabled(false);
    abschluss_ = Abschlusseintrag(s);
    EintragZeigen(*abschluss_);
}

void frmHandelsbuch::EintragZeigen(const Handelsbucheintrag& e) {
    for (int r = 0; r < Handelsbuchreihen; ++r) {
        const Handelsbuchzeile& z = e.Zeilen[r];
        lblGP[r]->setText(forms::Anzeigetext(z.Kaufpreis));
        lblGA[r]->setText(forms::Anzeigetext(z.Kaufmenge));
        lblK[r]->setText(forms::Anzeigetext(Kosten(z)));
        lblVP[r]->setText(forms::Anzeigetext(z.Verkaufpreis));
        lblVA[r]->setText(forms::Anzeigetext(z.Verkaufmenge));
        lblG[r]->setText(forms::Anzeigetext(Gewinn(z)));
    }
    const Handelsbuchsummen summe = Summen(e);
    lblSummeG->setText(forms::Anzeigetext(summe.Gekauft));
    lblSummeV->setText(forms::Anzeigetext(summe.Verkauft));
    lblSumme->setText(forms::Anzeigetext(summe.Handel));
    lblH->setText(forms::Anzeigetext(summe.Handel));
    lblMU->setText(forms::Anzeigetext(e.UnterhaltMilitär));
    lblMS->setText(forms::Anzeigetext(e.UnterhaltSchiffe));
    lblZ->setText(forms::Anzeigetext(e.Zinstext));
    lblS->setText(forms::Anzeigetext(e.Sonstiges));
    lblGe->setText(forms::Anzeigetext(summe.Gesamt));
    Rot(lblSumme, summe.Handel < 0);
    Rot(lblH, summe.Handel < 0);
    Rot(lblMU, e.UnterhaltMilitär < 0);
    Rot(lblMS, e.UnterhaltSchiffe < 0);
    Rot(lblS, e.Sonstiges < 0);
    Rot(lblGe, summe.Gesamt < 0);
    Rot(lblZ, e.Zinstext.rfind('-', 0) == 0);
}

bool frmHandelsbuch::Zeigen(const std::vector<std::string>& datei) {
    const int32_t letzte = spiel().Runde - 1;
    if (Kastenzahl(txtR) > letzte) txtR->setText(forms::Anzeigetext(letzte));
    if (Kastenzahl(txtR) == 0) return true;
    for (QLabel* l : {lblSummeG, lblSummeV, lblSumme}) l->setText("0");
    const auto e = EintragLesen(datei, txtR->text().toStdString());
    if (!e) return false;
    EintragZeigen(*e);
    return true;
}

void frmHandelsbuch::cmdAnzeigen_Click() {
    forms::Sanduhrzeit sanduhr;
    const bool gefunden = Zeigen(HandelsbuchLesen());
    sanduhr.Ende();
    if (!gefunden) plattform::HilfeZeigen("Handelsbucheintrag nicht gefunden");
}

void frmHandelsbuch::Suchen(int richtung) {
    forms::Sanduhrzeit sanduhr;
    const int32_t runde = spiel().Runde;
    // A number past either end of the turns steps as that end does; held at it, a 20-digit
    // number takes its step without passing 64 bits.
    int64_t zahl = std::clamp<int64_t>(plattform::Int(Kastenzahl(txtR)), 0, runde);
    // Back from an empty box starts at the newest turn; forward from one, at the oldest.
    if (richtung < 0 && zahl == 0) zahl = runde;
    zahl += richtung;
    // The file is read once; the search takes the next turn with a record from what it holds.
    const std::vector<std::string> datei = HandelsbuchLesen();
    const auto gefunden = NächsteRunde(datei, zahl, richtung, runde);
    if (gefunden) {
        txtR->setText(forms::Anzeigetext(*gefunden));
        Zeigen(datei);
    } else {
        txtR->clear();
    }
    sanduhr.Ende();
    if (!gefunden) plattform::HilfeZeigen("Keine Einträge im Handelsbuch vorhanden");
}

void frmHandelsbuch::cmdL_Click() {
    Suchen(-1);
}

void frmHandelsbuch::cmdR_Click() {
    Suchen(+1);
}

void frmHandelsbuch::cmdLöschen_Click() {
    const forms::Sanduhrzeit sanduhr;
    if (Kastenzahl(txtR) != 0) {
        // No question and no message: the turn's records go, whether or not there were any.
        EintragLöschen(txtR->text().toStdString());
        txtR->clear();
        for (int r = 0; r < Handelsbuchreihen; ++r)
            for (QLabel* l : {lblGP[r], lblGA[r], lblK[r], lblVP[r], lblVA[r], lblG[r]}) l->clear();
        for (QLabel* l : {lblSummeG, lblSummeV, lblSumme}) l->setText("0");
        for (QLabel* l : {lblH, lblMU, lblMS, lblZ, lblS, lblGe}) l->clear();
    }
}

void frmHandelsbuch::cmdOK_Click() {
    forms::Unload(*this);
}

void frmHandelsbuch::Form_Unload(int&) {
    // Every way of closing the statement appends it while "Speichern" is ticked.
    const forms::Sanduhrzeit sanduhr;
    if (abschluss_ && CheckSpeichern->isChecked()) EintragAnhängen(*abschluss_);
    spiel().HandelsbuchSpeichern = CheckSpeichern->isChecked() ? 0 : 1;
}
