#include "map/frmFdÜä.h"

#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "map/Uebersicht.h"
#include "map/frmKarte.h"
#include "map/frmÜbersicht.h"
#include "platform/Host.h"
#include "resources/LumoDLL.h"
#include "state/Feldwert.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QGroupBox>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

QScrollBar* Balken(QWidget* eltern, int top) {
    auto* b = new QScrollBar(Qt::Horizontal, eltern);
    forms::Platzieren(b, 240, top, 3375, 255);
    b->setRange(0, 255);
    b->setSingleStep(1);
    b->setPageStep(16);
    // The colour follows a click or the end of a drag, not every step of the thumb.
    b->setTracking(false);
    return b;
}

QLineEdit* Zahlenfeld(QWidget* eltern, int left, const char* tipp) {
    auto* f = new QLineEdit(eltern);
    forms::Platzieren(f, left, 2940, 375, 285);
    f->setToolTip(tipp);
    return f;
}

// Keeps every row within the list's width: a long kind name ends in "…" (its tool tip has it whole)
// instead of bringing a horizontal scroll bar.
class Listenbreite : public QStyledItemDelegate {
public:
    explicit Listenbreite(QListWidget* liste) : QStyledItemDelegate(liste), liste_(liste) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setWidth(std::min(s.width(), liste_->viewport()->width()));
        return s;
    }

private:
    QListWidget* liste_;
};

forms::Schaltfläche* Befehl(QWidget* eltern, const char* text, int left, int breite) {
    auto* k = forms::Farbknopf(eltern, text, left, 4320, breite, 495);
    k->BackColor(forms::Hellrot);
    return k;
}

} // namespace

frmFdÜä::frmFdÜä() {
    Caption("Farben der Übersicht ändern");
    FlächeTwips(6975, 5055);

    picFeld = new QLabel(Fläche());
    forms::Platzieren(picFeld, 900, 240, 960, 960);
    lstFelder = new QListWidget(Fläche());
    forms::Platzieren(lstFelder, 240, 1440, 2295, 2595);
    lstFelder->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstFelder->setItemDelegate(new Listenbreite(lstFelder));

    auto* fraBF = new QGroupBox("Benutzerdefinierte Farbe", Fläche());
    forms::Platzieren(fraBF, 2880, 240, 3855, 3795);
    forms::Beschriftung(fraBF, "Anteil rot:", 240, 360, 855, 255);
    hscAr = Balken(fraBF, 600);
    forms::Beschriftung(fraBF, "Anteil grün:", 240, 1080, 855, 255);
    hscAg = Balken(fraBF, 1320);
    forms::Beschriftung(fraBF, "Anteil blau:", 240, 1800, 855, 255);
    hscAb = Balken(fraBF, 2040);
    forms::Beschriftung(fraBF, "Rot:", 240, 2700, 495, 255);
    txtRot = Zahlenfeld(fraBF, 240, "Hier wird angezeigt, welchen Rot - Anteil die Farbe jetzt hat.");
    forms::Beschriftung(fraBF, "Gelb:", 840, 2700, 375, 255);
    txtGrün = Zahlenfeld(fraBF, 840, "Hier wird angezeigt, welchen Gelb - Anteil die Farbe jetzt hat.");
    forms::Beschriftung(fraBF, "Blau:", 1440, 2700, 375, 255);
    txtBlau = Zahlenfeld(fraBF, 1440, "Hier wird angezeigt, welchen Blau - Anteil die Farbe jetzt hat.");
    forms::Beschriftung(fraBF, "Test:", 2160, 2700, 375, 255);
    picTest = new QLabel(fraBF);
    forms::Platzieren(picTest, 2160, 2940, 1455, 615);
    picTest->setAutoFillBackground(true);
    picTest->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picTest->setToolTip("Hier wird die aktuelle Schttierung angezeigt.");

    cmdOK = Befehl(Fläche(), "OK", 960, 1335);
    cmdZurücksetzen = Befehl(Fläche(), "Auf Standardwerte zurücksetzen", 2760, 1455);
    cmdAbbrechen = Befehl(Fläche(), "Abbrechen", 4680, 1335);
    setTabOrder(lstFelder, hscAr);

    QObject::connect(lstFelder, &QListWidget::currentRowChanged, [this](int) { lstFelder_Click(); });
    QObject::connect(hscAr, &QScrollBar::valueChanged, [this](int) { Balkenänderung(hscAr, txtRot); });
    QObject::connect(hscAg, &QScrollBar::valueChanged, [this](int) { Balkenänderung(hscAg, txtGrün); });
    QObject::connect(hscAb, &QScrollBar::valueChanged, [this](int) { Balkenänderung(hscAb, txtBlau); });
    QObject::connect(txtRot, &QLineEdit::textChanged, [this] { txt_Change(txtRot, hscAr); });
    QObject::connect(txtGrün, &QLineEdit::textChanged, [this] { txt_Change(txtGrün, hscAg); });
    QObject::connect(txtBlau, &QLineEdit::textChanged, [this] { txt_Change(txtBlau, hscAb); });
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    QObject::connect(cmdZurücksetzen, &QPushButton::clicked, [this] { cmdZurücksetzen_Click(); });
    QObject::connect(cmdAbbrechen, &QPushButton::clicked, [this] { cmdAbbrechen_Click(); });
    Standardknopf(cmdOK);
    Abbruchknopf(cmdAbbrechen);
}

void frmFdÜä::Form_Load() {
    forms::Hintergrund(*this);
    forms::ObenHalten(*this);
    picTest->setPalette(QPalette(Qt::black));
    for (int i = 0; i < Feldart::Anzahl; ++i) {
        const QString name = QString::fromStdString(uebersicht().Beschreibung(10000 + FeldartNummer(i)));
        lstFelder->addItem(name);
        lstFelder->item(i)->setToolTip(name);
    }
    Arbeitsfarben = spiel().Übersichtsfarbe;
    lstFelder->setCurrentRow(0);
    forms::Zentrieren(*this);
}

int frmFdÜä::Gewählt() const {
    return std::clamp(lstFelder->currentRow(), 0, Feldart::Anzahl - 1);
}

void frmFdÜä::lstFelder_Click() {
    const int i = Gewählt();
    picFeld->setPixmap(lumoDLL().LumoPicture(TarvoLumo(), 10000 + FeldartNummer(i)));
    const Farbanteile a = FarbeZerlegen(Arbeitsfarben[i]);
    hscAr->setValue(a.rot);
    hscAg->setValue(a.grün);
    // A box is written only by its bar's change: a part that leaves its bar where it stood keeps
    // the box as it was (empty at the start for a part that is 0).
    hscAb->setValue(a.blau);
}

void frmFdÜä::Balkenänderung(QScrollBar* balken, QLineEdit* feld) {
    Arbeitsfarben[Gewählt()] = FarbeBilden(hscAr->value(), hscAg->value(), hscAb->value());
    feld->setText(QString::number(balken->value()));
    Testfarbe();
}

void frmFdÜä::txt_Change(QLineEdit* feld, QScrollBar* balken) {
    const Feldeingabe e = FarbfeldLesen(feld->text().toStdString());
    if (e.neuerText && feld->text() != QString::fromStdString(*e.neuerText)) {
        feld->setText(QString::fromStdString(*e.neuerText)); // runs this handler again with it
        return;
    }
    balken->setValue(e.balken);
    Testfarbe();
}

void frmFdÜä::Testfarbe() {
    picTest->setPalette(QPalette(QColor(hscAr->value(), hscAg->value(), hscAb->value())));
}

void frmFdÜä::cmdOK_Click() {
    Spielzustand& s = spiel();
    Laufzeit& l = laufzeit();
    s.Übersichtsfarbe = Arbeitsfarben;
    // The mini map only when there is a main window: editing from the map choice makes none.
    forms::Auffrischen(forms::Anzeige::Minikarte);
    hide();
    frmÜbersicht* ü = forms::IfLoaded<frmÜbersicht>();
    if (!ü && l.Übersichtsaufruf == 1) {
        // The map window was closed meanwhile and took the overview with it: both come back, the
        // map window first, so that the overview draws its frame at the map's view.
        forms::Load<frmKarte>();
        ü = forms::Load<frmÜbersicht>();
    }
    if (ü) {
        ü->hide();
        const plattform::Antwort a = plattform::host().Meldung(
            "Die Änderungen werden erst nach einem erneuten Laden der Übersicht wirksam. Soll diese jetzt "
            "geschlossen und neu aufgerufen werden?",
            plattform::Knöpfe::JaNein, plattform::Symbol::Frage, "Übersicht neu laden?");
        if (a == plattform::Antwort::Ja) {
            l.ÜbersichtSchließen = 1;
            forms::Unload(*ü);
            l.ÜbersichtSchließen = 0;
            ü = forms::Load<frmÜbersicht>();
        }
        if (l.Übersichtsaufruf == 1) {
            if (frmKarte* karte = forms::IfLoaded<frmKarte>()) forms::Zeigen(*karte);
        }
        if (ü) forms::Zeigen(*ü);
    }
    forms::Unload(*this);
}

void frmFdÜä::cmdZurücksetzen_Click() {
    Arbeitsfarben = Standardfarbtabelle();
    lstFelder_Click();
}

void frmFdÜä::cmdAbbrechen_Click() {
    forms::Unload(*this);
}
