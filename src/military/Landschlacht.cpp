#include "military/Landschlacht.h"

#include "platform/Zufall.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"

#include <algorithm>
#include <string_view>

namespace {

struct Einheitenwerte {
    int32_t Angriff, Verteidigung;
    std::string_view Verlustwort; // "Eigene: <word>-Verlust:" and "Feind (<colour>): <word>-Verlust:"
};

// The table has no loss word for Pioniere; their losses are announced like all others.
constexpr Einheitenwerte Einheitentabelle[24] = {
    {33, 33, "Plänkler"},
    {52, 52, "Scharfschützen"},
    {72, 72, "Elitetruppen"},
    {44, 44, "Infanterie"},
    {65, 65, "SchützenInfanterie"},
    {91, 91, "Verbesserte - Infanterie"},
    {50, 50, "Grenadiere"},
    {71, 71, "GardeInfanterie"},
    {99, 99, "MGSchützen"},
    {104, 17, "Pioniere"},
    {140, 23, "Gefechtspioniere"},
    {175, 28, "Saboteure"},
    {38, 38, "Husaren"},
    {51, 51, "Aufklärer"},
    {97, 97, "Mechanische Infanterie"},
    {60, 60, "Kürassiere"},
    {79, 79, "Karabinerkavalerie"},
    {168, 168, "Panzertruppen"},
    {53, 53, "Leichte Artillerie"},
    {81, 81, "Feldartillerie"},
    {113, 113, "Mechanische Artillerie"},
    {73, 73, "Artillerie"},
    {121, 121, "Belagerungsartillerie"},
    {187, 187, "Eisenbahngeschütze"},
};

int64_t Stärke(const Landseite& seite, bool angriff) {
    int64_t stärke = 0;
    for (Einheitentyp t : Alle<Einheitentyp>())
        stärke += int64_t{seite[t]} * (angriff ? KampfkraftAngriff(t) : KampfkraftVerteidigung(t));
    return stärke;
}

// An empty side gets one repair per empty side found: the player's order keepers join the battle,
// the enemies fight at full strength again.
void SeiteAuffüllen(Spielzustand& s, int partei) {
    if (partei == ParteiSpieler)
        s.Ordnungseinheiten.Füllen(0);
    else
        s.FeindstärkeMilitär = 100;
}

void Buchen(Spielzustand& s, int partei, const Landseite& verlust, bool gewonnen) {
    for (Einheitentyp t : Alle<Einheitentyp>()) {
        if (partei == ParteiSpieler)
            Dazu(s.Einheiten[t], -int64_t{verlust[t]});
        else
            Dazu(s.Feindeinheiten[t][partei], -int64_t{verlust[t]});
    }
    if (partei == ParteiSpieler)
        Dazu(gewonnen ? s.MilitärschlachtenGewonnen : s.MilitärschlachtenVerloren, 1);
    else
        Dazu(gewonnen ? s.FeindMilitärschlachtenGewonnen[partei] : s.FeindMilitärschlachtenVerloren[partei],
             1);
}

void VerlusteMelden(Spielzustand& s, Meldungen& ListLauf, int partei, const Landseite& verlust) {
    for (Einheitentyp t : Alle<Einheitentyp>()) {
        if (partei == ParteiSpieler)
            Dazu(s.Einheitenverlust[t], verlust[t]);
        else
            Dazu(s.FeindEinheitenverlust[t][partei], verlust[t]);
    }
    for (Einheitentyp t : Alle<Einheitentyp>()) {
        if (verlust[t] > 0)
            VerlustzeileMelden(ListLauf, partei, Einheitentabelle[Nr(t)].Verlustwort, verlust[t]);
    }
}

} // namespace

int32_t KampfkraftAngriff(Einheitentyp t) {
    return Einheitentabelle[Nr(t)].Angriff;
}

int32_t KampfkraftVerteidigung(Einheitentyp t) {
    return Einheitentabelle[Nr(t)].Verteidigung;
}

std::string Landseitenname(int partei) {
    if (partei == ParteiSpieler) return "Ihre Einheiten";
    return "Einheiten des Feindes (" + Farbwort(partei) + ")";
}

Landseite KämpfendeEinheiten(const Spielzustand& s, int partei) {
    Landseite seite;
    for (Einheitentyp t : Alle<Einheitentyp>()) {
        const int64_t n = partei == ParteiSpieler
                              ? int64_t{s.Einheiten[t]} - s.Ordnungseinheiten[t]
                              : int64_t{s.Feindeinheiten[t][partei]} * s.FeindstärkeMilitär / 100;
        // Never below 0: a negative side would gain units by losing.
        Setzen(seite[t], std::max<int64_t>(n, 0));
    }
    return seite;
}

Schlachtbericht<Landschlachtergebnis> LandschlachtVorbereiten(Spielzustand& s, plattform::Zufall& zufall,
                                                              Meldungen& ListLauf, int erste, int zweite) {
    return SchlachtVorbereiten<Landschlachtergebnis>(
        s, s.KampfverlaufMilitär, erste, zweite, "Einheiten",
        [&](int partei) { return KämpfendeEinheiten(s, partei); },
        [&](int partei) { SeiteAuffüllen(s, partei); },
        [&](const Landseite& angreifer, const Landseite& verteidiger) {
            return Landschlacht(s, zufall, ListLauf, erste, zweite, angreifer, verteidiger);
        });
}

Landschlachtergebnis Landschlacht(Spielzustand& s, plattform::Zufall& zufall, Meldungen& ListLauf, int erste,
                                  int zweite, const Landseite& angreifer, const Landseite& verteidiger) {
    const int64_t AngreiferStärke = Stärke(angreifer, true);
    const int64_t VerteidigerStärke = Stärke(verteidiger, false);

    Landschlachtergebnis e;
    e.Angreifer = erste;
    e.Verteidiger = zweite;
    e.AngreiferEinheiten = angreifer;
    e.VerteidigerEinheiten = verteidiger;
    e.AngreiferGewonnen = AngreiferStärke > VerteidigerStärke   ? true
                          : AngreiferStärke < VerteidigerStärke ? false
                                                                : AngreiferGewinntGleichstand(zufall);

    const Landseite& sieger = e.AngreiferGewonnen ? angreifer : verteidiger;
    std::vector<int64_t> gebracht, kampfkraft;
    for (Einheitentyp t : Alle<Einheitentyp>()) {
        gebracht.push_back(sieger[t]);
        kampfkraft.push_back(e.AngreiferGewonnen ? KampfkraftAngriff(t) : KampfkraftVerteidigung(t));
    }
    const int64_t budget = e.AngreiferGewonnen ? VerteidigerStärke : AngreiferStärke;
    const std::vector<int64_t> Siegerverlust = Siegerverluste(budget, gebracht, kampfkraft, zufall);

    Landseite siegerverlust;
    for (Einheitentyp t : Alle<Einheitentyp>()) Setzen(siegerverlust[t], Siegerverlust[Nr(t)]);
    e.AngreiferVerluste = e.AngreiferGewonnen ? siegerverlust : angreifer;
    e.VerteidigerVerluste = e.AngreiferGewonnen ? verteidiger : siegerverlust;

    Buchen(s, erste, e.AngreiferVerluste, e.AngreiferGewonnen);
    Buchen(s, zweite, e.VerteidigerVerluste, !e.AngreiferGewonnen);
    VerlusteMelden(s, ListLauf, erste, e.AngreiferVerluste);
    VerlusteMelden(s, ListLauf, zweite, e.VerteidigerVerluste);
    return e;
}
