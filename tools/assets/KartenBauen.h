#pragma once
// From recipes to the catalogue karten.lst. The same recipes always give the same bytes.

#include "KartenEntwurf.h"
#include "KartenGelände.h"
#include "KartenRezept.h"
#include "shell/Kartenkatalog.h"

#include <filesystem>
#include <string>
#include <vector>

// Every *.karte of the folder, in the order of their file names. Throws Kartenbaufehler.
std::vector<Kartenrezept> RezepteLesen(const std::filesystem::path& ordner);

// The finished draft; throws Kartenbaufehler when the recipe cannot give a good map (no room for
// the capital, a raw material out of the player's reach, a drawn coast that does not fit).
Entwurf EntwurfBauen(const Kartenrezept& r);

Karte KarteAusEntwurf(const Kartenrezept& r, const Entwurf& e);
Karte KarteBauen(const Kartenrezept& r);

// The whole catalogue text; names must differ.
std::string KatalogBauen(const std::vector<Kartenrezept>& rezepte);
