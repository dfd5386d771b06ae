#include "main/Angriffe.h"

#include "main/Fensterdienste.h"
#include "main/Spielende.h"
#include "military/Landschlacht.h"
#include "military/Seeschlacht.h"
#include "state/Spielzustand.h"

void LandschlachtAusführen(Rundenkontext& k, int erste, int zweite) {
    const auto bericht = LandschlachtVorbereiten(k.s, k.zufall, k.ListLauf, erste, zweite);
    if (bericht.Hilfethema) k.fenster.HilfeZeigen(*bericht.Hilfethema);
    if (bericht.Gefochten) k.fenster.LandschlachtZeigen(*bericht.Gefochten);
}

void SeeschlachtAusführen(Rundenkontext& k, int erste, int zweite) {
    const auto bericht = SeeschlachtVorbereiten(k.s, k.zufall, k.ListLauf, erste, zweite);
    if (bericht.Hilfethema) k.fenster.HilfeZeigen(*bericht.Hilfethema);
    if (bericht.Gefochten) k.fenster.SeeschlachtZeigen(*bericht.Gefochten);
}

namespace {

template <class Schlacht>
bool Angriff(Rundenkontext& k, Feind e, Schlacht schlacht, ProFeind<int16_t>& marke) {
    k.fenster.Sanduhr();
    k.fenster.IndustrieSchließen();
    schlacht(k, ParteiSpieler, Nr(e));
    SpielendePrüfen(k, ParteiSpieler, Nr(e));
    if (k.s.Spielstatus == Spielstand::Vorbei) return false;
    // Also a refused attack uses up this turn's attack on that enemy.
    marke[e] = 1;
    k.fenster.Normalzeiger();
    return true;
}

} // namespace

bool Landangriff(Rundenkontext& k, Feind e) {
    return Angriff(k, e, LandschlachtAusführen, k.s.AngegriffenMilitär);
}

bool Seeangriff(Rundenkontext& k, Feind e) {
    return Angriff(k, e, SeeschlachtAusführen, k.s.AngegriffenSchiffe);
}
