#pragma once
// The page steps of the tutorial, without widgets: forward, back and "Zurück zum Menü" on the page
// number. What they open, close, show and hide, the frame window does.

#include <cstdint>

namespace tutorial {

class Seitenwechsel {
public:
    virtual ~Seitenwechsel() = default;
    virtual void SeiteÖffnen(int n) = 0;
    // Closing a page that is not open does nothing.
    virtual void SeiteSchließen(int n) = 0;
    virtual void ZurückZeigen(bool sichtbar) = 0; // imgZurück
    virtual void WeiterZeigen(bool sichtbar) = 0; // imgWeiter
};

// Where a step opens and closes, the new page opens first; the button that changes changes last.
// Outside the pages a step opens and closes nothing, and Seite still moves.
void Vorwärts(int16_t& Seite, Seitenwechsel& w);
void Rückwärts(int16_t& Seite, Seitenwechsel& w);
void ZumMenü(int16_t& Seite, Seitenwechsel& w);

} // namespace tutorial
