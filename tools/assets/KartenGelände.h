#pragma once
// The ground of a map: for a generated map from noise, for a drawn map from its grids.

#include "KartenEntwurf.h"
#include "KartenRezept.h"

#include <stdexcept>

// A recipe that cannot give a good map; the message names the recipe file.
struct Kartenbaufehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Water corners, coasts and land kinds; owners are set later.
void GeländeErzeugen(Entwurf& e, const Kartenrezept& r);

// Kinds, owners and harbours as drawn; gives the capital. Throws Kartenbaufehler.
Feldpunkt GeländeZeichnen(Entwurf& e, const Kartenrezept& r);
