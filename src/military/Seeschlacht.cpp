#include "military/Seeschlacht.h"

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

// A warship weighs the same in attack and defence; the player keeps his escorts out. His warships
// stand among all his ships.
struct Seestreitkräfte {
    using Typ = Kriegsschiffstyp;
    using Seite = Flotte;
    using Ergebnis = Seeschlachtergebnis;
    static constexpr std::string_view Wort = "Schiffe";

    static int32_t Kampfkraft(Kriegsschiffstyp t, bool) { return Schiffstabelle[Nr(t)].Kampfkraft; }
    static std::string_view Verlustwort(Kriegsschiffstyp t) { return Schiffstabelle[Nr(t)].Verlustwort; }
    static auto& Eigene(auto& s, Kriegsschiffstyp t) { return s.Schiffe[SchiffstypVon(t)]; }

    static constexpr auto Zurückgehalten = &Spielzustand::Geleitschiffe;
    static constexpr auto Feindbestand = &Spielzustand::Feindschiffe;
    static constexpr auto Feindstärke = &Spielzustand::FeindstärkeSchiffe;
    static constexpr auto Verlauf = &Spielzustand::KampfverlaufSchiffe;
    static constexpr auto Verlust = &Spielzustand::Schiffsverlust;
    static constexpr auto Feindverlust = &Spielzustand::FeindSchiffsverlust;
    static constexpr auto Gewonnen = &Spielzustand::SchiffsschlachtenGewonnen;
    static constexpr auto Verloren = &Spielzustand::SchiffsschlachtenVerloren;
    static constexpr auto FeindGewonnen = &Spielzustand::FeindSchiffsschlachtenGewonnen;
    static constexpr auto FeindVerloren = &Spielzustand::FeindSchiffsschlachtenVerloren;
    static constexpr auto AngreiferAnfang = &Seeschlachtergebnis::AngreiferSchiffe;
    static constexpr auto VerteidigerAnfang = &Seeschlachtergebnis::VerteidigerSchiffe;
};

using Seekampf = Schlacht<Seestreitkräfte>;

} // namespace

std::string Seeseitenname(int partei) {
    return Seitenname(partei, Seestreitkräfte::Wort);
}

Schlachtbericht<Seeschlachtergebnis> SeeschlachtVorbereiten(Spielzustand& s, plattform::Zufall& zufall,
                                                            Meldungen& ListLauf, int erste, int zweite) {
    return Seekampf::Vorbereiten(s, zufall, ListLauf, erste, zweite);
}

Seeschlachtergebnis Seeschlacht(Spielzustand& s, plattform::Zufall& zufall, Meldungen& ListLauf, int erste,
                                int zweite, const Flotte& angreifer, const Flotte& verteidiger) {
    return Seekampf::Kämpfen(s, zufall, ListLauf, erste, zweite, angreifer, verteidiger);
}
