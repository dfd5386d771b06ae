#include "main/Spielspeichern.h"

#include "savegame/Speichervorgang.h"
#include "services/Meldungen.h"

void SpielSpeichern() {
    SpielSpeichernAusführen(meldungen());
}
