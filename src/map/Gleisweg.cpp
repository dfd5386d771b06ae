// The rail walk: one procedure turned four ways. A walk checks the field P it works on and the
// field F in front of it, then hands the order over to the opposite walk on F, or lays. The two
// walks take turns, one level deeper each time, until one of them lays; which one lays decides the
// order of the pieces and so the order of the messages.
//
// The lists are data as the game has always had them, quirks included (the front list of the
// walk to the left, the corner lists, the harbour states are not mirror images of each other).

#include "map/Gleisbau.h"

#include "state/Spielzustand.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

using G = Gleisstück;

namespace {

using Liste = std::vector<int>;

struct Flanke {
    G stück;          // the straight piece on P's edge towards this flank
    int dx, dy;       // P's side field on this flank
    G kurve;          // laid on the corner field: the side field moved one step ahead
    Liste eckenArten; // kinds of own land that refuse that curve
};

struct Seitenfeld {
    int dx, dy;
    Liste zustände; // states that join P to the network
};

struct Richtung {
    G eigen, front;                                  // the straight piece on P and the opposite one on F
    int dx, dy;                                      // F
    bool randLinks, randRechts, randOben, randUnten; // P refused at x = 1, x = W, y = 1, y = H
    Liste eigenArten, frontArten;                    // kinds of own land that refuse the piece on P, on F
    std::array<Flanke, 2> flanken;                   // in laying order
    Liste frontZustände;                             // F joins P to the network
    std::array<Seitenfeld, 2> seiten;                // tested in this order after F
    int eigenHafen;                                  // P is a source in these states of this harbour
    Liste eigenHafenZustände;
    int frontHafen; // F likewise
    Liste frontHafenZustände;
    int16_t übergabeBis;   // hands over while the step counter is 1 .. this
    int16_t gegenrichtung; // the tool of the walk on F
};

const std::array<Richtung, 4>& Richtungen() {
    static const std::array<Richtung, 4> r{{
        {G::Oben,
         G::Unten,
         0,
         -1,
         true,
         true,
         true,
         false,
         {202, 203, 205, 206, 207, 208, 209, 210, 212, 213, 215, 217, 218},
         {202, 204, 205, 206, 207, 208, 209, 210, 211, 214, 216, 217, 218},
         {{{G::Links, -1, 0, G::KurveUntenRechts, {202, 204, 205, 207, 208, 209, 214, 216, 217}},
           {G::Rechts, 1, 0, G::KurveUntenLinks, {202, 204, 206, 208, 209, 210, 211, 216, 218}}}},
         {4, 5, 7, 8, 9, 12, 33, 36, 39, 40, 42, 43, 46, 47},
         {{{1, 0, {2, 6, 9, 15, 38, 40, 41, 45}}, {-1, 0, {2, 6, 8, 14, 38, 41, 43, 45}}}},
         Feldart::HafenUnten,
         {0, 17, 18, 21},
         Feldart::HafenOben,
         {0, 19, 20, 23},
         2,
         2},
        {G::Unten,
         G::Oben,
         0,
         1,
         true,
         true,
         false,
         true,
         {202, 204, 205, 206, 207, 208, 209, 210, 211, 214, 216, 217, 218},
         {202, 203, 205, 206, 207, 208, 209, 210, 212, 213, 215, 217, 218},
         {{{G::Links, -1, 0, G::KurveObenRechts, {202, 203, 205, 207, 208, 210, 213, 215, 217}},
           {G::Rechts, 1, 0, G::KurveObenLinks, {202, 203, 206, 207, 209, 210, 212, 215, 218}}}},
         {4, 5, 7, 10, 11, 13, 33, 34, 36, 37, 39, 42, 46, 47},
         {{{1, 0, {3, 6, 11, 15, 32, 34, 35, 44}}, {-1, 0, {3, 6, 10, 14, 32, 35, 37, 44}}}},
         Feldart::HafenOben,
         {0, 17, 18, 21},
         Feldart::HafenUnten,
         {0, 19, 20, 23},
         2,
         1},
        {G::Rechts,
         G::Links,
         1,
         0,
         false,
         true,
         true,
         true,
         {202, 203, 204, 205, 207, 208, 209, 210, 213, 214, 215, 216, 217},
         {202, 203, 204, 206, 207, 208, 209, 210, 211, 212, 215, 216, 218},
         {{{G::Oben, 0, -1, G::KurveUntenLinks, {202, 204, 206, 208, 209, 210, 211, 216, 218}},
           {G::Unten, 0, 1, G::KurveObenLinks, {202, 203, 206, 207, 209, 210, 214, 215, 218}}}},
         {2, 3, 6, 9, 11, 15, 32, 34, 35, 38, 40, 41, 44, 45},
         {{{0, 1, {5, 7, 11, 13, 33, 34, 39, 46}}, {0, -1, {5, 7, 9, 12, 33, 39, 40, 46}}}},
         Feldart::HafenLinks,
         {0, 18, 20, 22},
         Feldart::HafenRechts,
         {0, 17, 19, 22},
         1,
         4},
        {G::Links,
         G::Rechts,
         -1,
         0,
         true,
         false,
         true,
         true,
         {202, 203, 204, 206, 207, 208, 209, 210, 211, 212, 215, 216, 218},
         {202, 203, 204, 205, 207, 208, 209, 210, 213, 214, 215, 216, 217},
         {{{G::Oben, 0, -1, G::KurveUntenRechts, {202, 204, 205, 207, 208, 209, 212, 216, 217}},
           {G::Unten, 0, 1, G::KurveObenRechts, {202, 203, 205, 207, 208, 210, 213, 215, 217}}}},
         {2, 3, 6, 8, 10, 14, 32, 34, 35, 38, 40, 41, 44, 45},
         {{{0, -1, {4, 7, 8, 12, 36, 42, 43, 47}}, {0, 1, {4, 7, 10, 13, 36, 37, 42, 47}}}},
         Feldart::HafenRechts,
         {0, 17, 19, 24},
         Feldart::HafenLinks,
         {0, 17, 19, 22},
         1,
         3},
    }};
    return r;
}

bool In(const Liste& liste, int n) {
    return std::find(liste.begin(), liste.end(), n) != liste.end();
}

// Own land only: enemy land passes every terrain test and is in no state.
std::optional<Feldinhalt> Eigen(int32_t wert) {
    auto f = FeldwertZerlegen(wert);
    if (!f || f->Besitzer != Spieler) return std::nullopt;
    return f;
}

bool ArtVerweigert(int32_t wert, const Liste& arten) {
    const auto f = Eigen(wert);
    return f && In(arten, f->Art);
}

bool ZustandIn(int32_t wert, const Liste& zustände) {
    const auto f = Eigen(wert);
    return f && In(zustände, f->Gleiszustand);
}

bool Hafenquelle(int32_t wert, int hafen, const Liste& zustände) {
    const auto f = Eigen(wert);
    return f && f->Art == hafen && In(zustände, f->Gleiszustand);
}

bool Hauptstadt(int32_t wert) {
    const auto f = Eigen(wert);
    return f && f->Art == Feldart::Hauptstadt;
}

bool Hält(int32_t wert, G stück) {
    const auto f = Eigen(wert);
    return f && StückeVon(f->Gleiszustand).test(static_cast<size_t>(stück));
}

} // namespace

void Gleisbau::Gehen(Auftrag& a, int richtung) {
    const Richtung& d = Richtungen()[static_cast<size_t>(richtung - 1)];
    const Kartenraster& karte = a.s.Kartenfelder;
    const int32_t x = BauX, y = BauY;

    // 1. The border. Inside it every field the walk reads lies on the map.
    if (!karte.Enthält(x, y)) return;
    if ((d.randLinks && x == 1) || (d.randRechts && x == karte.Breite()) || (d.randOben && y == 1) ||
        (d.randUnten && y == karte.Höhe()))
        return;
    const int32_t p = karte[x][y], f = karte[x + d.dx][y + d.dy];
    auto feld = [&](int dx, int dy) { return karte[x + dx][y + dy]; };

    // 2. The kinds of P and F.
    if (ArtVerweigert(p, d.eigenArten) || ArtVerweigert(f, d.frontArten)) return;

    // 3. P's class: a curve field of a flank holds that flank's straight piece and not its own.
    std::array<bool, 2> kurvenfeld{};
    for (size_t k = 0; k < 2; ++k) kurvenfeld[k] = Hält(p, d.flanken[k].stück) && !Hält(p, d.eigen);
    if (kurvenfeld[0] || kurvenfeld[1]) {
        for (size_t k = 0; k < 2; ++k) {
            const Flanke& fl = d.flanken[k];
            if (kurvenfeld[k] && ArtVerweigert(feld(d.dx + fl.dx, d.dy + fl.dy), fl.eckenArten)) return;
        }
        ++Schrittzähler;
    } else if (Hafenquelle(p, d.eigenHafen, d.eigenHafenZustände)) {
        // a harbour joins on its own
    } else if (Legetiefe != 2) {
        const int32_t s1 = feld(d.seiten[0].dx, d.seiten[0].dy), s2 = feld(d.seiten[1].dx, d.seiten[1].dy);
        const bool verbunden = ZustandIn(f, d.frontZustände) ||
                               Hafenquelle(f, d.frontHafen, d.frontHafenZustände) ||
                               ZustandIn(s1, d.seiten[0].zustände) || ZustandIn(s2, d.seiten[1].zustände) ||
                               Hauptstadt(f) || Hauptstadt(s1) || Hauptstadt(s2) || Hauptstadt(p);
        if (!verbunden) return;
    }

    // 4. and 5. Hand over to the opposite walk on F.
    if (Legetiefe == 1 || (Schrittzähler >= 1 && Schrittzähler <= d.übergabeBis)) {
        BauX = static_cast<int16_t>(x + d.dx);
        BauY = static_cast<int16_t>(y + d.dy);
        Gleiswerkzeug = d.gegenrichtung;
        GleisLegen(a);
        return;
    }

    // 6. Lay: P's piece, the flanks' curves, F's piece.
    if (Hält(p, d.eigen)) return;
    Setzen(a, d.eigen, x, y);
    for (size_t k = 0; k < 2; ++k) {
        const Flanke& fl = d.flanken[k];
        if (kurvenfeld[k]) Setzen(a, fl.kurve, x + d.dx + fl.dx, y + d.dy + fl.dy);
    }
    Setzen(a, d.front, x + d.dx, y + d.dy);
}
