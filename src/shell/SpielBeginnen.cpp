#include "shell/SpielBeginnen.h"

#include "shell/Hauptfensterhaken.h"
#include "shell/Spielstarten.h"
#include "state/Spielzustand.h"

void SpielBeginnen() {
    SpielBeginnenRegeln(spiel());
    if (hauptfensterhaken().NeuesSpielZeigen) hauptfensterhaken().NeuesSpielZeigen();
}
