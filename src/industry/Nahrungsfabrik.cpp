#include "industry/Nahrungsfabrik.h"

#include "industry/Zweivorrat.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

#include <algorithm>

namespace {

Zweivorrat<int16_t> FischOderFleisch(Spielzustand& s) {
    return {{&s.Lagerbestand[Ware::Fisch], &s.Lagerbestand[Ware::Fleisch]},
            {&s.VerbrauchFisch, &s.VerbrauchFleisch}};
}

} // namespace

int64_t NahrungspaareFrei(const Spielzustand& s) {
    const int64_t paare =
        std::min({int64_t{s.VerfügbareArbeitskräfte} / 2, int64_t{s.Lagerbestand[Ware::Getreide]} / 2,
                  int64_t{s.Lagerbestand[Ware::Obst]},
                  int64_t{s.Lagerbestand[Ware::Fisch]} + s.Lagerbestand[Ware::Fleisch]});
    return std::max<int64_t>(paare, 0);
}

uint32_t FehlendeNahrungszutaten(const Spielzustand& s, int64_t paare) {
    uint32_t linien = 0;
    if (s.VerfügbareArbeitskräfte < 2 * paare) linien |= Linie(1);
    if (s.Lagerbestand[Ware::Getreide] < 2 * paare) linien |= Linie(2);
    if (s.Lagerbestand[Ware::Obst] < paare) linien |= Linie(3);
    if (int64_t{s.Lagerbestand[Ware::Fisch]} + s.Lagerbestand[Ware::Fleisch] < paare) linien |= Linie(4);
    return linien;
}

Nahrungsstart NahrungsfabrikStarten(const Spielzustand& s, Startart art) {
    const int64_t P = NahrungspaareFrei(s);
    const int32_t O = s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel];
    Nahrungsstart start;
    if (P == 0 && O <= 0) {
        start.gesperrt = true;
        start.linien = FehlendeNahrungszutaten(s, 1);
    } else if (P == 0) {
        start.max = start.wert = start.gebucht = O;
    } else if (O > 0) {
        start.max = plattform::Auf32(2 * P + O);
        start.wert = start.gebucht = O;
    } else {
        start.max = plattform::Auf32(2 * P);
        start.buchen = art == Startart::Neubuchung;
    }
    return start;
}

Nahrungslauf NahrungBuchen(Spielzustand& s, Meldungen& ListLauf, int64_t wunsch, int64_t gebucht,
                           int64_t max) {
    int64_t v = std::clamp<int64_t>(wunsch, 0, std::max<int64_t>(max, 0));
    // An odd order of a damaged save may be its own Max: then it stays odd.
    if (v % 2 != 0 && v + 1 <= max) ++v;
    Nahrungslauf lauf;
    // The Max was fixed at opening; other windows may have spent labour or food since.
    const int64_t frei = NahrungspaareFrei(s);
    if (v > gebucht + 2 * frei) {
        lauf.linien = FehlendeNahrungszutaten(s, (v - gebucht + 1) / 2);
        v = gebucht + 2 * frei;
    }
    const int64_t d = v - gebucht;
    Dazu(s.VerfügbareArbeitskräfte, -d);
    Dazu(s.Lagerbestand[Ware::Getreide], -d);
    Dazu(s.Lagerbestand[Ware::Obst], -(d / 2));
    if (d > 0) Entnehmen(FischOderFleisch(s), d / 2);
    if (d < 0) Zurückgeben(FischOderFleisch(s), -d / 2);
    int32_t& bestellt = s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel];
    lauf.wert = static_cast<int32_t>(v);
    lauf.geändert = bestellt != lauf.wert;
    if (lauf.geändert) ListLauf.Dazu(Nahrungsmittelzeile, lauf.wert);
    bestellt = lauf.wert;
    return lauf;
}
