#include "industry/frmLagerhaus.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "platform/Zahlen.h"
#include "services/Nahrungsinfo.h"
#include "state/Bezeichnungen.h"
#include "state/Spielzustand.h"

namespace {

// Closing the warehouse does not bring the overview forward.
const Gebäudeentwurf Entwurf = {"Lagerhaus", "Lagerhaus", 12735, 6975, 5640, 6120, false, false};

struct Warenentwurf {
    Ware ware;
    int left, top, lblTop;
    const char* text; // the picture's click
};
// The four chains, each read from left to right: textiles upper left, wood upper right, metals
// lower left, food lower right, and Pferde below the food.
constexpr Warenentwurf Waren[] = {
    {Ware::Baumwolle, 6720, 480, 960, "Baumwolle"},
    {Ware::Wolle, 6720, 1440, 1920, "Wolle"},
    {Ware::Stoff, 7680, 960, 1440, "Stoff"},
    {Ware::Bekleidung, 8640, 960, 1440, "Bekleidung"},
    {Ware::Holz, 9960, 960, 1440, "Holz"},
    {Ware::Bauholz, 10920, 480, 960, "Bauholz"},
    {Ware::Papier, 10920, 1440, 1920, "Papier"},
    {Ware::Möbel, 11880, 480, 960, "Möbel"},
    {Ware::Kohle, 6720, 2640, 3120, "Kohle"},
    {Ware::Eisen, 6720, 3600, 4080, "Eisen"},
    {Ware::Stahl, 7680, 3120, 3600, "Stahl"},
    {Ware::Eisenwaren, 8640, 2640, 3120, "Eisenwaren"},
    {Ware::Waffen, 8640, 3600, 4080, "Waffe"},
    {Ware::Getreide, 9960, 2640, 3120, "Getreide"},
    {Ware::Obst, 9960, 3600, 4080, "Obst"},
    {Ware::Fisch, 10920, 2640, 3120, "Fisch"},
    {Ware::Fleisch, 10920, 3600, 4080, "Fleisch"},
    {Ware::Nahrungsmittel, 11880, 3120, 3600, "Nahrungsmittel"},
    {Ware::Pferde, 10920, 4800, 5280, "Pferd"},
};

} // namespace

Ware frmLagerhaus::WareAn(int i) {
    return Waren[i].ware;
}

frmLagerhaus::frmLagerhaus() : Gebäudefenster(Entwurf) {
    QWidget* f = Fläche();
    Picture1 = Text({}, 360, 360, 5775, 3975);
    CheckLagerbestände = new QCheckBox("Lagerbestände im Haupt-Menü anzeigen", f);
    forms::Platzieren(CheckLagerbestände, 1560, 4800, 3255, 255);
    CheckLagerbestände->setChecked(true);
    // The old check boxes sat their caption closer to the box; the caption needs the room.
    CheckLagerbestände->setStyleSheet("QCheckBox { spacing: 2px; }");
    // Only the player's clicks: ticking the box from the start-up changes nothing of the main window.
    QObject::connect(CheckLagerbestände, &QCheckBox::clicked, [this] { CheckLagerbestände_Click(); });
    new forms::Strich(f, 6360, 0, 6360, 5880, Qt::black);
    new forms::Strich(f, 9480, 5880, 9480, 0, Qt::black);
    new forms::Strich(f, 6360, 2400, 12720, 2400, Qt::black);
    new forms::Strich(f, 0, 4560, 12720, 4560, Qt::black);
    for (int i = 0; i < 19; ++i) {
        const Warenentwurf& w = Waren[i];
        picWare[i] = Bild(w.left, w.top, 480, 480, Warenbild(w.ware), [this, i] { picWare_Click(i); });
        lblWare[i] = new forms::Bildfeld(f);
        forms::Platzieren(lblWare[i], w.left, w.lblTop, 480, 255);
        if (const auto n = NahrungsartVon(w.ware)) lblWare[i]->BeiKlick([this, n] { lblNahrung_Click(*n); });
    }
}

void frmLagerhaus::Form_Load() {
    Einrichten();
    Picture1->setPixmap(forms::Containerbild(13));
    // The goods pictures load every time, whatever Warenbilder holds.
    Bilder();
    const QCursor hand = forms::Handzeiger();
    const Spielzustand& s = spiel();
    for (int i = 0; i < 19; ++i) {
        if (NahrungsartVon(Waren[i].ware)) lblWare[i]->setCursor(hand);
        lblWare[i]->setText(QString::fromStdString(plattform::Text(s.Lagerbestand[Waren[i].ware])));
    }
    if (s.LagerbeständeAnzeigen == 0) CheckLagerbestände->setChecked(false);
}

void frmLagerhaus::CheckLagerbestände_Click() {
    Spielzustand& s = spiel();
    s.LagerbeständeAnzeigen = s.LagerbeständeAnzeigen == 1 ? 0 : 1;
    forms::Auffrischen(forms::Anzeige::Lagerpanel);
}

void frmLagerhaus::picWare_Click(int i) {
    forms::Infozeile(Waren[i].text);
}

void frmLagerhaus::lblNahrung_Click(Nahrungsart n) {
    forms::Infozeile(Nahrungsinfo(spiel(), n));
}
