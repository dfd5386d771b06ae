#include "industry/Gebäudefenster.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "industry/frmIndustrie.h"

Gebäudefenster::Gebäudefenster(const Gebäudeentwurf& e)
    : forms::Form(forms::Rahmen::Werkzeug), hilfethema_(e.Hilfethema), zeigtIndustrie_(e.ZeigtIndustrie),
      nebenIndustrie_(e.NebenIndustrie) {
    Caption(e.Caption);
    FlächeTwips(e.Breite, e.Höhe);
    cmdOK = forms::Farbknopf(Fläche(), "OK", e.OkLeft, e.OkTop, 1455, 495);
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
}

void Gebäudefenster::Einrichten() {
    forms::Hintergrund(*this);
    GebäudePlatzieren(*this, nebenIndustrie_ ? IndustrieBreite() : 660);
}

void Gebäudefenster::Form_Unload(int&) {
    if (zeigtIndustrie_) IndustrieWiederZeigen();
}

void Gebäudefenster::cmdOK_Click() {
    forms::Unload(*this);
}

forms::Bildfeld* Gebäudefenster::Bild(int left, int top, int breite, int höhe, int bild,
                                      std::function<void()> klick) {
    auto* feld = new forms::Bildfeld(Fläche());
    forms::Platzieren(feld, left, top, breite, höhe);
    feld->BeiKlick(std::move(klick));
    bilder_.push_back({feld, bild});
    return feld;
}

void Gebäudefenster::Bilder() {
    const QCursor hand = forms::Handzeiger();
    for (const Bildeintrag& b : bilder_) {
        if (b.bild != 0) b.feld->setPixmap(forms::Containerbild(b.bild));
        b.feld->setCursor(hand);
    }
}

QLabel* Gebäudefenster::Text(const QString& text, int left, int top, int breite, int höhe) {
    return forms::Beschriftung(Fläche(), text, left, top, breite, höhe);
}

void LinienZeigen(const std::vector<forms::Strich*>& linien, uint32_t bits) {
    for (size_t i = 0; i < linien.size(); ++i) linien[i]->setVisible((bits >> (i + 1) & 1u) != 0);
}
