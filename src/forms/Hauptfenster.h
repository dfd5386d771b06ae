#pragma once
// How every other window refreshes what the main window shows, without knowing the main window: it
// names what changed and the main window shows it again from the state. Nothing here runs a rule, and
// nothing creates the main window: without one loaded every call does nothing.

#include <string>

namespace forms {

// What the main window shows, by name (its controls in brackets).
enum class Anzeige : unsigned {
    Geld = 1u << 0,             // the money (lblG)
    Runde = 1u << 1,            // the turn (lblR)
    Lager = 1u << 2,            // the 19 stock labels (LagerbeständeAktualisieren)
    Abteilungsmarken = 1u << 3, // the departments' visited marks (imgHaupt) from AbteilungBesucht
    Lagerpanel = 1u << 4,       // the stock panel shown or hidden by LagerbeständeAnzeigen
    Minikarte = 1u << 5,        // the mini map drawn again (Übersichtgenerieren)
};

constexpr Anzeige operator|(Anzeige a, Anzeige b) {
    return static_cast<Anzeige>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Enthält(Anzeige menge, Anzeige a) {
    return (static_cast<unsigned>(menge) & static_cast<unsigned>(a)) != 0;
}

// What the main window offers the others; the loaded window that implements it is the main window.
class Hauptfensteransicht {
public:
    virtual ~Hauptfensteransicht() = default;
    virtual void Auffrischen(Anzeige was) = 0;
    // The info line along the top (lblInfo).
    virtual void Infozeile(const std::string& text) = 0;
    // Its outer position and size in twips: department windows open relative to it.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Its Tag: "1" from the factory-expansion dialog when the player confirms; the asking window
    // sets it back to 0.
    virtual int& Tag() = 0;
};

// The loaded main window, or nullptr.
Hauptfensteransicht* Hauptfenster();

// Shorthands that do nothing without a main window.
void Auffrischen(Anzeige was);
void Infozeile(const std::string& text);

} // namespace forms
