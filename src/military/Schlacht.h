#pragma once
// The battle, one algorithm for land and sea: the pair check, the line-up with its repairs, the
// battle history count, the strengths, the tie draw, the winner's loss draw, the booking of both
// sides and their loss lines. What differs is a Streitkraft (Landschlacht.cpp, Seeschlacht.cpp):
//   Typ, Seite, Ergebnis       the type enumeration, a side's count per type, the result
//   Wort                       "Einheiten" or "Schiffe", for the refusals and the side captions
//   Kampfkraft(t, angriff)     the weight of one of type t in attack or in defence
//   Verlustwort(t)             the word of its loss line
//   Eigene(s, t)               the player's stock of type t
//   and pointers to where the state keeps the rest: Zurückgehalten (the player's forces kept out of
//   battle), Feindbestand, Feindstärke (the percent of an enemy's forces that fight), Verlauf (the
//   battle history), Verlust and Feindverlust (the losses so far), Gewonnen, Verloren, FeindGewonnen,
//   FeindVerloren (the battle counts), and in the result AngreiferAnfang and VerteidigerAnfang.

#include "services/Sättigung.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {
class Zufall;
}
class Meldungen;

// What a set-up came to: a battle fought, a refusal told by a help topic, or neither (a pair that
// cannot fight).
template <class Ergebnis> struct Schlachtbericht {
    std::optional<Ergebnis> Gefochten;
    std::optional<std::string> Hilfethema;
};

// What both result windows show of a battle, besides the counts that went in.
template <class Seite> struct Schlachtausgang {
    int Angreifer = 0, Verteidiger = 0; // parties
    bool AngreiferGewonnen = false;
    Seite AngreiferVerluste, VerteidigerVerluste;
};

// Two different parties 0..5, each enemy among them still in the game. A kept battle slot can name
// an enemy against itself or one that has left the game; such a battle is not fought.
bool PaarKannKämpfen(const Spielzustand& s, int erste, int zweite);

// Counts a battle in element 1 of the player's record and of the enemy party's record (the attacker
// when both are enemies).
void SchlachtZählen(Reihe<Rundenzähler, 0, 5>& verlauf, int erste, int zweite);

// Equal strengths: 1 or 2 with even odds; 2 lets the attacker win.
bool AngreiferGewinntGleichstand(plattform::Zufall& zufall);

// The winner's losses: a type drawn at random loses the budget's worth of units (replacing what an
// earlier draw of it set), capped at what the winner brought; the first type worth more than the
// budget left ends the draw, with a loss of 0.
std::vector<int64_t> Siegerverluste(int64_t budget, const std::vector<int64_t>& gebracht,
                                    const std::vector<int64_t>& kampfkraft, plattform::Zufall& zufall);

// lblGV of both result windows: "gewonnen!" when the attacker won, else "verloren!".
std::string Ausgangstext(bool angreiferGewonnen);

// lblAngreifer and lblVerteidiger: "Ihre <Wort>", or "<Wort> des Feindes (<colour>)".
std::string Seitenname(int partei, std::string_view wort);

// Queues a loss line: "Eigene: <word>-Verlust: n" for the player, "Feind (<colour>): <word>-Verlust: n"
// for an enemy.
void VerlustzeileMelden(Meldungen& ListLauf, int partei, std::string_view wort, int64_t anzahl);

// All units or ships of a side.
template <class Seite> int64_t Summe(const Seite& seite) {
    int64_t summe = 0;
    for (int32_t n : seite) summe += n;
    return summe;
}

// The help topic of a battle refused for want of forces: "Keine eigenen <Wort> mehr" or
// "Keine feindlichen (<colour>) <Wort> mehr".
std::string Verweigerung(int partei, std::string_view wort);

// "schwarz" .. "braun" for the parties 1..5.
std::string Farbwort(int feind);

template <class Streitkraft> class Schlacht {
public:
    using Typ = typename Streitkraft::Typ;
    using Seite = typename Streitkraft::Seite;
    using Ergebnis = typename Streitkraft::Ergebnis;

    // The two sides are lined up; a side with nothing to fight is repaired and lined up again, and
    // the third empty line-up refuses the battle with that side's topic. A fought battle counts in
    // the history. What a repair changed stays.
    static Schlachtbericht<Ergebnis> Vorbereiten(Spielzustand& s, plattform::Zufall& zufall,
                                                 Meldungen& ListLauf, int erste, int zweite) {
        if (!PaarKannKämpfen(s, erste, zweite)) return {};
        for (int versuch = 1;; ++versuch) {
            const Seite angreifer = Aufstellung(s, erste);
            const Seite verteidiger = Aufstellung(s, zweite);
            const int leer = Summe(angreifer) == 0 ? erste : Summe(verteidiger) == 0 ? zweite : -1;
            if (leer < 0) {
                SchlachtZählen(s.*Streitkraft::Verlauf, erste, zweite);
                return {Kämpfen(s, zufall, ListLauf, erste, zweite, angreifer, verteidiger), std::nullopt};
            }
            if (versuch == 3) return {std::nullopt, Verweigerung(leer, Streitkraft::Wort)};
            Auffüllen(s, leer);
        }
    }

    // Decides a battle of two sides that both hold forces: the stronger wins, a tie is drawn; the
    // loser loses all it brought, the winner what the loser's strength buys of it. Books both sides
    // and queues the loss lines of the attacker, then of the defender.
    static Ergebnis Kämpfen(Spielzustand& s, plattform::Zufall& zufall, Meldungen& ListLauf, int erste,
                            int zweite, const Seite& angreifer, const Seite& verteidiger) {
        const int64_t AngreiferStärke = Stärke(angreifer, true);
        const int64_t VerteidigerStärke = Stärke(verteidiger, false);

        Ergebnis e;
        e.Angreifer = erste;
        e.Verteidiger = zweite;
        e.*Streitkraft::AngreiferAnfang = angreifer;
        e.*Streitkraft::VerteidigerAnfang = verteidiger;
        e.AngreiferGewonnen = AngreiferStärke > VerteidigerStärke   ? true
                              : AngreiferStärke < VerteidigerStärke ? false
                                                                    : AngreiferGewinntGleichstand(zufall);

        // The winner's forces weigh as they fought, in attack or in defence.
        const Seite& sieger = e.AngreiferGewonnen ? angreifer : verteidiger;
        std::vector<int64_t> gebracht, kampfkraft;
        for (Typ t : Alle<Typ>()) {
            gebracht.push_back(sieger[t]);
            kampfkraft.push_back(Streitkraft::Kampfkraft(t, e.AngreiferGewonnen));
        }
        const int64_t budget = e.AngreiferGewonnen ? VerteidigerStärke : AngreiferStärke;
        const std::vector<int64_t> verluste = Siegerverluste(budget, gebracht, kampfkraft, zufall);

        Seite siegerverlust;
        for (Typ t : Alle<Typ>()) Setzen(siegerverlust[t], verluste[Nr(t)]);
        e.AngreiferVerluste = e.AngreiferGewonnen ? siegerverlust : angreifer;
        e.VerteidigerVerluste = e.AngreiferGewonnen ? verteidiger : siegerverlust;

        Buchen(s, erste, e.AngreiferVerluste, e.AngreiferGewonnen);
        Buchen(s, zweite, e.VerteidigerVerluste, !e.AngreiferGewonnen);
        VerlusteMelden(s, ListLauf, erste, e.AngreiferVerluste);
        VerlusteMelden(s, ListLauf, zweite, e.VerteidigerVerluste);
        return e;
    }

private:
    // The side a party fights with: the player's stock less what is kept out of battle, an enemy's
    // stock scaled by the strength percent.
    static Seite Aufstellung(const Spielzustand& s, int partei) {
        Seite seite;
        for (Typ t : Alle<Typ>()) {
            const int64_t n = partei == ParteiSpieler
                                  ? int64_t{Bestand(s, partei, t)} - (s.*Streitkraft::Zurückgehalten)[t]
                                  : int64_t{Bestand(s, partei, t)} * (s.*Streitkraft::Feindstärke) / 100;
            // Never below 0: a negative side would gain forces by losing.
            Setzen(seite[t], std::max<int64_t>(n, 0));
        }
        return seite;
    }

    static auto& Bestand(auto& s, int partei, Typ t) {
        return partei == ParteiSpieler ? Streitkraft::Eigene(s, t)
                                       : (s.*Streitkraft::Feindbestand)[t][partei];
    }

    static int64_t Stärke(const Seite& seite, bool angriff) {
        int64_t stärke = 0;
        for (Typ t : Alle<Typ>()) stärke += int64_t{seite[t]} * Streitkraft::Kampfkraft(t, angriff);
        return stärke;
    }

    // One repair per empty side found: the player's forces kept out of battle join it, the enemies
    // fight at full strength again.
    static void Auffüllen(Spielzustand& s, int partei) {
        if (partei == ParteiSpieler)
            (s.*Streitkraft::Zurückgehalten).Füllen(0);
        else
            s.*Streitkraft::Feindstärke = 100;
    }

    static void Buchen(Spielzustand& s, int partei, const Seite& verlust, bool gewonnen) {
        for (Typ t : Alle<Typ>()) Dazu(Bestand(s, partei, t), -int64_t{verlust[t]});
        if (partei == ParteiSpieler)
            Dazu(s.*(gewonnen ? Streitkraft::Gewonnen : Streitkraft::Verloren), 1);
        else
            Dazu((s.*(gewonnen ? Streitkraft::FeindGewonnen : Streitkraft::FeindVerloren))[partei], 1);
    }

    static void VerlusteMelden(Spielzustand& s, Meldungen& ListLauf, int partei, const Seite& verlust) {
        for (Typ t : Alle<Typ>()) {
            if (partei == ParteiSpieler)
                Dazu((s.*Streitkraft::Verlust)[t], verlust[t]);
            else
                Dazu((s.*Streitkraft::Feindverlust)[t][partei], verlust[t]);
        }
        for (Typ t : Alle<Typ>()) {
            if (verlust[t] > 0) VerlustzeileMelden(ListLauf, partei, Streitkraft::Verlustwort(t), verlust[t]);
        }
    }
};
