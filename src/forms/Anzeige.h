#pragma once
// How a window refreshes what other windows show, without knowing them: it names what changed, and
// every loaded window that shows it reads the state again. Nothing here runs a rule or creates a
// window.

namespace forms {

// What windows show, by name (the controls in brackets).
enum class Anzeige : unsigned {
    // The main window.
    Geld = 1u << 0,             // the money (lblG)
    Runde = 1u << 1,            // the turn (lblR)
    Lager = 1u << 2,            // the 19 stock labels (LagerbeständeAktualisieren)
    Abteilungsmarken = 1u << 3, // the departments' visited marks (imgHaupt) from AbteilungBesucht
    Lagerpanel = 1u << 4,       // the stock panel shown or hidden by LagerbeständeAnzeigen
    Minikarte = 1u << 5,        // the mini map drawn again (Übersichtgenerieren)
    // The industry overview.
    Arbeitskräfte = 1u << 8,   // the free labour (lblVA)
    Arbeiter = 1u << 9,        // the workers of each kind (lblUA, lblF, lblM)
    Nahrungsbedarf = 1u << 10, // the food needs (NahrungsbedarfAnzeigen)
};

constexpr Anzeige operator|(Anzeige a, Anzeige b) {
    return static_cast<Anzeige>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Enthält(Anzeige menge, Anzeige a) {
    return (static_cast<unsigned>(menge) & static_cast<unsigned>(a)) != 0;
}

// A window that shows some of it. It ignores what it does not show.
class Anzeigeempfänger {
public:
    virtual ~Anzeigeempfänger() = default;
    virtual void Auffrischen(Anzeige was) = 0;
};

// Every loaded window that is an Anzeigeempfänger, in the order they were loaded.
void Auffrischen(Anzeige was);

} // namespace forms
