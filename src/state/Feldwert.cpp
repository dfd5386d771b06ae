#include "state/Feldwert.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

struct Art {
    int nummer;
    const char* name;
};

constexpr std::array<Art, Feldart::Anzahl> arten{{
    {201, "Land"},
    {202, "Wasser"},
    {203, "Küste (oben)"},
    {204, "Küste (unten)"},
    {205, "Küste (rechts)"},
    {206, "Küste (links)"},
    {207, "Küstenkurve (aor)"},
    {208, "Küstenkurve (aur)"},
    {209, "Küstenkurve (aul)"},
    {210, "Küstenkurve (aol)"},
    {211, "Küstenkurve (iul)"},
    {212, "Küstenkurve (iol)"},
    {213, "Küstenkurve (ior)"},
    {214, "Küstenkurve (iur)"},
    {215, "Hafen (oben)"},
    {216, "Hafen (unten)"},
    {217, "Hafen (rechts)"},
    {218, "Hafen (links)"},
    {251, "Hügel (keine Vorkommen)"},
    {252, "Hügel (Kohlevorkommen)"},
    {253, "Hügel (Eisenvorkommen)"},
    {254, "Hügel (Goldvorkommen)"},
    {255, "Gebirge (keine Vorkommen)"},
    {256, "Gebirge (Kohlevorkommen)"},
    {257, "Gebirge (Eisenvorkommen)"},
    {258, "Gebirge (Goldvorkommen)"},
    {259, "Tundra (keine Vorkommen)"},
    {260, "Tundra (Ölvorkommen)"},
    {261, "Wüste (keine Vorkommen)"},
    {262, "Wüste (Ölvorkommen)"},
    {263, "Sumpf (keine Vorkommen)"},
    {264, "Sumpf (Ölvorkommen)"},
    {301, "Stadt"},
    {302, "Unterholz"},
    {303, "Wald"},
    {304, "Getreideanbau"},
    {305, "Obstanbau"},
    {306, "Offenes Grasland"},
    {307, "Pferdezucht"},
    {308, "Fruchtbares Hügelland"},
    {309, "Baumwollplantage"},
    {310, "Hauptstadt"},
}};

using G = Gleisstück;

// The pieces of each state, by state number; state 1 is never produced and stays empty here.
const std::array<Gleisstücke, GleiszustandHöchster + 1>& Zustandstabelle() {
    static const std::array<Gleisstücke, GleiszustandHöchster + 1> t = {
        Stücke({}),
        Stücke({}),
        Stücke({G::Oben}),
        Stücke({G::Unten}),
        Stücke({G::Links}),
        Stücke({G::Rechts}),
        Stücke({G::Oben, G::Unten}),
        Stücke({G::Rechts, G::Links}),
        Stücke({G::Oben, G::Links}),
        Stücke({G::Oben, G::Rechts}),
        Stücke({G::Unten, G::Links}),
        Stücke({G::Unten, G::Rechts}),
        Stücke({G::Oben, G::Rechts, G::Links}),
        Stücke({G::Unten, G::Rechts, G::Links}),
        Stücke({G::Oben, G::Unten, G::Links}),
        Stücke({G::Oben, G::Unten, G::Rechts}),
        Stücke({G::Oben, G::Unten, G::Rechts, G::Links}),
        Stücke({G::KurveObenLinks}),
        Stücke({G::KurveObenRechts}),
        Stücke({G::KurveUntenLinks}),
        Stücke({G::KurveUntenRechts}),
        Stücke({G::KurveObenRechts, G::KurveObenLinks}),
        Stücke({G::KurveObenRechts, G::KurveUntenRechts}),
        Stücke({G::KurveUntenRechts, G::KurveUntenLinks}),
        Stücke({G::KurveObenLinks, G::KurveUntenLinks}),
        Stücke({G::KurveObenRechts, G::KurveObenLinks, G::KurveUntenRechts}),
        Stücke({G::KurveObenRechts, G::KurveUntenRechts, G::KurveUntenLinks}),
        Stücke({G::KurveObenLinks, G::KurveUntenRechts, G::KurveUntenLinks}),
        Stücke({G::KurveObenRechts, G::KurveObenLinks, G::KurveUntenLinks}),
        Stücke({G::KurveObenRechts, G::KurveObenLinks, G::KurveUntenRechts, G::KurveUntenLinks}),
        Stücke({G::KurveObenLinks, G::KurveUntenRechts}),
        Stücke({G::KurveObenRechts, G::KurveUntenLinks}),
        Stücke({G::Unten, G::KurveObenLinks}),
        Stücke({G::Rechts, G::KurveObenLinks}),
        Stücke({G::Unten, G::Rechts, G::KurveObenLinks}),
        Stücke({G::Unten, G::KurveObenRechts}),
        Stücke({G::Links, G::KurveObenRechts}),
        Stücke({G::Unten, G::Links, G::KurveObenRechts}),
        Stücke({G::Oben, G::KurveUntenLinks}),
        Stücke({G::Rechts, G::KurveUntenLinks}),
        Stücke({G::Oben, G::Rechts, G::KurveUntenLinks}),
        Stücke({G::Oben, G::KurveUntenRechts}),
        Stücke({G::Links, G::KurveUntenRechts}),
        Stücke({G::Oben, G::Links, G::KurveUntenRechts}),
        Stücke({G::Unten, G::KurveObenRechts, G::KurveObenLinks}),
        Stücke({G::Oben, G::KurveUntenRechts, G::KurveUntenLinks}),
        Stücke({G::Rechts, G::KurveObenLinks, G::KurveUntenLinks}),
        Stücke({G::Links, G::KurveObenRechts, G::KurveUntenRechts}),
    };
    return t;
}

void ZustandPrüfen(int zustand) {
    if (!IstGleiszustand(zustand)) throw std::out_of_range("Kein Gleiszustand: " + std::to_string(zustand));
}

} // namespace

bool IstFeldart(int nummer) {
    return FeldartIndex(nummer) >= 0;
}

int FeldartIndex(int nummer) {
    if (nummer >= 201 && nummer <= 218) return nummer - 201;
    if (nummer >= 251 && nummer <= 264) return nummer - 233;
    if (nummer >= 301 && nummer <= 310) return nummer - 269;
    return -1;
}

int FeldartNummer(int index) {
    if (index < 0 || index >= Feldart::Anzahl) throw std::out_of_range("Kein Feldart-Index");
    return arten[static_cast<size_t>(index)].nummer;
}

const char* FeldartName(int index) {
    if (index < 0 || index >= Feldart::Anzahl) throw std::out_of_range("Kein Feldart-Index");
    return arten[static_cast<size_t>(index)].name;
}

const char* GleisstückName(Gleisstück s) {
    static constexpr const char* namen[] = {
        "Gleis (oben)",        "Gleis (unten)",      "Gleis (rechts)",       "Gleis (links)",
        "Kurve (oben-rechts)", "Kurve (oben-links)", "Kurve (unten-rechts)", "Kurve (unten-links)"};
    return namen[static_cast<int>(s)];
}

std::vector<Kante> Kanten(Gleisstück s) {
    switch (s) {
    case G::Oben:
        return {Kante::Oben};
    case G::Unten:
        return {Kante::Unten};
    case G::Rechts:
        return {Kante::Rechts};
    case G::Links:
        return {Kante::Links};
    case G::KurveObenRechts:
        return {Kante::Oben, Kante::Rechts};
    case G::KurveObenLinks:
        return {Kante::Oben, Kante::Links};
    case G::KurveUntenRechts:
        return {Kante::Unten, Kante::Rechts};
    case G::KurveUntenLinks:
        return {Kante::Unten, Kante::Links};
    }
    return {};
}

bool IstKurve(Gleisstück s) {
    return static_cast<int>(s) >= static_cast<int>(G::KurveObenRechts);
}

Gleisstücke Stücke(std::initializer_list<Gleisstück> liste) {
    Gleisstücke b;
    for (auto s : liste) b.set(static_cast<size_t>(s));
    return b;
}

bool IstGleiszustand(int zustand) {
    return zustand == 0 || (zustand >= 2 && zustand <= GleiszustandHöchster);
}

Gleisstücke StückeVon(int zustand) {
    ZustandPrüfen(zustand);
    return Zustandstabelle()[static_cast<size_t>(zustand)];
}

std::optional<int> ZustandVon(Gleisstücke stücke) {
    const auto& t = Zustandstabelle();
    for (int z = 0; z <= GleiszustandHöchster; ++z)
        if (z != 1 && t[static_cast<size_t>(z)] == stücke) return z;
    return std::nullopt;
}

int32_t Basiswert(int zustand) {
    if (zustand < 0 || zustand > GleiszustandHöchster)
        throw std::out_of_range("Kein Gleiszustand: " + std::to_string(zustand));
    if (zustand <= 43) return 10000 + 500 * zustand;
    return 31700 + 200 * (zustand - 44);
}

// The value is read by its bands, not by its last three digits: the top four states lie on a
// grid of 200, so there the digits say nothing (32310 ends in 310 but is kind 210 in state 46).
std::optional<Feldinhalt> FeldwertZerlegen(int32_t wert) {
    Feldinhalt f;
    if (wert <= 10000) {
        f.Besitzer = wert / 500 - 1;
        if (f.Besitzer < 1 || f.Besitzer > 5) return std::nullopt;
        f.Art = wert - 500 * (f.Besitzer + 1);
    } else if (wert <= 11000) {
        // State 1 is never produced: its span reads as land without rails (and so is no kind).
        f.Art = wert - 10000;
    } else if (wert <= 31900) {
        f.Gleiszustand = (wert - 10001) / 500;
        f.Art = wert - Basiswert(f.Gleiszustand);
    } else {
        const int t = std::min(3, (wert - 31901) / 200);
        f.Gleiszustand = 44 + t;
        f.Art = wert - 31700 - 200 * t;
    }
    if (!IstFeldart(f.Art)) return std::nullopt;
    return f;
}

int32_t FeldwertBilden(const Feldinhalt& f) {
    if (!IstFeldart(f.Art)) throw std::invalid_argument("Keine Feldart: " + std::to_string(f.Art));
    if (f.Besitzer == Spieler) {
        if (!IstGleiszustand(f.Gleiszustand))
            throw std::invalid_argument("Kein Gleiszustand: " + std::to_string(f.Gleiszustand));
        return Basiswert(f.Gleiszustand) + f.Art;
    }
    if (f.Besitzer < 1 || f.Besitzer > 5 || f.Gleiszustand != 0)
        throw std::invalid_argument("Feindesland ohne Gleise, Feind 1 bis 5");
    return 500 * (f.Besitzer + 1) + f.Art;
}

bool IstFeldwert(int32_t wert) {
    return FeldwertZerlegen(wert).has_value();
}

std::optional<int> FeldartVon(int32_t wert) {
    auto f = FeldwertZerlegen(wert);
    if (!f) return std::nullopt;
    return f->Art;
}

bool HatGleise(int32_t wert) {
    auto f = FeldwertZerlegen(wert);
    return f && f->Besitzer == Spieler && f->Gleiszustand != 0;
}

std::vector<int32_t> AlleFeldwerte() {
    std::vector<int32_t> werte;
    werte.reserve(FeldwertAnzahl);
    for (int feind = 1; feind <= 5; ++feind)
        for (const auto& a : arten) werte.push_back(FeldwertBilden({feind, a.nummer, 0}));
    for (int z = 0; z <= GleiszustandHöchster; ++z) {
        if (!IstGleiszustand(z)) continue;
        for (const auto& a : arten) werte.push_back(FeldwertBilden({Spieler, a.nummer, z}));
    }
    std::sort(werte.begin(), werte.end());
    return werte;
}
