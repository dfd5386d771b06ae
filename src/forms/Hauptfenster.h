#pragma once
// What other windows need of the main window without knowing it: its refresh by name (Anzeige.h), its
// info line, its place and its Tag. Nothing here creates the main window: without one loaded every
// call does nothing.

#include "forms/Anzeige.h"

#include <string>

namespace forms {

// What the main window offers the others; the loaded window that implements it is the main window.
class Hauptfensteransicht : public Anzeigeempfänger {
public:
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
    // Its check box "Keine Geräusche" (CheckKG) is ticked: the disbanding dialog sets Geräusche from it.
    virtual bool KeineGeräuscheAngekreuzt() const = 0;
};

// The loaded main window, or nullptr.
Hauptfensteransicht* Hauptfenster();

// The main window's info line (lblInfo); nothing without a main window.
void Infozeile(const std::string& text);

} // namespace forms
