#include "map/Gleisbau.h"

#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <string>

using G = Gleisstück;

std::optional<int> GleiszustandMit(int zustand, Gleisstück stück) {
    if (!IstGleiszustand(zustand)) return std::nullopt;
    Gleisstücke stücke = StückeVon(zustand);
    if (stücke.test(static_cast<size_t>(stück))) return std::nullopt;
    const auto kanten = Kanten(stück);
    for (int i = 0; i < GleisstückAnzahl; ++i) {
        const auto anderes = static_cast<G>(i);
        if (!stücke.test(static_cast<size_t>(i)) || IstKurve(anderes) == IstKurve(stück)) continue;
        const auto andereKanten = Kanten(anderes);
        const bool berührt = std::any_of(kanten.begin(), kanten.end(), [&](Kante k) {
            return std::find(andereKanten.begin(), andereKanten.end(), k) != andereKanten.end();
        });
        if (!berührt) continue;
        if (IstKurve(stück)) return std::nullopt; // a straight piece blocks the curve
        stücke.reset(static_cast<size_t>(i));     // the straight piece pushes the curve out
    }
    stücke.set(static_cast<size_t>(stück));
    return ZustandVon(stücke);
}

int Bauslot(Gleisstück stück) {
    switch (stück) {
    case G::Oben:
        return 1;
    case G::Unten:
        return 2;
    case G::Rechts:
        return 3;
    case G::Links:
        return 4;
    case G::KurveObenRechts:
        return 5;
    case G::KurveUntenRechts:
        return 6;
    case G::KurveObenLinks:
        return 7;
    case G::KurveUntenLinks:
        return 8;
    }
    return 0;
}

Gleisstück SlotStück(int slot) {
    static constexpr G reihenfolge[] = {G::Oben,           G::Unten,           G::Rechts,
                                        G::Links,          G::KurveObenRechts, G::KurveUntenRechts,
                                        G::KurveObenLinks, G::KurveUntenLinks};
    return reihenfolge[std::clamp(slot, 1, 8) - 1];
}

namespace {

std::string Feldtext(int32_t x, int32_t y) {
    return plattform::Text(x) + ", " + plattform::Text(y);
}

// The undo only ever takes rails back: a field that has since changed hands or kind (an enemy's
// land handed over while the window stayed open) keeps its value.
bool NurGleiseGeändert(int32_t jetzt, int32_t vorher) {
    if (jetzt == vorher) return true;
    const auto a = FeldwertZerlegen(jetzt), b = FeldwertZerlegen(vorher);
    return a && b && a->Besitzer == b->Besitzer && a->Art == b->Art;
}

} // namespace

bool Gleisbau::Bauauftrag(Spielzustand& s, Meldungen& ListLauf, int32_t x, int32_t y) {
    // A tile of the spare column or row beyond the map stands for no field.
    if (!s.Kartenfelder.Enthält(x, y)) return false;
    kosten_ = 0;
    Leeren();
    Auftragswerkzeug = Gleiswerkzeug;
    BauX = plattform::Auf16(x);
    BauY = plattform::Auf16(y);
    Auftrag a{s, ListLauf};
    GleisLegen(a);
    if (s.Geld >= 0) return false;
    Rückgängig(s, ListLauf);
    return true;
}

void Gleisbau::GleisLegen(Auftrag& a) {
    ++Legetiefe;
    if (Gleiswerkzeug >= 1 && Gleiswerkzeug <= 4) Gehen(a, Gleiswerkzeug);
    Legetiefe = 0;
    Gleiswerkzeug = Auftragswerkzeug;
    Schrittzähler = 0;
}

void Gleisbau::Setzen(Auftrag& a, Gleisstück stück, int32_t x, int32_t y) {
    int32_t& wert = a.s.Kartenfelder[x][y];
    slots_[Bauslot(stück)] = {KachelVon ? KachelVon(x, y) : int16_t{0}, wert, plattform::Auf16(x),
                              plattform::Auf16(y)};
    freigegeben_ = true;

    const auto inhalt = FeldwertZerlegen(wert);
    if (!inhalt || inhalt->Besitzer != Spieler) return;
    const auto neu = GleiszustandMit(inhalt->Gleiszustand, stück);
    if (!neu) return;
    wert = wert - Basiswert(inhalt->Gleiszustand) + Basiswert(*neu);
    a.s.Geld = plattform::Auf32(int64_t{a.s.Geld} - Gleisstückpreis);
    kosten_ = plattform::Auf32(int64_t{kosten_} + Gleisstückpreis);
    a.ListLauf.Dazu(std::string(GleisstückName(stück)) + " auf Feld (" + Feldtext(x, y) + ") gesetzt");
}

void Gleisbau::Rückgängig(Spielzustand& s, Meldungen& ListLauf) {
    for (int slot = 1; slot <= 8; ++slot) {
        const Bauschritt b = slots_[slot];
        if (!b.Belegt() || !s.Kartenfelder.Enthält(b.x, b.y)) continue;
        int32_t& wert = s.Kartenfelder[b.x][b.y];
        if (!NurGleiseGeändert(wert, b.Vorwert)) continue;
        if (wert != b.Vorwert && b.Vorwert > 0) s.Geld = plattform::Auf32(int64_t{s.Geld} + Gleisstückpreis);
        wert = b.Vorwert;
        ListLauf.Dazu(std::string(GleisstückName(SlotStück(slot))) + " von Feld (" + Feldtext(b.x, b.y) +
                      ") wieder gelöscht");
    }
    Leeren();
    kosten_ = 0;
}

void Gleisbau::Leeren() {
    slots_.Füllen(Bauschritt{});
    freigegeben_ = false;
}
