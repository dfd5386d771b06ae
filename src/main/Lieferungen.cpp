#include "main/Lieferungen.h"

#include "services/Bevölkerung.h"
#include "services/Frachtraum.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

Hilfethemen Lieferungen(Spielzustand& s) {
    for (Ausbildungsstufe a : Alle<Ausbildungsstufe>()) Dazu(s.Arbeiter[a], s.Arbeiterausbildung[a]);
    for (Fabrikprodukt p : Alle<Fabrikprodukt>()) Dazu(s.Lagerbestand[WareVon(p)], s.Fabrikproduktion[p]);
    for (Schiffstyp t : Alle<Schiffstyp>()) Dazu(s.Schiffe[t], s.Schiffbau[t]);
    Setzen(s.Handelsschiffskapazität, HandelsschiffskapazitätVon(s));
    for (Einheitentyp t : Alle<Einheitentyp>()) Dazu(s.Einheiten[t], s.Einheitenausbildung[t]);
    for (Arbeitergruppe g : Alle<Arbeitergruppe>())
        Dazu(s.Rohstoffarbeiter[g], s.Rohstoffarbeiterausbildung[g]);
    for (Transportgut g : Alle<Transportgut>())
        if (auto ware = WareVon(g)) Dazu(s.Lagerbestand[*ware], s.Transport[g]);

    Hilfethemen themen;
    const int64_t L = Arbeitseinheiten(s);
    int32_t& rangierbahnhof = s.Kapazität[Fabrik::Rangierbahnhof];
    if (L > 40 && rangierbahnhof == 5) {
        rangierbahnhof = 10;
        themen.push_back("Erweiterung des Rangierbahnhofs auf 10");
    }
    if (L > 60 && rangierbahnhof == 10) {
        rangierbahnhof = 20;
        themen.push_back("Erweiterung des Rangierbahnhofs auf 20");
    }
    return themen;
}

void Marktlieferungen(Spielzustand& s) {
    for (Fertigware f : Alle<Fertigware>()) Dazu(s.Lagerbestand[WareVon(f)], s.FKauf[f]);
    for (Rohware n : Alle<Rohware>()) Dazu(s.Lagerbestand[WareVon(n)], s.NKauf[n]);
    for (Fabrik f : s.Erweiterung.Indizes()) Dazu(s.Kapazität[f], 5 * int64_t{s.Erweiterung[f]});
}
