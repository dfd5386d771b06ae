#include "workforce/frmTechnologien.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "platform/Hilfe.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Spielzustand.h"
#include "workforce/Nachbarfenster.h"
#include "workforce/Technologiekauf.h"

namespace {} // namespace

frmTechnologien::frmTechnologien() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Technologien");
    FlächeTwips(9855, 8895);
    QWidget* f = Fläche();
    const QFont fett = forms::Schrift("MS Sans Serif", 8.25, true);
    lblTechnologien = forms::Beschriftung(f, "Technologien", 120, 120, 2280, 255);
    lblKosten = forms::Beschriftung(f, "Kosten", 2520, 120, 1575, 255);
    lblBeschreibung = forms::Beschriftung(f, "Beschreibung", 4320, 120, 5415, 255);
    for (QLabel* kopf : {lblTechnologien, lblKosten, lblBeschreibung}) kopf->setFont(fett);

    static_assert(std::size(Technologieangebote) == Anzahl);
    for (size_t i = 0; i < Anzahl; ++i) {
        const Technologieangebot& a = Technologieangebote[i];
        const int top = 600 + 720 * int(i);
        lblTech[i] = forms::Beschriftung(f, a.Name, 120, top, 2280, 255);
        lblRunde[i] = forms::Beschriftung(f, "Runde:", 120, top + 240, 600, 255);
        lblR[i] =
            forms::Beschriftung(f, forms::Anzeigetext(plattform::Text(a.AbRunde)), 720, top + 240, 600, 255);
        cmdTech[i] = forms::Farbknopf(f, forms::Anzeigetext(plattform::Text(a.Preis)), 2520, top, 1575, 495);
        QObject::connect(cmdTech[i], &QPushButton::clicked, [this, i] { cmdTech_Click(i); });
        lblV[i] = forms::Beschriftung(f, a.Beschreibung, 4320, top, 5415, 495);
        lblV[i]->setWordWrap(true);
        lblV[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (QWidget* w : Reihe(i)) w->hide();
    }
    cmdOK = forms::Farbknopf(f, "OK", 4200, 8040, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void frmTechnologien::Form_Load() {
    const Spielzustand& s = spiel();
    forms::Hintergrund(*this);
    for (size_t i = 0; i < Anzahl; ++i) {
        if (Technologieangebote[i].AbRunde > s.Runde) continue;
        for (QWidget* w : Reihe(i)) w->show();
    }
    for (size_t i = 0; i < Anzahl; ++i)
        if (s.Kaufrunde[Technologieangebote[i].Art] > 0) AlsGekauftZeigen(i);
    forms::Zentrieren(*this);
}

std::array<QWidget*, 5> frmTechnologien::Reihe(size_t i) const {
    // In the order they are made visible.
    return {lblTech[i], lblRunde[i], lblR[i], cmdTech[i], lblV[i]};
}

void frmTechnologien::AlsGekauftZeigen(size_t i) {
    cmdTech[i]->setText(forms::Anzeigetext("Gekauft: Runde " +
                                           plattform::Text(spiel().Kaufrunde[Technologieangebote[i].Art])));
    cmdTech[i]->setEnabled(false);
}

void frmTechnologien::cmdTech_Click(size_t Index) {
    forms::Sanduhrzeit sanduhr;
    Spielzustand& s = spiel();
    const Technologie t = Technologieangebote[Index].Art;
    switch (TechnologieKaufen(s, meldungen(), t)) {
    case Kauf::ZuWenigGeld:
        plattform::HilfeZeigen("Nicht genügend Geld (Technologien)");
        return;
    case Kauf::NichtAngeboten:
        // Left open over a load: the button shows what the loaded game says and charges nothing.
        if (s.Kaufrunde[t] > 0)
            AlsGekauftZeigen(Index);
        else
            for (QWidget* w : Reihe(Index)) w->hide();
        return;
    case Kauf::Gekauft:
        break;
    }
    forms::Auffrischen(forms::Anzeige::Geld);
    AlsGekauftZeigen(Index);
    // Its sliders would keep the old limits as their maxima.
    Aufrufen(nachbarfenster().TransportwesenSchließen);
}

void frmTechnologien::cmdOK_Click() {
    forms::Unload(*this);
}
