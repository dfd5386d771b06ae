#pragma once
// The market window's rules: its 19 goods, the order handler within the cargo room and the money,
// the options "Kaufen" and "Verkaufen", and the start-up that shows the standing orders or, at the
// turn end, books them all again. The window shows what this model holds; the turn end runs the
// model without a window.

#include "platform/Auftragsregel.h"
#include "state/Aufzählungen.h"

#include <array>
#include <cstdint>
#include <string_view>

struct Spielzustand;
class Meldungen;

struct Marktware {
    bool Fertig; // tab "Fertigprodukte" (Fertigware), else "Nicht verarbeitete Produkte" (Rohware)
    int Index;   // Fertigware or Rohware number: SliderF(i), SliderN(i)
    Ware Lager;
    std::string_view Kauftext, Verkauftext;
    const char* Name;   // pic<Name>
    const char* Rahmen; // fra<Rahmen>
    const char* Info;
    int Zeile; // row on its tab, from 1
};

inline constexpr size_t Marktwarenzahl = 19;
// Finished goods 0..8, then raw goods 0..9: the order of the start-up and of the re-booking.
extern const std::array<Marktware, Marktwarenzahl> Marktwaren;

int32_t& Kaufauftrag(Spielzustand& s, const Marktware& w);
int32_t& Verkaufauftrag(Spielzustand& s, const Marktware& w);
int32_t Marktpreis(const Spielzustand& s, const Marktware& w);

enum class Marktoption { Keine, Kaufen, Verkaufen };

// One good's slider as the window shows it.
struct Marktregler {
    Marktoption Option = Marktoption::Keine;
    bool Aktiv = false;
    int64_t Max = 10; // the design maximum until an option sets it up
    int64_t Wert = 0;
    int64_t Gebucht = 0; // the slider's Tag
};

class Warenmarkt {
public:
    // The start-up. With rundenabschluss the standing orders are lowered to stock and money and
    // booked again (queuing the lines of those the handler lowers); without it nothing changes.
    Warenmarkt(Spielzustand& s, Meldungen& ListLauf, bool rundenabschluss);

    // The order handler: the player moved good i's slider to `wunsch`. A good without an option
    // books nothing.
    void Bewegen(size_t i, int64_t wunsch);
    // The player picked an option. The good's standing orders end: what they paid or reserved is
    // booked back, with the line "…: 0". Picking the option already chosen does nothing.
    void OptionWählen(size_t i, Marktoption option);

    const Marktregler& Regler(size_t i) const { return regler_.at(i); }
    int64_t Verwendet() const; // lblVerwendet: the 19 slider values
    int64_t Kaufkraft() const { return kaufkraft_; }
    // The stock label: stock plus sell order at the start-up.
    int64_t Lagerzahl(size_t i) const { return lagerzahl_.at(i); }

private:
    void Einrichten(size_t i, Marktoption option);
    void Zurückbuchen(size_t i);
    int32_t& Auftrag(size_t i) const; // the order of good i's option
    std::array<plattform::Grenze, 2> Grenzen(size_t i) const;

    Spielzustand& s_;
    Meldungen& ListLauf_;
    std::array<Marktregler, Marktwarenzahl> regler_{};
    std::array<int64_t, Marktwarenzahl> lagerzahl_{};
    int64_t kaufkraft_ = 0;
    bool ladephase_ = false;
};

// The turn end's re-booking: the start-up with Rundenabschluss, without a window.
void MarktaufträgeNeuBuchen(Spielzustand& s, Meldungen& ListLauf);

// After a load the standing orders stay as saved and nothing is booked; only a damaged save's
// negative order becomes 0.
void MarktaufträgeNachLaden(Spielzustand& s);
