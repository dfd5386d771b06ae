#include "KartenRohstoffe.h"

#include "KartenGelände.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

constexpr size_t KüstenGruppe = 10;

int GruppeVon(int art) {
    const auto& g = Rohstoffgruppen();
    for (size_t i = 0; i < g.size(); ++i)
        if (std::find(g[i].Arten.begin(), g[i].Arten.end(), art) != g[i].Arten.end())
            return static_cast<int>(i);
    return -1;
}

// The plain ground a kind with a deposit lies on: hills under coal, desert under oil.
int GrundVon(int art) {
    if (art >= Feldart::HügelKohle && art <= Feldart::HügelGold) return Feldart::Hügel;
    if (art >= Feldart::GebirgeKohle && art <= Feldart::GebirgeGold) return Feldart::Gebirge;
    if (art == Feldart::TundraÖl || art == Feldart::WüsteÖl || art == Feldart::SumpfÖl) return art - 1;
    return Feldart::Land;
}

// The kind of the group that fits the ground best.
int Zielart(int grund, const Rohstoffgruppe& g, Kartenklima klima) {
    for (int a : g.Arten)
        if (GrundVon(a) == grund) return a;
    if (g.Arten.size() == 3) // oil
        return klima == Kartenklima::Nordisch  ? Feldart::TundraÖl
               : klima == Kartenklima::Trocken ? Feldart::WüsteÖl
                                               : Feldart::SumpfÖl;
    return g.Arten.front();
}

bool Fest(int art) {
    return art == Feldart::Stadt || art == Feldart::Hauptstadt;
}

bool ImRing(Feldpunkt p, Feldpunkt h) {
    return std::abs(p.x - h.x) <= 1 && std::abs(p.y - h.y) <= 1;
}

// The field that best becomes `art`: on its own ground if possible, near `abstand` steps away.
template <class Wertung>
std::optional<Feldpunkt> Bester(const std::vector<Feldpunkt>& plätze, Wertung wertung) {
    std::optional<Feldpunkt> beste;
    long besterWert = 0;
    for (auto p : plätze) {
        const long w = wertung(p);
        if (w < 0) continue;
        if (!beste || w < besterWert) beste = p, besterWert = w;
    }
    return beste;
}

} // namespace

const std::vector<Rohstoffgruppe>& Rohstoffgruppen() {
    using namespace Feldart;
    static const std::vector<Rohstoffgruppe> g = {
        {"Baumwollplantage", {Baumwollplantage}},
        {"Fruchtbares Hügelland", {FruchtbaresHügelland}},
        {"Unterholz", {Unterholz}},
        {"Wald", {Wald}},
        {"Kohlevorkommen", {HügelKohle, GebirgeKohle}},
        {"Eisenvorkommen", {HügelEisen, GebirgeEisen}},
        {"Goldvorkommen", {HügelGold, GebirgeGold}},
        {"Obstanbau", {Obstanbau}},
        {"Getreideanbau", {Getreideanbau}},
        {"Offenes Grasland", {OffenesGrasland}},
        {"Küste",
         {KüsteOben, KüsteUnten, KüsteRechts, KüsteLinks, KüstenkurveAor, KüstenkurveAur, KüstenkurveAul,
          KüstenkurveAol, KüstenkurveIul, KüstenkurveIol, KüstenkurveIor, KüstenkurveIur, HafenOben,
          HafenUnten, HafenRechts, HafenLinks}},
        {"Pferdezucht", {Pferdezucht}},
        {"Ölvorkommen", {TundraÖl, WüsteÖl, SumpfÖl}},
    };
    return g;
}

std::vector<Feldpunkt> ErreichbaresLand(const Entwurf& e, Feldpunkt hauptstadt) {
    const auto weg = Landwege(e, {hauptstadt}, Spieler);
    std::vector<Feldpunkt> land;
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x)
            if (weg[e.Stelle(x, y)] >= 0) land.push_back({x, y});
    return land;
}

std::vector<std::string> FehlendeRohstoffe(const Entwurf& e, Feldpunkt hauptstadt) {
    std::vector<bool> da(Rohstoffgruppen().size(), false);
    for (auto p : ErreichbaresLand(e, hauptstadt))
        if (int g = GruppeVon(e.Art(p.x, p.y)); g >= 0) da[static_cast<size_t>(g)] = true;
    std::vector<std::string> fehlt;
    for (size_t g = 0; g < da.size(); ++g)
        if (!da[g]) fehlt.push_back(Rohstoffgruppen()[g].Name);
    return fehlt;
}

void RohstoffeSichern(Entwurf& e, const Kartenrezept& r, Feldpunkt h) {
    const auto& gruppen = Rohstoffgruppen();
    const auto weg = Landwege(e, {h}, Spieler);
    const auto erreichbar = ErreichbaresLand(e, h);
    auto zählen = [&](const std::vector<Feldpunkt>& felder) {
        std::map<int, int> n;
        for (auto p : felder) ++n[GruppeVon(e.Art(p.x, p.y))];
        return n;
    };

    // Every group within the player's reach, about six steps from the capital.
    for (size_t g = 0; g < gruppen.size(); ++g) {
        auto anzahl = zählen(erreichbar);
        if (anzahl[static_cast<int>(g)] > 0) continue;
        if (g == KüstenGruppe) throw Kartenbaufehler(r.Datei + ": der Spieler erreicht keine Küste");
        auto platz = Bester(erreichbar, [&](Feldpunkt p) -> long {
            const int art = e.Art(p.x, p.y), eigene = GruppeVon(art);
            if (!e.GanzLand(p.x, p.y) || Fest(art) || ImRing(p, h) || (eigene >= 0 && anzahl[eigene] < 2))
                return -1;
            const bool passt = GrundVon(Zielart(art, gruppen[g], r.Klima)) == art;
            return (passt ? 0 : 100) + std::abs(weg[e.Stelle(p.x, p.y)] - 6);
        });
        if (!platz) throw Kartenbaufehler(r.Datei + ": kein Platz für " + gruppen[g].Name);
        e.Art(platz->x, platz->y) = Zielart(e.Art(platz->x, platz->y), gruppen[g], r.Klima);
    }

    // Every raw-material kind somewhere, preferably beyond the player's reach.
    std::vector<Feldpunkt> alle, fern;
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x) {
            alle.push_back({x, y});
            if (weg[e.Stelle(x, y)] < 0) fern.push_back({x, y});
        }
    const uint64_t saat = r.Saat ^ 0x524F4853ULL;
    for (size_t g = 0; g < gruppen.size(); ++g) {
        if (g == KüstenGruppe) continue;
        for (int ziel : gruppen[g].Arten) {
            if (std::any_of(alle.begin(), alle.end(), [&](Feldpunkt p) { return e.Art(p.x, p.y) == ziel; }))
                continue;
            auto anzahl = zählen(erreichbar);
            auto wertung = [&](Feldpunkt p) -> long {
                const int art = e.Art(p.x, p.y), eigene = GruppeVon(art);
                if (!e.GanzLand(p.x, p.y) || Fest(art) || ImRing(p, h)) return -1;
                if (weg[e.Stelle(p.x, p.y)] >= 0 && eigene >= 0 && anzahl[eigene] < 2) return -1;
                return (GrundVon(ziel) == art ? 0 : 1000) +
                       static_cast<long>(999 * Streuwert(saat, p.x, p.y));
            };
            auto platz = Bester(fern, wertung);
            if (!platz) platz = Bester(alle, wertung);
            if (!platz)
                throw Kartenbaufehler(r.Datei + ": kein Platz für die Feldart " + std::to_string(ziel));
            e.Art(platz->x, platz->y) = ziel;
        }
    }
}
