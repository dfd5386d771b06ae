#include "workforce/frmEa.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "industry/frmIndustrie.h"
#include "platform/Hilfe.h"
#include "platform/Zahlen.h"
#include "platform/Zeitweise.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "workforce/Auflösung.h"
#include "workforce/Nachbarfenster.h"
#include "workforce/frmUniversität.h"

namespace {

// The calling window of a "G", "S" or "U" code, closed and shown again on its second tab.
void NeuÖffnen(Auflösungsart art) {
    plattform::Zeitweise zweiteKarte(laufzeit().IndustrieTag, 1);
    switch (art) {
    case Auflösungsart::Einheit:
        Aufrufen(nachbarfenster().GarnisonNeuÖffnen);
        break;
    case Auflösungsart::Schiff:
        Aufrufen(nachbarfenster().SchiffswerftNeuÖffnen);
        break;
    case Auflösungsart::Rohstoffarbeiter:
        forms::Unload<frmUniversität>();
        forms::Show<frmUniversität>();
        break;
    case Auflösungsart::Arbeiter:
        break;
    }
}

} // namespace

frmEa::frmEa() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Einheit auflösen");
    FlächeTwips(5415, 2295);
    lblAnzahlEinheiten = forms::Beschriftung(
        Fläche(), "Wählen Sie die Anzahl der Einheiten, welche Sie auflösen wollen:", 240, 180, 4935, 435);
    lblAnzahlEinheiten->setWordWrap(true);
    SliderAE = new forms::Auftragsregler(Fläche());
    forms::Platzieren(SliderAE, 240, 720, 4335, 495);
    SliderAE->Max(0);
    SliderAE->SmallChange(1);
    SliderAE->LargeChange(5);
    SliderAE->BeiÄnderung([this] { SliderAE_Change(); });
    lblAe = forms::Beschriftung(Fläche(), "0", 4695, 840, 480, 255);
    cmdAuflösen = forms::Farbknopf(Fläche(), "Auflösen", 480, 1560, 1935, 495);
    cmdAbbrechen = forms::Farbknopf(Fläche(), "Abbrechen", 3000, 1560, 1935, 495);
    QObject::connect(cmdAuflösen, &QPushButton::clicked, [this] { cmdAuflösen_Click(); });
    QObject::connect(cmdAbbrechen, &QPushButton::clicked, [this] { cmdAbbrechen_Click(); });
    // Any way of closing the dialog but "Auflösen" changes nothing.
    Abbruchknopf(cmdAbbrechen);
}

void frmEa::Form_Load() {
    forms::Sanduhrzeit sanduhr;
    forms::Hintergrund(*this);
    kennung_ = laufzeit().Auflösungskennung;
    // A code outside the table or a count below 0 (a damaged save) allows only 0.
    SliderAE->Max(AuflösbareAnzahl(spiel(), kennung_));
    SliderAE->Value(0);
    lblAe->setText("0");
    forms::Zentrieren(*this);
    SliderAE->setFocus();
}

void frmEa::SliderAE_Change() {
    lblAe->setText(QString::fromStdString(plattform::Text(SliderAE->Value())));
}

void frmEa::cmdAuflösen_Click() {
    forms::Sanduhrzeit sanduhr;
    Spielzustand& s = spiel();
    const auto zeile = AuflösungszeileVon(kennung_);
    switch (Auflösen(s, meldungen(), kennung_, SliderAE->Value())) {
    case Auflösung::Nichts:
        forms::Unload(*this);
        return;
    case Auflösung::ZuWenigArbeitskräfte:
        // The dialog stays open with the slider as the player left it.
        plattform::HilfeZeigen("Nicht genügend verfügbare Arbeitskräfte");
        return;
    case Auflösung::Aufgelöst:
        break;
    }
    // The industry window shows the new labour and workers; its closing closes every building window.
    if (zeile->Art == Auflösungsart::Arbeiter) {
        forms::Unload<frmIndustrie>();
        forms::Show<frmIndustrie>();
    }
    NachAuflösung(s);
    // Raw-material workers eat too: an open industry window shows the food need as it now is.
    forms::Auffrischen(forms::Anzeige::Nahrungsbedarf);
    NeuÖffnen(zeile->Art);
    if (const forms::Hauptfensteransicht* h = forms::Hauptfenster())
        s.Geräusche = h->KeineGeräuscheAngekreuzt() ? 0 : 1;
    Aufrufen(nachbarfenster().TransportwesenSchließen);
    forms::Unload(*this);
}

void frmEa::cmdAbbrechen_Click() {
    forms::Unload(*this);
}
