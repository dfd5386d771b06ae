#pragma once
// The trade's part of the check after a game is loaded (the loader's AufträgeNachLadenPrüfen calls
// it): an open market or transport window shows the figures of the game before, so both close; the
// loaded market orders are kept as saved and nothing is booked.

void HandelNachLadenPrüfen();
