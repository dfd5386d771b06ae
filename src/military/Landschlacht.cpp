#include "military/Landschlacht.h"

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

// Land units fight in both roles with their own weights; the player keeps his order keepers out.
struct Landstreitkräfte {
    using Typ = Einheitentyp;
    using Seite = Landseite;
    using Ergebnis = Landschlachtergebnis;
    static constexpr std::string_view Wort = "Einheiten";

    static int32_t Kampfkraft(Einheitentyp t, bool angriff) {
        return angriff ? Einheitentabelle[Nr(t)].Angriff : Einheitentabelle[Nr(t)].Verteidigung;
    }
    static std::string_view Verlustwort(Einheitentyp t) { return Einheitentabelle[Nr(t)].Verlustwort; }
    static auto& Eigene(auto& s, Einheitentyp t) { return s.Einheiten[t]; }

    static constexpr auto Zurückgehalten = &Spielzustand::Ordnungseinheiten;
    static constexpr auto Feindbestand = &Spielzustand::Feindeinheiten;
    static constexpr auto Feindstärke = &Spielzustand::FeindstärkeMilitär;
    static constexpr auto Verlauf = &Spielzustand::KampfverlaufMilitär;
    static constexpr auto Verlust = &Spielzustand::Einheitenverlust;
    static constexpr auto Feindverlust = &Spielzustand::FeindEinheitenverlust;
    static constexpr auto Gewonnen = &Spielzustand::MilitärschlachtenGewonnen;
    static constexpr auto Verloren = &Spielzustand::MilitärschlachtenVerloren;
    static constexpr auto FeindGewonnen = &Spielzustand::FeindMilitärschlachtenGewonnen;
    static constexpr auto FeindVerloren = &Spielzustand::FeindMilitärschlachtenVerloren;
    static constexpr auto AngreiferAnfang = &Landschlachtergebnis::AngreiferEinheiten;
    static constexpr auto VerteidigerAnfang = &Landschlachtergebnis::VerteidigerEinheiten;
};

using Landkampf = Schlacht<Landstreitkräfte>;

} // namespace

int32_t KampfkraftAngriff(Einheitentyp t) {
    return Landstreitkräfte::Kampfkraft(t, true);
}

int32_t KampfkraftVerteidigung(Einheitentyp t) {
    return Landstreitkräfte::Kampfkraft(t, false);
}

std::string Landseitenname(int partei) {
    return Seitenname(partei, Landstreitkräfte::Wort);
}

Schlachtbericht<Landschlachtergebnis> LandschlachtVorbereiten(Spielzustand& s, plattform::Zufall& zufall,
                                                              Meldungen& ListLauf, int erste, int zweite) {
    return Landkampf::Vorbereiten(s, zufall, ListLauf, erste, zweite);
}

Landschlachtergebnis Landschlacht(Spielzustand& s, plattform::Zufall& zufall, Meldungen& ListLauf, int erste,
                                  int zweite, const Landseite& angreifer, const Landseite& verteidiger) {
    return Landkampf::Kämpfen(s, zufall, ListLauf, erste, zweite, angreifer, verteidiger);
}
