#include "shell/SpielBeginnen.h"

#include "forms/Register.h"
#include "main/frmHaupt.h"
#include "shell/Spielstarten.h"
#include "state/Spielzustand.h"

void SpielBeginnen() {
    Spielzustand& s = spiel();
    SpielBeginnenRegeln(s);
    frmHaupt* haupt = forms::Show<frmHaupt>();
    if (!haupt) return;
    for (Feind k : Alle<Feind>())
        if (s.FeindVorhanden[k] == 0) haupt->AngriffsknöpfeSperren(k);
}
