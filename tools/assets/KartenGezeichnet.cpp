// A hand-drawn map: the grids give kind and owner of every field. A corner is water when every
// field around it is drawn as water, so the drawn land keeps its kinds and the water fields along
// it become the coast pieces that fit.

#include "KartenGelände.h"

#include "KartenKüste.h"
#include "state/Feldwert.h"

#include <string>

namespace {

bool GezeichnetWasser(const Kartenrezept& r, int x, int y) {
    const char c = r.Gelände[y][x];
    return c == '~' || c == Hafenzeichen;
}

std::string Ort(const Kartenrezept& r, int x, int y) {
    return r.Datei + ": Feld (" + std::to_string(x + 1) + ", " + std::to_string(y + 1) + ") ";
}

} // namespace

Feldpunkt GeländeZeichnen(Entwurf& e, const Kartenrezept& r) {
    const int W = e.Breite(), H = e.Höhe();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            e.Art(x, y) = ArtVonZeichen(r.Gelände[y][x]);
            e.Besitzer(x, y) = r.Besitz[y][x] - '0';
        }
    for (int ey = 0; ey <= H; ++ey)
        for (int ex = 0; ex <= W; ++ex) {
            bool wasser = true;
            for (int y = ey - 1; y <= ey; ++y)
                for (int x = ex - 1; x <= ex; ++x)
                    if (e.Innen(x, y) && !GezeichnetWasser(r, x, y)) wasser = false;
            e.EckeSetzen(ex, ey, wasser);
        }
    DiagonalenAuflösen(e);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (GezeichnetWasser(r, x, y) && e.GanzLand(x, y))
                throw Kartenbaufehler(Ort(r, x, y) +
                                      "ist Wasser ohne Wasserecke: Wasser zwei Felder breit zeichnen");
    KüstenSetzen(e);

    std::optional<Feldpunkt> hauptstadt;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (r.Gelände[y][x] == Hafenzeichen) {
                const int hafen = HafenVon(e.Art(x, y));
                if (!hafen) throw Kartenbaufehler(Ort(r, x, y) + "ist ein Hafen, aber keine gerade Küste");
                e.Art(x, y) = hafen;
            }
            if (e.Art(x, y) != Feldart::Hauptstadt) continue;
            if (e.Besitzer(x, y) != Spieler)
                throw Kartenbaufehler(Ort(r, x, y) + "ist eine Hauptstadt auf Feindesland");
            if (hauptstadt) throw Kartenbaufehler(Ort(r, x, y) + "ist eine zweite Hauptstadt");
            hauptstadt = Feldpunkt{x, y};
        }
    if (!hauptstadt) throw Kartenbaufehler(r.Datei + ": keine Hauptstadt ('@')");
    return *hauptstadt;
}
