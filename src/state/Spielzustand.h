#pragma once
// The game state: every variable of a running game, with the width and the index bounds the game
// declares. Everything is 0 or empty at program start; a new game (Startwerte.h) gives the start values,
// the map choice and the game start fill in the map and the enemies, a load overwrites what is saved.
//
// Shapes:
//   per Feind          Reihe<..., 1, 5, Feind>                  FeindAktiv[Feind::Rot] or FeindAktiv[3]
//   per party          Reihe<Rundenzähler, 0, 5>               KampfverlaufMilitär[p][slot], 0 = player
//   enemy forces       Reihe<Reihe<int32_t, 1, 5, Feind>, ...> Feindeinheiten[Einheitentyp][Feind]
//   share prices       Reihe<Reihe<int16_t, 1, 25>, 1, 5, Firma> Kursverlauf[Firma][turn slot]
//   map                Kartenraster                             Kartenfelder[x][y], both from 1

#include "state/Aufzählungen.h"
#include "state/Kartenraster.h"
#include "state/Reihe.h"

#include <cstdint>
#include <string>

// Ten counters: slot 1 counts the current turn, slots 2..10 the turns before it.
using Rundenzähler = Reihe<int16_t, 1, 10>;

template <class T> using ProFeind = Reihe<T, 1, 5, Feind>;

struct Spielzustand {
    // ---- Turn, money and status ----
    int32_t Geld = 0;  // the player's money
    int32_t Runde = 0; // the current turn, from 1
    // Money at the start of the turn; market orders move it; at the turn end it becomes the other costs.
    int32_t SonstigerSaldo = 0;
    Spielstand Spielstatus = Spielstand::Läuft;

    // ---- Stocks and production ----
    Reihe<int32_t, 0, 21, Ware> Lagerbestand;              // stock per good; Waggons = wagon capacity
    Reihe<int32_t, 0, 10, Fabrikprodukt> Fabrikproduktion; // output ordered this turn (inputs already taken)
    Reihe<int32_t, 0, 7, Fabrik> Kapazität;                // largest order per turn of each building
    // 1 = capacity expansion ordered this turn. No slot for Fabrik::Rangierbahnhof (it grows by itself).
    Reihe<int32_t, 0, 6, Fabrik> Erweiterung;
    // Wool and cotton reserved by the cloth order: 32 bits, as twice a capacity can pass 16.
    int32_t VerbrauchWolle = 0;
    int32_t VerbrauchBaumwolle = 0;
    int16_t VerbrauchFisch = 0;                       // fish reserved by this turn's food-factory order
    int16_t VerbrauchFleisch = 0;                     // meat reserved by this turn's food-factory order
    Reihe<int32_t, 0, 3, Nahrungsart> Nahrungsbedarf; // food eaten per turn

    // ---- Workforce and development ----
    int32_t VerfügbareArbeitskräfte = 0;                              // labour units still free this turn
    Reihe<int32_t, 0, 2, Ausbildungsstufe> Arbeiter;                  // workers of each kind
    Reihe<int32_t, 0, 2, Ausbildungsstufe> Arbeiterausbildung;        // recruited or trained this turn
    Reihe<int32_t, 0, 11, Arbeitergruppe> Rohstoffarbeiter;           // raw-material workers per group
    Reihe<int32_t, 0, 11, Arbeitergruppe> Rohstoffarbeiterausbildung; // trained this turn
    Reihe<int32_t, 0, 10, Entwicklungsgut> Entwicklungsstufe;         // level × workers = transport limit
    int32_t KlipperErlaubt = 0;                                       // 1 once the clipper is bought
    // Turn each technology was bought, 0 = not. Larger than Technologie: slots 6..26 stay 0.
    Reihe<int32_t, 0, 26, Technologie> Kaufrunde;

    // ---- Transport ----
    Reihe<int32_t, 0, 12, Abbaugebiet> Gleisfelder;    // own fields of each kind that carry rails
    Reihe<int32_t, 0, 12, Abbaugebiet> TransportLimit; // most that may come from that kind this turn
    Reihe<int32_t, 0, 11, Transportgut> Transport;     // standing amount brought to the capital each turn
    Reihe<int32_t, 0, 12, Abbaugebiet> Feldzählung;    // served fields per kind on the start map (not saved)

    // ---- Own forces and battles ----
    Reihe<int32_t, 0, 23, Einheitentyp> Einheiten;           // own land units
    Reihe<int32_t, 0, 23, Einheitentyp> Einheitenausbildung; // recruited this turn
    Reihe<int32_t, 0, 12, Schiffstyp> Schiffe;               // own ships
    Reihe<int32_t, 0, 12, Schiffstyp> Schiffbau;             // ordered this turn
    int32_t Handelsschiffskapazität = 0;                     // merchant cargo room; caps the market orders
    Reihe<int32_t, 0, 23, Einheitentyp> Ordnungseinheiten;   // land units keeping internal order
    Reihe<int32_t, 0, 7, Kriegsschiffstyp> Geleitschiffe;    // warships escorting the merchants
    Reihe<int32_t, 0, 23, Einheitentyp> Einheitenverlust;    // land units lost in battles
    Reihe<int32_t, 0, 7, Kriegsschiffstyp> Schiffsverlust;   // warships lost in battles
    // Battles the player won and lost, by land and at sea.
    int32_t MilitärschlachtenGewonnen = 0;
    int32_t SchiffsschlachtenGewonnen = 0;
    int32_t MilitärschlachtenVerloren = 0;
    int32_t SchiffsschlachtenVerloren = 0;
    ProFeind<int16_t> AngegriffenMilitär; // 1 = attacked by land this turn (its button is disabled)
    ProFeind<int16_t> AngegriffenSchiffe; // 1 = attacked at sea this turn
    int32_t UnterhaltMilitär = 0;         // upkeep of the land units this turn end (negative; not saved)
    int32_t UnterhaltSchiffe = 0;         // upkeep of the warships this turn end (negative; not saved)

    // ---- Enemies ----
    Reihe<ProFeind<int32_t>, 0, 23, Einheitentyp> Feindeinheiten;         // [type][enemy]
    Reihe<ProFeind<int32_t>, 0, 7, Kriegsschiffstyp> Feindschiffe;        // [type][enemy]
    Reihe<ProFeind<int32_t>, 0, 23, Einheitentyp> FeindEinheitenverlust;  // [type][enemy]
    Reihe<ProFeind<int32_t>, 0, 7, Kriegsschiffstyp> FeindSchiffsverlust; // [type][enemy]
    ProFeind<int32_t> FeindMilitärschlachtenGewonnen;
    ProFeind<int32_t> FeindSchiffsschlachtenGewonnen;
    ProFeind<int32_t> FeindMilitärschlachtenVerloren;
    ProFeind<int32_t> FeindSchiffsschlachtenVerloren;
    int16_t FeindstärkeMilitär = 0;    // percent of an enemy's land units that fight
    int16_t FeindstärkeSchiffe = 0;    // percent of an enemy's warships that fight
    ProFeind<int16_t> FeindVorhanden;  // 1 = the chosen map holds land of that enemy
    ProFeind<int16_t> FeindAktiv;      // 1 = the enemy is still in the game
    int16_t SchlachtFeindMilitär = 0;  // enemy 1..5 of the land battle of the next turn end, −1 = none
    int16_t SchlachtGegnerMilitär = 0; // its other party: 0 = the player, or another enemy
    int16_t SchlachtFeindSchiffe = 0;  // enemy of the naval battle of the next turn end, −1 = none
    int16_t SchlachtGegnerSchiffe = 0; // its other party
    Reihe<Rundenzähler, 0, 5> KampfverlaufMilitär; // land battles per party over the last ten turns
    Reihe<Rundenzähler, 0, 5> KampfverlaufSchiffe; // naval battles per party over the last ten turns
    int16_t AufstandFällig = 0;     // 1 = an uprising breaks out at this turn end (drawn anew each time)
    int16_t HandelskriegFällig = 0; // 1 = a trade war breaks out at this turn end (drawn anew each time)

    // ---- Market and trade book ----
    Reihe<int32_t, 0, 9, Fertigware> FKauf;    // standing buy order per finished good (paid when placed)
    Reihe<int32_t, 0, 10, Rohware> NKauf;      // standing buy order per raw good
    Reihe<int32_t, 0, 9, Fertigware> FVerkauf; // standing sell order per finished good (stock taken)
    Reihe<int32_t, 0, 10, Rohware> NVerkauf;   // standing sell order per raw good
    Reihe<int32_t, 0, 9, Fertigware> FPreis;   // market price per finished good
    Reihe<int32_t, 0, 10, Rohware> NPreis;     // market price per raw good
    int16_t HandelsbuchSpeichern = 0;          // 0 = "Speichern" ticked: each turn's record is appended
    int16_t HandelsbuchRunde = 0;              // 1 while the turn end shows the trade book (not saved)
    int32_t Handelssaldo = 0;                  // trade balance of the record shown (not saved)

    // ---- Bank and companies ----
    Reihe<int32_t, 1, 5> Anleihen;               // bonds in five slots by the turn's last digit (1,6 → 1)
    int32_t Zinsen = 0;                          // interest charged at this turn end (not saved)
    int16_t Zinssatz = 0;                        // its rate in percent (not saved)
    Reihe<int32_t, 1, 5, Firma> Aktien;          // shares held per company (nothing in play changes them)
    Reihe<std::string, 1, 5, Firma> Firmennamen; // drawn each time the main menu opens
    // [company][i]: the price of turn i while Runde ≤ 25; later slot 25 holds the current turn's.
    Reihe<Reihe<int16_t, 1, 25>, 1, 5, Firma> Kursverlauf;

    // ---- Map ----
    std::string Kartenname;       // name of the map being played
    int32_t Kartenbreite = 0;     // width in fields (x = 1..Kartenbreite)
    int32_t Kartenhöhe = 0;       // height in fields (y = 1..Kartenhöhe)
    int32_t KartenZusatzwert = 0; // the catalogue entry's fourth number; kept and saved, used nowhere else
    Kartenraster Kartenfelder;    // Kartenfelder[x][y] = field value of (x, y); size with KarteBemessen
    int16_t HauptstadtX = 0;      // the player's capital found by the map analysis (not saved)
    int16_t HauptstadtY = 0;
    Reihe<int32_t, 0, 41> Übersichtsfarbe; // by field-kind index, 0x00BBGGRR

    // ---- Settings (travel with the saved game) ----
    int16_t AutoSpeichern = 0;          // 1 = autosave on
    int16_t AutoSpeichernIntervall = 0; // autosave every N turns
    int16_t AutoSpeichernZähler = 0;    // turns since the last autosave
    int16_t Hintergrund = 0;            // 1 = windows show the background picture
    int16_t Geräusche = 0;              // 1 = "Keine Geräusche" not ticked (nothing plays sounds)
    int16_t LaufLineTempo = 0;          // ticker speed: 1 slow, 2 normal, 3 fast
    int16_t LagerbeständeAnzeigen = 0;  // 1 = the main window shows its stock pictures and labels
    int16_t ScrollSchritt = 0;          // map scroll step in twips: 960, 480 or 98
    int16_t Gitternetz = 0;             // 1 = grid on the map view
    int16_t Feindverteilung = 0;        // 1 = the overview shows the enemy distribution
    int32_t Reservewert1 = 0;           // save-file slots with no other use
    int16_t Reservewert2 = 0;
    int16_t Reservewert3 = 0;

    // ---- Marks of the turn ----
    Reihe<int16_t, 0, 5, Abteilung> AbteilungBesucht; // 1 = department window opened this turn
    Reihe<int16_t, 0, 14, Gebäude> GebäudeBesucht;    // 1 = building window opened this turn

    bool operator==(const Spielzustand&) const = default;
};

// Gives the map its size, all fields 0, and keeps Kartenbreite and Kartenhöhe in step with it.
void KarteBemessen(Spielzustand& s, int32_t breite, int32_t höhe);

// The program-wide game state.
Spielzustand& spiel();
