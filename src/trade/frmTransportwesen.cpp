#include "trade/frmTransportwesen.h"

#include "forms/Anzeige.h"
#include "forms/Fensterbau.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Twips.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Spielzustand.h"
#include "trade/Handelsanzeige.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

forms::Bildfeld* Bild(QWidget* eltern, int left, int top, std::function<void()> klick) {
    auto* b = new forms::Bildfeld(eltern);
    forms::Platzieren(b, left, top, 480, 480);
    b->BeiKlick(std::move(klick));
    return b;
}

} // namespace

frmTransportwesen::frmTransportwesen() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Transportwesen");
    FlächeTwips(12735, 8295);
    QWidget* f = Fläche();
    // Plain panels behind the rows, drawn first so that the rows lie on them.
    Tafel(f, 360, 360, 12015, 5895);
    Tafel(f, 360, 6240, 6015, 975);

    Picture[0] = Bild(f, 360, 360, [this] { Picture_Click(0); });
    lblTransport = forms::Beschriftung(f, "0", 1440, 480, 4575, 255);
    forms::Beschriftung(f, "/", 6120, 480, 135, 255);
    lblTransportkapazität = forms::Beschriftung(f, {}, 6360, 480, 4575, 255);
    lblTransportkapazitätP = forms::Beschriftung(f, "0", 11040, 480, 495, 255);
    forms::Beschriftung(f, "|", 11640, 480, 75, 255);
    lblTransportkapazitätN = forms::Beschriftung(f, {}, 11760, 480, 495, 255);

    for (size_t i = 0; i < Transportzeilen.size(); ++i) {
        const Transportzeile& z = Transportzeilen[i];
        Picture[z.Bildnummer] = Bild(f, z.Left, z.Top - 120, [this, n = z.Bildnummer] { Picture_Click(n); });
        lbl[i] = forms::Beschriftung(f, "0", z.Left + 600, z.Top, 2175, 255);
        forms::Beschriftung(f, "/", z.Left + 2880, z.Top, 135, 255);
        lblMax[i] = forms::Beschriftung(f, "0", z.Left + 3120, z.Top, 2175, 255);
        lblN[i] = forms::Beschriftung(f, "0", z.Left + 5400, z.Top, 255, 255);
        Slider[i] = new forms::Auftragsregler(f);
        forms::Platzieren(Slider[i], z.Left, z.Top + 360, 5775, 495);
        Slider[i]->BeiÄnderung([this, i] { Slider_Change(i); });
    }
    cmdOK = forms::Farbknopf(f, "OK", 5640, 7440, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void frmTransportwesen::Form_Load() {
    forms::Hintergrund(*this);
    Picture[0]->setPixmap(forms::Containerbild(126));
    for (const Transportzeile& z : Transportzeilen)
        Picture[z.Bildnummer]->setPixmap(forms::Containerbild(z.Bild));
    const QCursor hand = forms::Handzeiger();
    for (forms::Bildfeld* bild : Picture) bild->setCursor(hand);
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const int mitte = bildschirm ? forms::Tw(bildschirm->geometry().width()) / 2 : 0;
    const forms::Hauptfensteransicht* haupt = forms::Hauptfenster();
    PositionTwips(mitte - WidthTwips() / 2, (haupt ? haupt->Top() : 0) + 825);

    const Spielzustand& s = spiel();
    const Transportübersicht ü = TransportBerechnen(s);
    lblTransportkapazität->setText(forms::Anzeigetext(ü.Waggons));
    for (size_t i = 0; i < Transportzeilen.size(); ++i) {
        Slider[i]->Max(ü.Maximum[i]);
        lblMax[i]->setText(forms::Anzeigetext(ü.Maximum[i]));
        Slider[i]->Enabled(ü.Maximum[i] > 0);
        // A standing transport above this turn's maximum: the slider at its end, the label and the
        // order as they are until the player moves it.
        Slider[i]->Value(ü.Reglerwert[i]);
        lbl[i]->setText(forms::Anzeigetext(s.Transport[Transportzeilen[i].Gut]));
        lblN[i]->setText(forms::Anzeigetext(ü.FreieGleisfelder[i]));
        Rot(lblN[i], ü.FreieGleisfelder[i] > 0);
    }
    lblTransport->setText(forms::Anzeigetext(ü.Verwendet));
    if (ü.Mehrbedarf > 0) {
        lblTransportkapazitätP->setText(forms::Anzeigetext(ü.Mehrbedarf));
        Rot(lblTransportkapazitätP, true);
    }
    if (ü.Wagenfehlbedarf > 0) {
        lblTransportkapazitätN->setText(forms::Anzeigetext(ü.Wagenfehlbedarf));
        Rot(lblTransportkapazitätN, true);
    }
}

void frmTransportwesen::cmdOK_Click() {
    forms::Unload(*this);
}

void frmTransportwesen::Slider_Change(size_t i) {
    int64_t andere = 0;
    for (size_t j = 0; j < Slider.size(); ++j)
        if (j != i) andere += Slider[j]->Value();
    const Transportbewegung b =
        TransportBewegen(spiel(), meldungen(), Transportzeilen[i].Gut, Slider[i]->Value(), andere);
    forms::Infozeile(b.Infozeile);
    Slider[i]->Value(b.Wert);
    lbl[i]->setText(forms::Anzeigetext(b.Wert));
    lblTransport->setText(forms::Anzeigetext(b.Verwendet));
}

void frmTransportwesen::Picture_Click(int nummer) {
    if (nummer == 0) {
        forms::Infozeile("Waggon");
        return;
    }
    for (const Transportzeile& z : Transportzeilen)
        if (z.Bildnummer == nummer) forms::Infozeile(z.Bildwort);
}
