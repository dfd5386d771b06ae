#pragma once
// The fixed enumerations that index the game state, with their numbers, and the fixed tables that map
// one onto another. The numbers are part of the save file: never renumber a member.
// The map's own enumerations (field kinds, rail pieces and states, field values) live with the map.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Where a game stands (Spielstatus); saved as its number.
enum class Spielstand : int16_t {
    Läuft = 0,
    GewonnenWeiter = 1, // won, saved from the victory window and played on: no more end checks
    Vorbei = 2,         // lost, or won and left to the main menu
};

// Stock slots, in the order of the production chains. Gold is no good: carried gold becomes money.
// The stock of Waggons is at the same time the wagon transport capacity.
enum class Ware : int {
    Baumwolle = 0,
    Wolle = 1,
    Stoff = 2,
    Bekleidung = 3,
    Holz = 4,
    Bauholz = 5,
    Papier = 6,
    Möbel = 7,
    Kohle = 8,
    Eisen = 9,
    Stahl = 10,
    Eisenwaren = 11,
    Waffen = 12,
    Obst = 13,
    Getreide = 14,
    Fleisch = 15,
    Fisch = 16,
    Nahrungsmittel = 17,
    Pferde = 18,
    Öl = 19,
    Kraftstoff = 20,
    Waggons = 21,
};

// The market's finished goods. Kraftstoff is a valid index although the market shows no control for it.
enum class Fertigware : int {
    Bekleidung = 0,
    Möbel = 1,
    Eisenwaren = 2,
    Waffen = 3,
    Nahrungsmittel = 4,
    Stoff = 5,
    Bauholz = 6,
    Papier = 7,
    Stahl = 8,
    Kraftstoff = 9,
};

// The market's raw goods. Öl is a valid index although the market shows no control for it.
enum class Rohware : int {
    Baumwolle = 0,
    Wolle = 1,
    Holz = 2,
    Kohle = 3,
    Eisen = 4,
    Pferde = 5,
    Getreide = 6,
    Obst = 7,
    Fleisch = 8,
    Fisch = 9,
    Öl = 10,
};

// The three kinds of worker; worth 1, 2 and 4 units of the labour pool.
enum class Ausbildungsstufe : int {
    UngelernteArbeiter = 0,
    Facharbeiter = 1,
    Meister = 2,
};

// Groups of raw-material workers. Nothing trains or grants Ölarbeiter.
enum class Arbeitergruppe : int {
    BergmännerKohle = 0,
    BergmännerEisen = 1,
    BergmännerGold = 2,
    LandwirteGetreideanbau = 3,
    LandwirteBaumwollanbau = 4,
    LandwirteObstanbau = 5,
    ViehzüchterWollproduktion = 6,
    ViehzüchterFleischproduktion = 7,
    Angler = 8,
    Förster = 9,
    Pferdezüchter = 10,
    Ölarbeiter = 11,
};

// Land unit types: number = 3 × family + tier. Only tier 0 of a family is ever recruited or granted.
enum class Einheitentyp : int {
    Plänkler = 0,
    Scharfschützen = 1,
    Elitetruppen = 2,
    Infanterie = 3,
    SchützenInfanterie = 4,
    InfanterieVerbessert = 5,
    Grenadiere = 6,
    GardeInfanterie = 7,
    MGSchützen = 8,
    Pioniere = 9,
    Gefechtspioniere = 10,
    Saboteure = 11,
    Husaren = 12,
    Aufklärer = 13,
    MechanischeInfanterie = 14,
    Kürassiere = 15,
    Karabinerkavalerie = 16,
    Panzertruppen = 17,
    LeichteArtillerie = 18,
    Feldartillerie = 19,
    MechanischeArtillerie = 20,
    Artillerie = 21,
    Belagerungsartillerie = 22,
    Eisenbahngeschütze = 23,
};

// Ship types: 0..4 merchant ships, 5..12 warships.
enum class Schiffstyp : int {
    Handelsschiffe = 0,
    GroßeHandelsschiffe = 1,
    Schaufelraddampfer = 2,
    Klipper = 3,
    Frachter = 4,
    Fregatten = 5,
    Linienschiffe = 6,
    GepanzerteSchiffe = 7,
    Kaperschiffe = 8,
    StarkGepanzerteSchiffe = 9,
    Panzerkreuzer = 10,
    Schlachtkreuzer = 11,
    Schlachtschiffe = 12,
};

// The warships alone: Schiffstyp − 5.
enum class Kriegsschiffstyp : int {
    Fregatten = 0,
    Linienschiffe = 1,
    GepanzerteSchiffe = 2,
    Kaperschiffe = 3,
    StarkGepanzerteSchiffe = 4,
    Panzerkreuzer = 5,
    Schlachtkreuzer = 6,
    Schlachtschiffe = 7,
};

// Buildings with a capacity. Only 0..6 can be expanded; the rail yard grows by itself.
enum class Fabrik : int {
    Sägewerk = 0,
    Textilfabrik = 1,
    Stahlwerk = 2,
    Möbelfabrik = 3,
    Bekleidungsfabrik = 4,
    Metallwerke = 5,
    Ölraffinerie = 6,
    Rangierbahnhof = 7,
};

// Factory outputs.
enum class Fabrikprodukt : int {
    Bauholz = 0,
    Papier = 1,
    Stoff = 2,
    Stahl = 3,
    Möbel = 4,
    Bekleidung = 5,
    Eisenwaren = 6,
    Waffen = 7,
    Kraftstoff = 8,
    Nahrungsmittel = 9,
    Waggons = 10,
};

// Map field kinds that yield a raw material. All coast, coast-curve and harbour pieces count as Küste.
enum class Abbaugebiet : int {
    Baumwollplantage = 0,
    FruchtbaresHügelland = 1,
    Unterholz = 2,
    Wald = 3,
    Kohlevorkommen = 4,
    Eisenvorkommen = 5,
    Goldvorkommen = 6,
    Obstanbau = 7,
    Getreideanbau = 8,
    OffenesGrasland = 9,
    Küste = 10,
    Pferdezucht = 11,
    Ölvorkommen = 12,
};

// What the wagons bring to the capital. Gold becomes money, everything else the Ware of the same word.
enum class Transportgut : int {
    Baumwolle = 0,
    Wolle = 1,
    Holz = 2,
    Kohle = 3,
    Eisen = 4,
    Gold = 5,
    Obst = 6,
    Getreide = 7,
    Fleisch = 8,
    Fisch = 9,
    Pferde = 10,
    Öl = 11,
};

// The slots of the development levels: the transported goods without Fisch (anglers have no level).
enum class Entwicklungsgut : int {
    Baumwolle = 0,
    Wolle = 1,
    Holz = 2,
    Kohle = 3,
    Eisen = 4,
    Gold = 5,
    Obst = 6,
    Getreide = 7,
    Fleisch = 8,
    Pferde = 9,
    Öl = 10,
};

// The foods the population eats.
enum class Nahrungsart : int {
    Getreide = 0,
    Obst = 1,
    Fleisch = 2,
    Fisch = 3,
};

enum class Technologie : int {
    Sähmaschine = 0,
    BaumwollEntkörner = 1,
    Klipper = 2,
    Futtergräser = 3,
    GusseiserneBrücke = 4,
    Kantholzstempel = 5,
};

// Department buttons of the main window that carry a visited mark.
enum class Abteilung : int {
    Industrie = 0,
    Transportwesen = 1,
    Waren = 2,
    Technologien = 3,
    Handelsbuch = 4,
    Bankwesen = 5,
};

// Building buttons of the industry window. Slot 12 is a valid index that no button sets.
enum class Gebäude : int {
    Sägewerk = 0,
    Möbelfabrik = 1,
    Textilfabrik = 2,
    Bekleidungsfabrik = 3,
    Stahlwerk = 4,
    Metallwerke = 5,
    Nahrungsmittelfabrik = 6,
    Kapitol = 7,
    Berufsschule = 8,
    Universität = 9,
    Rangierbahnhof = 10,
    Schiffswerft = 11,
    Unbenutzt = 12,
    Garnison = 13,
    Lagerhaus = 14,
};

// The enemies by colour. Where a list also holds the player (battle histories, battle parties),
// it runs 0..5 and 0 is the player: an enemy's number is its party number.
enum class Feind : int {
    Schwarz = 1,
    Violett = 2,
    Rot = 3,
    Orange = 4,
    Braun = 5,
};
inline constexpr int ParteiSpieler = 0;

// The share companies; their names are drawn anew each time the main menu opens.
enum class Firma : int {
    Erste = 1,
    Zweite = 2,
    Dritte = 3,
    Vierte = 4,
    Fünfte = 5,
};

// ---- Ranges, for loops over every member ---------------------------------------------------------

template <class E> struct Umfang;
template <> struct Umfang<Spielstand> { static constexpr int Von = 0, Bis = 2; };
template <> struct Umfang<Ware> { static constexpr int Von = 0, Bis = 21; };
template <> struct Umfang<Fertigware> { static constexpr int Von = 0, Bis = 9; };
template <> struct Umfang<Rohware> { static constexpr int Von = 0, Bis = 10; };
template <> struct Umfang<Ausbildungsstufe> { static constexpr int Von = 0, Bis = 2; };
template <> struct Umfang<Arbeitergruppe> { static constexpr int Von = 0, Bis = 11; };
template <> struct Umfang<Einheitentyp> { static constexpr int Von = 0, Bis = 23; };
template <> struct Umfang<Schiffstyp> { static constexpr int Von = 0, Bis = 12; };
template <> struct Umfang<Kriegsschiffstyp> { static constexpr int Von = 0, Bis = 7; };
template <> struct Umfang<Fabrik> { static constexpr int Von = 0, Bis = 7; };
template <> struct Umfang<Fabrikprodukt> { static constexpr int Von = 0, Bis = 10; };
template <> struct Umfang<Abbaugebiet> { static constexpr int Von = 0, Bis = 12; };
template <> struct Umfang<Transportgut> { static constexpr int Von = 0, Bis = 11; };
template <> struct Umfang<Entwicklungsgut> { static constexpr int Von = 0, Bis = 10; };
template <> struct Umfang<Nahrungsart> { static constexpr int Von = 0, Bis = 3; };
template <> struct Umfang<Technologie> { static constexpr int Von = 0, Bis = 5; };
template <> struct Umfang<Abteilung> { static constexpr int Von = 0, Bis = 5; };
template <> struct Umfang<Gebäude> { static constexpr int Von = 0, Bis = 14; };
template <> struct Umfang<Feind> { static constexpr int Von = 1, Bis = 5; };
template <> struct Umfang<Firma> { static constexpr int Von = 1, Bis = 5; };

// Every member in number order: for (Ware w : Alle<Ware>()) ...
template <class E> constexpr auto Alle() {
    std::array<E, Umfang<E>::Bis - Umfang<E>::Von + 1> a{};
    for (int i = 0; i < static_cast<int>(a.size()); ++i) a[i] = static_cast<E>(Umfang<E>::Von + i);
    return a;
}

template <class E> constexpr int Nr(E e) {
    return static_cast<int>(e);
}

// A fixed table read by a member's number; a number cast from outside the enumeration throws.
template <class T, size_t N> constexpr const T& Tabellenwert(const T (&t)[N], int i) {
    if (i < 0 || i >= static_cast<int>(N)) throw std::out_of_range("Wert außerhalb der Aufzählung");
    return t[i];
}

// ---- Fixed mappings ----------------------------------------------------------------------------

constexpr Ware WareVon(Fertigware f) {
    constexpr Ware t[] = {Ware::Bekleidung,     Ware::Möbel,     Ware::Eisenwaren, Ware::Waffen,
                          Ware::Nahrungsmittel, Ware::Stoff,     Ware::Bauholz,    Ware::Papier,
                          Ware::Stahl,          Ware::Kraftstoff};
    return Tabellenwert(t, Nr(f));
}

constexpr Ware WareVon(Rohware r) {
    constexpr Ware t[] = {Ware::Baumwolle, Ware::Wolle, Ware::Holz,    Ware::Kohle, Ware::Eisen, Ware::Pferde,
                          Ware::Getreide,  Ware::Obst,  Ware::Fleisch, Ware::Fisch, Ware::Öl};
    return Tabellenwert(t, Nr(r));
}

constexpr Ware WareVon(Fabrikprodukt p) {
    constexpr Ware t[] = {Ware::Bauholz,    Ware::Papier,         Ware::Stoff,      Ware::Stahl,
                          Ware::Möbel,      Ware::Bekleidung,     Ware::Eisenwaren, Ware::Waffen,
                          Ware::Kraftstoff, Ware::Nahrungsmittel, Ware::Waggons};
    return Tabellenwert(t, Nr(p));
}

constexpr Ware WareVon(Nahrungsart n) {
    constexpr Ware t[] = {Ware::Getreide, Ware::Obst, Ware::Fleisch, Ware::Fisch};
    return Tabellenwert(t, Nr(n));
}

// The food of a stock slot, if the population eats it.
constexpr std::optional<Nahrungsart> NahrungsartVon(Ware w) {
    for (Nahrungsart n : Alle<Nahrungsart>())
        if (WareVon(n) == w) return n;
    return std::nullopt;
}

// Gold has no stock slot: it becomes money.
constexpr std::optional<Ware> WareVon(Transportgut g) {
    constexpr std::optional<Ware> t[] = {Ware::Baumwolle, Ware::Wolle,  Ware::Holz,   Ware::Kohle,
                                         Ware::Eisen,     std::nullopt, Ware::Obst,   Ware::Getreide,
                                         Ware::Fleisch,   Ware::Fisch,  Ware::Pferde, Ware::Öl};
    return Tabellenwert(t, Nr(g));
}

// The transported good of a stock slot, if the wagons bring it.
constexpr std::optional<Transportgut> TransportgutVon(Ware w) {
    for (Transportgut g : Alle<Transportgut>())
        if (WareVon(g) == w) return g;
    return std::nullopt;
}

constexpr Arbeitergruppe ArbeitergruppeVon(Abbaugebiet a) {
    using G = Arbeitergruppe;
    constexpr G t[] = {G::LandwirteBaumwollanbau,
                       G::ViehzüchterWollproduktion,
                       G::Förster,
                       G::Förster,
                       G::BergmännerKohle,
                       G::BergmännerEisen,
                       G::BergmännerGold,
                       G::LandwirteObstanbau,
                       G::LandwirteGetreideanbau,
                       G::ViehzüchterFleischproduktion,
                       G::Angler,
                       G::Pferdezüchter,
                       G::Ölarbeiter};
    return Tabellenwert(t, Nr(a));
}

// Unterholz and Wald both deliver Holz, so from Kohlevorkommen on the numbers are one apart.
constexpr Transportgut TransportgutVon(Abbaugebiet a) {
    return static_cast<Transportgut>(Nr(a) <= 2 ? Nr(a) : Nr(a) - 1);
}

// Fisch has no development slot: the anglers have no level.
constexpr std::optional<Entwicklungsgut> EntwicklungsgutVon(Transportgut g) {
    if (g == Transportgut::Fisch) return std::nullopt;
    return static_cast<Entwicklungsgut>(Nr(g) < Nr(Transportgut::Fisch) ? Nr(g) : Nr(g) - 1);
}

constexpr Transportgut TransportgutVon(Entwicklungsgut e) {
    return static_cast<Transportgut>(Nr(e) < Nr(Transportgut::Fisch) ? Nr(e) : Nr(e) + 1);
}

// Cargo room of one merchant ship; warships carry nothing.
constexpr int32_t Laderaum(Schiffstyp s) {
    constexpr int32_t t[] = {2, 4, 8, 4, 16};
    return Nr(s) <= Nr(Schiffstyp::Frachter) ? Tabellenwert(t, Nr(s)) : 0;
}

constexpr bool IstKriegsschiff(Schiffstyp s) {
    return Nr(s) >= Nr(Schiffstyp::Fregatten);
}

// Only for warships (IstKriegsschiff).
constexpr Kriegsschiffstyp KriegsschiffVon(Schiffstyp s) {
    if (!IstKriegsschiff(s)) throw std::invalid_argument("Kein Kriegsschiff");
    return static_cast<Kriegsschiffstyp>(Nr(s) - Nr(Schiffstyp::Fregatten));
}

constexpr Schiffstyp SchiffstypVon(Kriegsschiffstyp k) {
    return static_cast<Schiffstyp>(Nr(k) + Nr(Schiffstyp::Fregatten));
}

// Labour units one worker of the kind is worth.
constexpr int32_t Arbeitskräfte(Ausbildungsstufe a) {
    constexpr int32_t t[] = {1, 2, 4};
    return Tabellenwert(t, Nr(a));
}

constexpr int Stufe(Einheitentyp t) {
    return Nr(t) % 3;
}
constexpr Einheitentyp EinheitVon(int familie, int stufe) {
    return static_cast<Einheitentyp>(3 * familie + stufe);
}

// The first tier of each family in family order: the only land units ever recruited or granted, and
// the rows the windows list.
inline constexpr Einheitentyp Erststufen[] = {Einheitentyp::Plänkler,          Einheitentyp::Infanterie,
                                              Einheitentyp::Grenadiere,        Einheitentyp::Pioniere,
                                              Einheitentyp::Husaren,           Einheitentyp::Kürassiere,
                                              Einheitentyp::LeichteArtillerie, Einheitentyp::Artillerie};
