#include "industry/frmNahrungsmittelfabrik.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "industry/Nahrungsfabrik.h"
#include "industry/Rezeptzeilen.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

namespace {

const Gebäudeentwurf Entwurf = {
    "Nahrungsmittelfabrik", "Nahrungsmittelfabrik", 6495, 8055, 2520, 7200, true, true};

struct Rezeptbild {
    int bild, left, top;
};
// Two labour, plus, two Getreide, plus, Obst, plus; below: Fisch "oder" Fleisch, equals, two
// Nahrungsmittel.
constexpr Rezeptbild Rezept[] = {
    {101, 360, 4680},  {101, 960, 4680},  {127, 1680, 4680}, {118, 2400, 4680}, {118, 3000, 4680},
    {127, 3600, 4680}, {119, 4320, 4680}, {127, 5040, 4680}, {120, 360, 5400},  {121, 1440, 5400},
    {128, 2160, 5400}, {122, 2880, 5400}, {122, 3480, 5400},
};

} // namespace

frmNahrungsmittelfabrik::frmNahrungsmittelfabrik() : Gebäudefenster(Entwurf) {
    QWidget* f = Fläche();
    Picture1 = Text({}, 360, 360, 5775, 3975);
    for (const Rezeptbild& b : Rezept)
        pic.push_back(Bild(b.left, b.top, 480, 480, b.bild, [this] { pic_Click(); }));
    lbl = Bild(960, 5520, 375, 255, 0, [this] { pic_Click(); });
    lbl->setText("oder");
    Line = {forms::Markierung(f, 360, 5280, 1440, 5280), forms::Markierung(f, 2280, 5280, 3480, 5280),
            forms::Markierung(f, 4320, 5280, 4800, 5280), forms::Markierung(f, 360, 6000, 1920, 6000)};
    lblA = Text("0", 360, 6000, 5775, 255);
    Slider = new forms::Auftragsregler(f);
    forms::Platzieren(Slider, 360, 6240, 5775, 495);
    Slider->Max(2);
    Slider->SmallChange(2);
    Slider->LargeChange(5);
    Slider->TickFrequency(2);
    Slider->BeiÄnderung([this] { Slider_Change(); });
}

void frmNahrungsmittelfabrik::Form_Load() {
    Einrichten();
    if (laufzeit().Warenbilder == 1) {
        Picture1->setPixmap(forms::Containerbild(16));
        Bilder();
    }
    // The turn end books this order through the rule, without the window: opened here, it only
    // shows what is booked.
    const Nahrungsstart start = NahrungsfabrikStarten(spiel(), Startart::Öffnen);
    if (start.gesperrt) {
        // Greyed, with the missing inputs marked.
        Slider->Enabled(false);
        LinienZeigen(Line, start.linien);
        return;
    }
    Slider->Max(start.max);
    Slider->Tag(start.gebucht);
    Slider->Value(start.wert);
    lblA->setText(forms::Anzeigetext(start.wert));
}

void frmNahrungsmittelfabrik::Slider_Change() {
    const Auftragslauf lauf =
        NahrungBuchen(spiel(), meldungen(), Slider->Value(), Slider->Tag(), Slider->Max());
    Slider->Value(lauf.wert);
    Slider->Tag(lauf.wert);
    lblA->setText(forms::Anzeigetext(lauf.wert));
    LinienZeigen(Line, lauf.linien);
    forms::Auffrischen(forms::Anzeige::Arbeitskräfte | forms::Anzeige::Lager);
}

void frmNahrungsmittelfabrik::pic_Click() {
    forms::Infozeile(Nahrungsrezept(spiel()));
}
