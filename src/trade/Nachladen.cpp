#include "trade/Nachladen.h"

#include "forms/Register.h"
#include "state/Spielzustand.h"
#include "trade/Warenmarkt.h"
#include "trade/frmTransportwesen.h"
#include "trade/frmWaren.h"

void HandelNachLadenPrüfen() {
    forms::Unload<frmWaren>();
    forms::Unload<frmTransportwesen>();
    MarktaufträgeNachLaden(spiel());
}
