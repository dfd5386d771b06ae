#include "workforce/Auflösung.h"

#include "services/Bevölkerung.h"
#include "services/Frachtraum.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "services/Transportlimit.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <string>

namespace {

using A = Auflösungsart;

// Only what can be had: the first tier of each land family, the ships the yard builds, the groups
// the university trains and the three kinds of worker.
constexpr Auflösungszeile Zeilen[] = {
    {"G0", A::Einheit, Nr(Einheitentyp::Plänkler), "Plänkler - Auflösung:"},
    {"G3", A::Einheit, Nr(Einheitentyp::Infanterie), "Infanterie - Auflösung:"},
    {"G6", A::Einheit, Nr(Einheitentyp::Grenadiere), "Grenadiere - Auflösung:"},
    {"G9", A::Einheit, Nr(Einheitentyp::Pioniere), "Pioniere - Auflösung:"},
    {"G12", A::Einheit, Nr(Einheitentyp::Husaren), "Husaren - Auflösung:"},
    {"G15", A::Einheit, Nr(Einheitentyp::Kürassiere), "Kürassiere - Auflösung:"},
    {"G18", A::Einheit, Nr(Einheitentyp::LeichteArtillerie), "Leichte Artillerie - Auflösung:"},
    {"G21", A::Einheit, Nr(Einheitentyp::Artillerie), "Artillerie - Auflösung:"},
    {"S0", A::Schiff, Nr(Schiffstyp::Handelsschiffe), "Handelsschiffe - Auflösung:"},
    {"S1", A::Schiff, Nr(Schiffstyp::GroßeHandelsschiffe), "Große Handelsschiffe - Auflösung:"},
    {"S3", A::Schiff, Nr(Schiffstyp::Klipper), "Klipper - Auflösung:"},
    {"S5", A::Schiff, Nr(Schiffstyp::Fregatten), "Fregatten - Auflösung:"},
    {"S6", A::Schiff, Nr(Schiffstyp::Linienschiffe), "Linienschiffe - Auflösung:"},
    {"U0", A::Rohstoffarbeiter, Nr(Arbeitergruppe::BergmännerKohle), "Kohle - Bergmänner - Auflösung:"},
    {"U1", A::Rohstoffarbeiter, Nr(Arbeitergruppe::BergmännerEisen), "Eisen - Bergmänner - Auflösung:"},
    {"U2", A::Rohstoffarbeiter, Nr(Arbeitergruppe::BergmännerGold), "Gold - Bergmänner - Auflösung:"},
    {"U3", A::Rohstoffarbeiter, Nr(Arbeitergruppe::LandwirteGetreideanbau),
     "Getreideanbau - Landwirte - Auflösung:"},
    {"U4", A::Rohstoffarbeiter, Nr(Arbeitergruppe::LandwirteBaumwollanbau),
     "Baumwollanbau - Landwirte - Auflösung:"},
    {"U5", A::Rohstoffarbeiter, Nr(Arbeitergruppe::LandwirteObstanbau), "Obstanbau - Landwirte - Auflösung:"},
    {"U6", A::Rohstoffarbeiter, Nr(Arbeitergruppe::ViehzüchterWollproduktion),
     "Wollproduktion - Viehzüchter - Auflösung:"},
    {"U7", A::Rohstoffarbeiter, Nr(Arbeitergruppe::ViehzüchterFleischproduktion),
     "Fleischproduktion - Viehzüchter - Auflösung:"},
    {"U8", A::Rohstoffarbeiter, Nr(Arbeitergruppe::Angler), "Angler - Auflösung:"},
    {"U9", A::Rohstoffarbeiter, Nr(Arbeitergruppe::Förster), "Förster - Auflösung:"},
    {"U10", A::Rohstoffarbeiter, Nr(Arbeitergruppe::Pferdezüchter), "Pferdezüchter - Auflösung:"},
    {"I1", A::Arbeiter, Nr(Ausbildungsstufe::UngelernteArbeiter), "Ungelernte - Arbeiter - Auflösung:"},
    {"I2", A::Arbeiter, Nr(Ausbildungsstufe::Facharbeiter), "Facharbeiter - Auflösung:"},
    {"I3", A::Arbeiter, Nr(Ausbildungsstufe::Meister), "Meister - Auflösung:"},
};

// The count of the row, in a state or a const one.
template <class S> auto& Anzahl(S& s, const Auflösungszeile& z) {
    switch (z.Art) {
    case A::Einheit:
        return s.Einheiten[z.Index];
    case A::Schiff:
        return s.Schiffe[z.Index];
    case A::Rohstoffarbeiter:
        return s.Rohstoffarbeiter[z.Index];
    case A::Arbeiter:
        break;
    }
    return s.Arbeiter[z.Index];
}

// The fields the group works get the smaller of their limit and level × the workers left, so an
// uprising's 0 for the coming turn stays; their raw material is no longer carried.
void FelderNachführen(Spielzustand& s, Arbeitergruppe g) {
    for (Abbaugebiet a : Alle<Abbaugebiet>()) {
        if (ArbeitergruppeVon(a) != g) continue;
        int32_t& limit = s.TransportLimit[a];
        Setzen(limit, std::min<int64_t>(limit, TransportlimitVon(s, a)));
        s.Transport[TransportgutVon(a)] = 0;
    }
}

} // namespace

std::optional<Auflösungszeile> AuflösungszeileVon(std::string_view kennung) {
    for (const Auflösungszeile& z : Zeilen)
        if (z.Kennung == kennung) return z;
    return std::nullopt;
}

int32_t AuflösbareAnzahl(const Spielzustand& s, std::string_view kennung) {
    const auto z = AuflösungszeileVon(kennung);
    return z ? std::max(Anzahl(s, *z), 0) : 0;
}

Auflösung Auflösen(Spielzustand& s, Meldungen& ListLauf, std::string_view kennung, int64_t n) {
    const auto z = AuflösungszeileVon(kennung);
    if (!z || n <= 0 || n > AuflösbareAnzahl(s, kennung)) return Auflösung::Nichts;
    if (z->Art == A::Arbeiter) {
        const int64_t einheiten = int64_t{Arbeitskräfte(static_cast<Ausbildungsstufe>(z->Index))} * n;
        if (s.VerfügbareArbeitskräfte - einheiten < 0) return Auflösung::ZuWenigArbeitskräfte;
        ListLauf.Dazu(z->Text, n);
        Dazu(Anzahl(s, *z), -n);
        Dazu(s.VerfügbareArbeitskräfte, -einheiten);
        return Auflösung::Aufgelöst;
    }
    ListLauf.Dazu(z->Text, n);
    Dazu(Anzahl(s, *z), -n);
    switch (z->Art) {
    case A::Einheit:
        Dazu(s.Ordnungseinheiten[z->Index], -n);
        break;
    case A::Schiff:
        if (const auto typ = static_cast<Schiffstyp>(z->Index); IstKriegsschiff(typ))
            Dazu(s.Geleitschiffe[KriegsschiffVon(typ)], -n);
        break;
    case A::Rohstoffarbeiter:
        FelderNachführen(s, static_cast<Arbeitergruppe>(z->Index));
        break;
    case A::Arbeiter:
        break;
    }
    return Auflösung::Aufgelöst;
}

void NachAuflösung(Spielzustand& s) {
    for (int32_t& o : s.Ordnungseinheiten) o = std::max(o, 0);
    for (int32_t& g : s.Geleitschiffe) g = std::max(g, 0);
    Setzen(s.Handelsschiffskapazität, HandelsschiffskapazitätVon(s));
    NahrungsbedarfBerechnen(s);
}
