#pragma once
// The buildings of the later departments that the industry overview opens and closes: the
// university, the vocational school, the garrison and the shipyard, and the disbanding dialog of
// its worker icons. Those departments sit after this one, so their windows are filled in from
// outside (src/main); an empty entry opens nothing, marks nothing and closes nothing.
//
//   GebäudeEintragen<frmUniversität>(Gebäude::Universität);
//   Auflösungsdialog() = [] { forms::ShowModal<frmEa>(); };

#include "forms/Register.h"
#include "state/Aufzählungen.h"

#include <functional>

struct Gebäudehaken {
    // Shows the building window modeless (created first when it is not open); true when it shows.
    std::function<bool()> Zeigen;
    // Closes the window when it is open; never creates it.
    std::function<void()> Schließen;
};

// The entry of Universität, Berufsschule, Garnison or Schiffswerft; any other building throws.
Gebäudehaken& FremdesGebäude(Gebäude g);

template <class F> void GebäudeEintragen(Gebäude g) {
    FremdesGebäude(g) = {[] { return forms::Show<F>() != nullptr; }, [] { forms::Unload<F>(); }};
}

// Shows frmEa modally for Auflösungskennung "I1" to "I3"; returns when it has closed.
std::function<void()>& Auflösungsdialog();
