#pragma once
// Run-time flags and hand-over values that steer the program's own flow between windows; none is saved.
// All are 0 or empty at program start; a new game sets only Warenbilder and Rückkehrstatus.
// (The map view keeps its own picture cache; no drawing objects live here.)

#include <cstdint>
#include <string>

struct Laufzeit {
    // 1 = windows load their goods pictures in their start-up; 0 while the turn end or the loader opens
    // the order windows only to run their start-up.
    int16_t Warenbilder = 0;
    // 1 while the turn end opens the order windows so that their start-up books the standing orders again.
    int16_t Rundenabschluss = 0;
    // A request to close the main window: 0 = ask first, 1 = close without asking, 2 = refuse.
    int16_t Rückkehrstatus = 0;
    // 1 between a command button's mouse press and the next focus gain of a button.
    int16_t SchaltflächeGedrückt = 0;
    // 1 when the new-game window is left towards the map choice or a started game, so that its closing
    // does not show the main menu again.
    int16_t NeuWeiter = 0;
    // How the overview was opened: 0 = as the map choice's preview, 1 = from the map window.
    int16_t Übersichtsaufruf = 0;
    // 1 around a closing of the overview that must really close it (not just hide it).
    int16_t ÜbersichtSchließen = 0;
    // 1 while the map window asks the overview to redraw its view frame.
    int16_t ÜbersichtNachführen = 0;
    // 1 while the main window's load button runs the loader: a cancelled choice keeps the running game.
    int16_t LadenLäuft = 0;
    // 1 while the turn end autosaves: the save then goes to the autosave file without a dialog.
    int16_t AutoSpeichernLäuft = 0;
    // 1 from the victory window's "Speichern" until the end check has taken it: save and play on.
    int16_t GewonnenSpeichern = 0;
    // Tested by the overflow guard's turn-counter path; nothing sets it, so it stays 0.
    int16_t ÜberlaufKopieren = 0;
    // The industry window's Tag: the tab the university, garrison and shipyard open on (0 "Ausbilden",
    // 1 "Bereits vorhanden" while the disbanding dialog reopens one). Kept here so that reading it
    // never creates the industry window.
    int16_t IndustrieTag = 0;
    // What the disbanding dialog disbands, set by the window that opens it (AuflösungskennungVon).
    std::string Auflösungskennung;
    // The platform id of the old system; windows stay on top only when it is not 2. Linux counts
    // as 2, so no window forces itself on top.
    int16_t Plattform = 0;
    // Version text from the first line of a saved game, while it is loaded.
    std::string Spielstandversion;
    // Top-left field of the map view as last drawn as a frame in the overview.
    int16_t SichtfensterX = 0;
    int16_t SichtfensterY = 0;

    bool operator==(const Laufzeit&) const = default;
};

Laufzeit& laufzeit();
