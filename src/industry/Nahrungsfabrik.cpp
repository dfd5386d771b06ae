#include "industry/Nahrungsfabrik.h"

#include "industry/Zweivorrat.h"
#include "platform/Auftragsregel.h"
#include "platform/Zahlen.h"
#include "services/Bestellung.h"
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

Auftragslauf NahrungBuchen(Spielzustand& s, Meldungen& ListLauf, int64_t wunsch, int64_t gebucht,
                           int64_t max) {
    int64_t v = std::clamp<int64_t>(wunsch, 0, std::max<int64_t>(max, 0));
    // An odd order of a damaged save may be its own Max: then it stays odd.
    if (v % 2 != 0 && v + 1 <= max) ++v;
    // The Max was fixed at opening; other windows may have spent labour or food since. Marker lines
    // 1 to 4 in this order; Fisch and Fleisch are one stock, booked below by the factory's choice.
    const plattform::Grenze grenzen[] = {
        plattform::Grenze::Paarweise({plattform::Von(s.VerfügbareArbeitskräfte, 2)}),
        plattform::Grenze::Paarweise({plattform::Von(s.Lagerbestand[Ware::Getreide], 2)}),
        plattform::Grenze::Paarweise({plattform::Von(s.Lagerbestand[Ware::Obst], 1)}),
        plattform::Grenze::Paarweise(
            {plattform::Bestand(int64_t{s.Lagerbestand[Ware::Fisch]} + s.Lagerbestand[Ware::Fleisch], 1)})};
    int32_t& bestellt = s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel];
    const plattform::Abstufung a = Bestellen(grenzen, bestellt, v, gebucht, plattform::Untergrenze::Gebucht,
                                             Nahrungsmittelzeile, ListLauf);
    Buchen(FischOderFleisch(s), a.buchen / 2);
    Auftragslauf lauf;
    lauf.wert = bestellt;
    lauf.geändert = a.geändert;
    // Only a raise held back shows what is short.
    if (a.wert < v)
        for (size_t i = 0; i < std::size(grenzen); ++i)
            if (a.Markiert(i)) lauf.linien |= Linie(static_cast<int>(i) + 1);
    return lauf;
}
