#pragma once
// The layout of a saved game, written down once: the writer and the reader both walk the values
// through Spielstandwerte, so a line can only move for both at once.
//
//   line 1          version "1.2", scrambled (missing in the older layout: line 1 is the map name)
//   lines 2..914    one value per line, scrambled
//   lines 915..959  the 42 overview colours, width, height and the map's fourth number, plain
//   line 960        the map, five characters per field, row after row
//   line 961        empty
//   then            the nine working lists, each followed by its end line
//
// The older layout lacks lines 904..914 as well; the reader gives them fixed values.

#include "services/Arbeitsdateien.h"
#include "state/Spielzustand.h"

#include <array>
#include <string_view>

inline constexpr std::string_view Spielstandformat = "1.2";

// Characters per field on the map line: a four-digit value gets a leading "0".
inline constexpr int Feldzeichen = 5;

// The working lists follow in the order of Arbeitsdateien, each ended by its end line. The trade
// book's records hold empty separator lines, so its block ends with "*" and an empty book is written
// as one empty line; the other lists end at their first empty line, so they cannot carry one.
inline constexpr std::array<std::string_view, Arbeitsdateien.size()> Blockenden = {"*", "", "", "", "",
                                                                                   "",  "", "", ""};
inline constexpr size_t Handelsbuchblock = 0;
inline constexpr size_t Meldungsblock = 1;
inline constexpr size_t ErsterKursblock = 4;

namespace spielstand_detail {

template <class R, class B> void Jedes(R& reihe, B& b) {
    for (auto& wert : reihe) b.Wert(wert);
}

// [type][enemy] with the type outer: line = first + 5 × type + enemy − 1.
template <class R, class B> void JedesProFeind(R& reihe, B& b) {
    for (auto& typ : reihe) Jedes(typ, b);
}

// The ship counts stand in this order; 7 and 8 come only after the market prices.
inline constexpr int SchiffeVorn[] = {0, 1, 2, 3, 4, 5, 6, 10, 9, 11, 12};
inline constexpr int SchiffeHinten[] = {7, 8};

template <class R, class B, size_t N> void InFolge(R& reihe, B& b, const int (&folge)[N]) {
    for (int i : folge) b.Wert(reihe[i]);
}

} // namespace spielstand_detail

// Every value from line 2 to line 959, in file order, for a const state (writing) or a mutable one
// (reading). The visitor gets:
//   Kopf(Kartenname)   lines 1 and 2: the version and the map name
//   Wert(v)            one scrambled line; a number's width is the width of its variable
//   Zusatzwerte()      whether lines 904..914 stand in the file
//   Klar(v)            one plain line
//   Karte(s)           lines 960 and 961
template <class S, class B> void Spielstandwerte(S& s, B& b) {
    using namespace spielstand_detail;
    b.Kopf(s.Kartenname);
    b.Wert(s.Geld);
    b.Wert(s.Runde);
    b.Wert(s.VerfügbareArbeitskräfte);
    Jedes(s.Arbeiter, b);
    Jedes(s.Lagerbestand, b);
    InFolge(s.Schiffe, b, SchiffeVorn);
    Jedes(s.Einheiten, b);
    Jedes(s.Rohstoffarbeiter, b);
    b.Wert(s.Handelsschiffskapazität);
    Jedes(s.Arbeiterausbildung, b);
    Jedes(s.Fabrikproduktion, b);
    InFolge(s.Schiffbau, b, SchiffeVorn);
    Jedes(s.Einheitenausbildung, b);
    Jedes(s.Rohstoffarbeiterausbildung, b);
    Jedes(s.Kapazität, b);
    Jedes(s.Erweiterung, b);
    Jedes(s.Gleisfelder, b);
    Jedes(s.TransportLimit, b);
    Jedes(s.Transport, b);
    Jedes(s.FKauf, b);
    Jedes(s.NKauf, b);
    Jedes(s.FVerkauf, b);
    Jedes(s.NVerkauf, b);
    Jedes(s.FPreis, b);
    Jedes(s.NPreis, b);
    InFolge(s.Schiffe, b, SchiffeHinten);
    InFolge(s.Schiffbau, b, SchiffeHinten);
    Jedes(s.Entwicklungsstufe, b);
    b.Wert(s.KlipperErlaubt);
    b.Wert(s.Reservewert1);
    Jedes(s.Kaufrunde, b);
    Jedes(s.Nahrungsbedarf, b);
    b.Wert(s.FeindstärkeMilitär);
    b.Wert(s.FeindstärkeSchiffe);
    JedesProFeind(s.Feindeinheiten, b);
    JedesProFeind(s.Feindschiffe, b);
    Jedes(s.Einheitenverlust, b);
    Jedes(s.Schiffsverlust, b);
    JedesProFeind(s.FeindEinheitenverlust, b);
    JedesProFeind(s.FeindSchiffsverlust, b);
    b.Wert(s.MilitärschlachtenGewonnen);
    b.Wert(s.SchiffsschlachtenGewonnen);
    b.Wert(s.MilitärschlachtenVerloren);
    b.Wert(s.SchiffsschlachtenVerloren);
    Jedes(s.FeindMilitärschlachtenGewonnen, b);
    Jedes(s.FeindSchiffsschlachtenGewonnen, b);
    Jedes(s.FeindMilitärschlachtenVerloren, b);
    Jedes(s.FeindSchiffsschlachtenVerloren, b);
    b.Wert(s.Spielstatus);
    Jedes(s.AngegriffenMilitär, b);
    Jedes(s.AngegriffenSchiffe, b);
    b.Wert(s.AufstandFällig);
    b.Wert(s.HandelskriegFällig);
    Jedes(s.Ordnungseinheiten, b);
    Jedes(s.Geleitschiffe, b);
    b.Wert(s.SonstigerSaldo);
    b.Wert(s.HandelsbuchSpeichern);
    b.Wert(s.Hintergrund);
    b.Wert(s.Geräusche);
    b.Wert(s.Reservewert2);
    b.Wert(s.LaufLineTempo);
    b.Wert(s.LagerbeständeAnzeigen);
    Jedes(s.AbteilungBesucht, b);
    Jedes(s.GebäudeBesucht, b);
    Jedes(s.Anleihen, b);
    Jedes(s.Aktien, b);
    Jedes(s.Firmennamen, b);
    Jedes(s.FeindVorhanden, b);
    Jedes(s.FeindAktiv, b);
    // The two battle histories go slot by slot side by side, not one after the other.
    for (int p = 0; p <= 5; ++p)
        for (int slot = 1; slot <= 10; ++slot) {
            b.Wert(s.KampfverlaufMilitär[p][slot]);
            b.Wert(s.KampfverlaufSchiffe[p][slot]);
        }
    b.Wert(s.ScrollSchritt);
    b.Wert(s.Reservewert3);
    b.Wert(s.Gitternetz);
    b.Wert(s.Feindverteilung);
    if (b.Zusatzwerte()) {
        b.Wert(s.VerbrauchWolle);
        b.Wert(s.VerbrauchBaumwolle);
        b.Wert(s.VerbrauchFisch);
        b.Wert(s.VerbrauchFleisch);
        b.Wert(s.AutoSpeichern);
        b.Wert(s.AutoSpeichernIntervall);
        b.Wert(s.AutoSpeichernZähler);
        b.Wert(s.SchlachtFeindMilitär);
        b.Wert(s.SchlachtGegnerMilitär);
        b.Wert(s.SchlachtFeindSchiffe);
        b.Wert(s.SchlachtGegnerSchiffe);
    }
    for (auto& farbe : s.Übersichtsfarbe) b.Klar(farbe);
    b.Klar(s.Kartenbreite);
    b.Klar(s.Kartenhöhe);
    b.Klar(s.KartenZusatzwert);
    b.Karte(s);
}

// What a file of the older layout leaves out: autosave on every 5 turns, no enemy battle scheduled.
void ÄltereZusatzwerte(Spielzustand& s);

// The values the save does not carry: a load keeps them as they were in the running game.
void UngespeichertesBehalten(Spielzustand& neu, const Spielzustand& bisher);
