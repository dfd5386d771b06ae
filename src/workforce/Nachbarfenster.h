#pragma once
// Windows of other departments that the workforce windows show again or close, without knowing them.
// The department that owns a window (or src/main, which knows them all) fills its entry; an empty
// entry does nothing. Each entry runs on the user-interface thread and may be called under a running
// handler: windows are closed through forms::Unload, which destroys nothing while a handler runs.

#include <functional>

struct Nachbarfenster {
    // After a "G" or "S" disbanding: frmGarnison or frmSchiffswerft closed and shown again. Its
    // start-up reads laufzeit().IndustrieTag, which is 1 meanwhile, and opens on "Bereits vorhanden".
    std::function<void()> GarnisonNeuÖffnen;
    std::function<void()> SchiffswerftNeuÖffnen;
    // frmTransportwesen closed if it is open, so that its sliders are built afresh from the limits.
    std::function<void()> TransportwesenSchließen;
};

Nachbarfenster& nachbarfenster();

// Runs the entry when it is filled.
inline void Aufrufen(const std::function<void()>& eintrag) {
    if (eintrag) eintrag();
}
