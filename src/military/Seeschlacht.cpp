#include "military/Seeschlacht.h"

#include "platform/Zufall.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"

#include <algorithm>
#include <string_view>

namespace {

struct Schiffswerte {
    int32_t Kampfkraft;
    std::string_view Verlustwort; // "Eigene: <word>-Verlust:" and "Feind (<colour>): <word>-Verlust:"
};

constexpr Schiffswerte Schiffstabelle[8] = {
    {43, "Fregatten"},
    {73, "Linienschiffe"},
    {146, "Gepanzerte Schiffe"},
    {70, "Kaperschiffe"},
    {176, "Stark gepanzerte Schiffe"},
    {144, "Panzerkreuzer"},
    {199, "Schlachtkreuzer"},
    {233, "Schlachtschiffe"},
};

int64_t Stärke(const Flotte& flotte) {
    int64_t stärke = 0;
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) stärke += int64_t{flotte[t]} * Kampfkraft(t);
    return stärke;
}

void FlotteAuffüllen(Spielzustand& s, int partei) {
    if (partei == ParteiSpieler)
        s.Geleitschiffe.Füllen(0);
    else
        s.FeindstärkeSchiffe = 100;
}

void Buchen(Spielzustand& s, int partei, const Flotte& verlust, bool gewonnen) {
    if (partei == ParteiSpieler)
        Dazu(gewonnen ? s.SchiffsschlachtenGewonnen : s.SchiffsschlachtenVerloren, 1);
    else
        Dazu(gewonnen ? s.FeindSchiffsschlachtenGewonnen[partei] : s.FeindSchiffsschlachtenVerloren[partei],
             1);
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) {
        if (partei == ParteiSpieler)
            Dazu(s.Schiffe[SchiffstypVon(t)], -int64_t{verlust[t]});
        else
            Dazu(s.Feindschiffe[t][partei], -int64_t{verlust[t]});
    }
}

void VerlusteMelden(Spielzustand& s, Meldungen& ListLauf, int partei, const Flotte& verlust) {
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) {
        if (partei == ParteiSpieler)
            Dazu(s.Schiffsverlust[t], verlust[t]);
        else
            Dazu(s.FeindSchiffsverlust[t][partei], verlust[t]);
    }
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) {
        if (verlust[t] > 0)
            VerlustzeileMelden(ListLauf, partei, Schiffstabelle[Nr(t)].Verlustwort, verlust[t]);
    }
}

} // namespace

int32_t Kampfkraft(Kriegsschiffstyp t) {
    return Schiffstabelle[Nr(t)].Kampfkraft;
}

std::string Seeseitenname(int partei) {
    if (partei == ParteiSpieler) return "Ihre Schiffe";
    return "Schiffe des Feindes (" + Farbwort(partei) + ")";
}

Flotte KämpfendeSchiffe(const Spielzustand& s, int partei) {
    Flotte flotte;
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) {
        const int64_t n = partei == ParteiSpieler
                              ? int64_t{s.Schiffe[SchiffstypVon(t)]} - s.Geleitschiffe[t]
                              : int64_t{s.Feindschiffe[t][partei]} * s.FeindstärkeSchiffe / 100;
        // Never below 0: a negative fleet would gain ships by losing.
        Setzen(flotte[t], std::max<int64_t>(n, 0));
    }
    return flotte;
}

Schlachtbericht<Seeschlachtergebnis> SeeschlachtVorbereiten(Spielzustand& s, plattform::Zufall& zufall,
                                                            Meldungen& ListLauf, int erste, int zweite) {
    return SchlachtVorbereiten<Seeschlachtergebnis>(
        s, s.KampfverlaufSchiffe, erste, zweite, "Schiffe",
        [&](int partei) { return KämpfendeSchiffe(s, partei); },
        [&](int partei) { FlotteAuffüllen(s, partei); },
        [&](const Flotte& angreifer, const Flotte& verteidiger) {
            return Seeschlacht(s, zufall, ListLauf, erste, zweite, angreifer, verteidiger);
        });
}

Seeschlachtergebnis Seeschlacht(Spielzustand& s, plattform::Zufall& zufall, Meldungen& ListLauf, int erste,
                                int zweite, const Flotte& angreifer, const Flotte& verteidiger) {
    const int64_t StärkeAngreifer = Stärke(angreifer);
    const int64_t StärkeVerteidiger = Stärke(verteidiger);

    Seeschlachtergebnis e;
    e.Angreifer = erste;
    e.Verteidiger = zweite;
    e.AngreiferSchiffe = angreifer;
    e.VerteidigerSchiffe = verteidiger;
    e.AngreiferGewonnen = StärkeAngreifer > StärkeVerteidiger   ? true
                          : StärkeAngreifer < StärkeVerteidiger ? false
                                                                : AngreiferGewinntGleichstand(zufall);

    const Flotte& sieger = e.AngreiferGewonnen ? angreifer : verteidiger;
    std::vector<int64_t> gebracht, kampfkraft;
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) {
        gebracht.push_back(sieger[t]);
        kampfkraft.push_back(Kampfkraft(t));
    }
    const int64_t budget = e.AngreiferGewonnen ? StärkeVerteidiger : StärkeAngreifer;
    const std::vector<int64_t> VerlusteSieger = Siegerverluste(budget, gebracht, kampfkraft, zufall);

    Flotte siegerverlust;
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) Setzen(siegerverlust[t], VerlusteSieger[Nr(t)]);
    e.AngreiferVerluste = e.AngreiferGewonnen ? siegerverlust : angreifer;
    e.VerteidigerVerluste = e.AngreiferGewonnen ? verteidiger : siegerverlust;

    Buchen(s, erste, e.AngreiferVerluste, e.AngreiferGewonnen);
    Buchen(s, zweite, e.VerteidigerVerluste, !e.AngreiferGewonnen);
    VerlusteMelden(s, ListLauf, erste, e.AngreiferVerluste);
    VerlusteMelden(s, ListLauf, zweite, e.VerteidigerVerluste);
    return e;
}
