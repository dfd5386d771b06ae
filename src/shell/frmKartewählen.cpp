#include "shell/frmKartewählen.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Titelleiste.h"
#include "map/frmÜbersicht.h"
#include "platform/Hilfe.h"
#include "platform/Host.h"
#include "platform/Zeitweise.h"
#include "shell/Kartenleser.h"
#include "shell/SpielBeginnen.h"
#include "shell/frmNeu.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QGroupBox>
#include <algorithm>

namespace {

QListWidget* Liste(QWidget* eltern, int left) {
    auto* l = new QListWidget(eltern);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    forms::Platzieren(l, left, 360, 3975, 2985);
    return l;
}

// Each row keeps the name's bytes as the catalogue holds them: a name in another code page shows
// with replaced characters, and its text would no longer find the entry.
constexpr int Katalogname = Qt::UserRole;

// The lists keep their entries in alphabetical order, regardless of letter case.
void Füllen(QListWidget* liste, const std::vector<std::string>& namen) {
    std::vector<std::pair<QString, const std::string*>> zeilen;
    for (const auto& n : namen) zeilen.emplace_back(QString::fromStdString(n), &n);
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [text, name] : zeilen) {
        auto* zeile = new QListWidgetItem(text, liste);
        zeile->setData(Katalogname, QByteArray::fromStdString(*name));
    }
}

std::string Gewählt(const QListWidget* liste) {
    const auto auswahl = liste->selectedItems();
    return auswahl.isEmpty() ? std::string() : auswahl.front()->data(Katalogname).toByteArray().toStdString();
}

} // namespace

frmKartewählen::frmKartewählen() : forms::Form(forms::Rahmen::Fest) {
    Caption("Tarvo: Karte wählen");
    FlächeTwips(9015, 6510);
    forms::Beschriftung(Fläche(), "Standard-Karten:", 240, 120, 3975, 255);
    lstSK = Liste(Fläche(), 240);
    forms::Beschriftung(Fläche(), "Selbst kreierte Karten:", 4800, 120, 3975, 255);
    lstSkK = Liste(Fläche(), 4800);

    auto* frmKarteninfo = new QGroupBox("Karteninfo", Fläche());
    forms::Platzieren(frmKarteninfo, 240, 3480, 8535, 855);
    forms::Beschriftung(frmKarteninfo, "Breite:", 240, 360, 615, 255);
    lblB = forms::Beschriftung(frmKarteninfo, "-", 900, 360, 1200, 255);
    forms::Beschriftung(frmKarteninfo, "Höhe:", 2400, 360, 615, 255);
    lblH = forms::Beschriftung(frmKarteninfo, "-", 3060, 360, 1200, 255);
    cmdÜbersichtanzeigen = forms::Knopf(frmKarteninfo, "Übersicht anzeigen", 6000, 255, 2295, 435);

    cmdZurück = forms::Farbknopf(Fläche(), "Zurück", 240, 4560, 2655, 615);
    cmdKartebearbeiten = forms::Knopf(Fläche(), "Karte bearbeiten", 3180, 4560, 2655, 615);
    cmdKartelöschen = forms::Knopf(Fläche(), "Karte Löschen", 6120, 4560, 2655, 615);
    cmdKarteexportieren = forms::Knopf(Fläche(), "Karte exportieren", 240, 5400, 2655, 615);
    cmdKartestarten = forms::Farbknopf(Fläche(), "Spiel mit dieser Karte starten", 3180, 5400, 2655, 615);
    cmdKartestarten->setFont(forms::Schrift("MS Sans Serif", 8.25, true));
    cmdKarteimportieren = forms::Knopf(Fläche(), "Karte importieren", 6120, 5400, 2655, 615);
    for (auto* k : {cmdKartebearbeiten, cmdKartelöschen, cmdKarteexportieren, cmdKarteimportieren})
        k->setEnabled(false);

    QObject::connect(lstSK, &QListWidget::itemSelectionChanged, [this] { lstSK_Click(); });
    QObject::connect(lstSkK, &QListWidget::itemSelectionChanged, [this] { lstSkK_Click(); });
    QObject::connect(lstSK, &QListWidget::itemDoubleClicked, [this] { lstSK_DblClick(); });
    QObject::connect(lstSkK, &QListWidget::itemDoubleClicked, [this] { lstSkK_DblClick(); });
    QObject::connect(cmdÜbersichtanzeigen, &QPushButton::clicked, [this] { cmdÜbersichtanzeigen_Click(); });
    QObject::connect(cmdKartestarten, &QPushButton::clicked, [this] { cmdKartestarten_Click(); });
    QObject::connect(cmdZurück, &QPushButton::clicked, [this] { cmdZurück_Click(); });
    Standardknopf(cmdKartestarten);
    Abbruchknopf(cmdZurück);
}

void frmKartewählen::Form_Load() {
    forms::TitelAnmelden(*this);
    Hintergrundbild(forms::Containerbild(36));
    const Kartenliste karten = KartenAuflisten();
    Füllen(lstSK, karten.Standard);
    Füllen(lstSkK, karten.Selbstgemacht);
    forms::Zentrieren(*this);
}

void frmKartewählen::Form_Unload(int&) {
    if (KartewählenWeiter == 0) forms::Show<frmNeu>();
    KartewählenWeiter = 0;
}

void frmKartewählen::lstSK_Click() {
    if (ListenAbgleich == 0) {
        plattform::Zeitweise abgleich(ListenAbgleich, 1);
        lstSkK->clearSelection();
    }
    KarteninfoAnzeigen();
}

void frmKartewählen::lstSkK_Click() {
    if (ListenAbgleich == 0) {
        plattform::Zeitweise abgleich(ListenAbgleich, 1);
        lstSK->clearSelection();
    }
    KarteninfoAnzeigen();
}

void frmKartewählen::lstSK_DblClick() {
    lstSkK->clearSelection();
    cmdKartestarten_Click();
}

void frmKartewählen::lstSkK_DblClick() {
    lstSK->clearSelection();
    cmdKartestarten_Click();
}

void frmKartewählen::AuswahlÜbernehmen() {
    const std::string standard = Gewählt(lstSK), selbst = Gewählt(lstSkK);
    if (!standard.empty()) spiel().Kartenname = standard;
    if (!selbst.empty()) spiel().Kartenname = selbst;
}

void frmKartewählen::KarteninfoAnzeigen() {
    const forms::Sanduhrzeit sanduhr;
    AuswahlÜbernehmen();
    if (auto größe = KartengrößeSuchen(spiel().Kartenname)) {
        lblB->setText(QString::fromStdString(größe->Breite));
        lblH->setText(QString::fromStdString(größe->Höhe));
    }
}

bool frmKartewählen::KarteLesen() {
    const Kartenlesung lesung = KarteEinlesen(spiel(), spiel().Kartenname);
    HauptstadtVorhanden = lesung.HauptstadtVorhanden;
    if (lesung.Gelesen()) return true;
    forms::Normalzeiger();
    plattform::host().Meldung(KartenfehlerText(lesung), plattform::Knöpfe::OK, plattform::Symbol::Ausruf,
                              KartenfehlerTitel);
    return false;
}

void frmKartewählen::cmdÜbersichtanzeigen_Click() {
    forms::Sanduhrzeit sanduhr;
    spiel().Kartenname.clear();
    AuswahlÜbernehmen();
    if (spiel().Kartenname.empty()) {
        plattform::HilfeZeigen("Keine Karte angewählt");
        return;
    }
    if (!KarteLesen()) return;
    laufzeit().Übersichtsaufruf = 0;
    sanduhr.Ende();
    plattform::Zeitweise schließen(laufzeit().ÜbersichtSchließen, 1);
    forms::Unload<frmÜbersicht>();
    forms::Show<frmÜbersicht>();
}

void frmKartewählen::cmdKartestarten_Click() {
    const forms::Sanduhrzeit sanduhr;
    spiel().Kartenname.clear();
    AuswahlÜbernehmen();
    if (spiel().Kartenname.empty()) {
        plattform::HilfeZeigen("Keine Karte angewählt");
    } else if (KarteLesen()) {
        bool feind = false;
        for (Feind e : Alle<Feind>()) feind = feind || spiel().FeindVorhanden[e] == 1;
        if (!feind) {
            plattform::HilfeZeigen("Kein Feind");
        } else if (HauptstadtVorhanden == 0) {
            plattform::HilfeZeigen("Keine Hauptstadt");
        } else {
            SpielBeginnen();
            KartewählenWeiter = 1;
            forms::Unload(*this);
        }
    }
}

void frmKartewählen::cmdZurück_Click() {
    forms::Unload(*this);
}
