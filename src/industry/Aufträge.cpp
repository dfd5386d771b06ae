#include "industry/Aufträge.h"

#include "industry/Zweivorrat.h"
#include "platform/Auftragsregel.h"
#include "services/Bestellung.h"
#include "state/Spielzustand.h"

#include <algorithm>

namespace {

using A = Auftragsart;
using P = Fabrikprodukt;
using W = Ware;

// Each order with its labour and its inputs in recipe order, each with its marker line.
// clang-format off
const Auftragsregel Regeln[] = {
    {.Zeile = "Bauholz-Produktion:", .Produkt = P::Bauholz, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Holz, 2, 2}}}, .Zutatenzahl = 1, .Kapazität = Fabrik::Sägewerk, .Nachbar = A::Papier,
     .LinieKapazität = 3},
    {.Zeile = "Papier-Produktion:", .Produkt = P::Papier, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Holz, 2, 2}}}, .Zutatenzahl = 1, .Kapazität = Fabrik::Sägewerk, .Nachbar = A::Bauholz,
     .LinieKapazität = 3},
    {.Zeile = "Stoff-Produktion:", .Produkt = P::Stoff, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Baumwolle, 2, 2}}}, .Zutatenzahl = 1, .Faser = true, .Kapazität = Fabrik::Textilfabrik},
    {.Zeile = "Stahl-Produktion:", .Produkt = P::Stahl, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Kohle, 1, 2}, {W::Eisen, 1, 3}}}, .Zutatenzahl = 2, .Kapazität = Fabrik::Stahlwerk},
    {.Zeile = "Möbel-Produktion:", .Produkt = P::Möbel, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Bauholz, 2, 2}}}, .Zutatenzahl = 1, .Kapazität = Fabrik::Möbelfabrik},
    {.Zeile = "Bekleidungs-Produktion:", .Produkt = P::Bekleidung, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Stoff, 2, 2}}}, .Zutatenzahl = 1, .Kapazität = Fabrik::Bekleidungsfabrik},
    {.Zeile = "Eisenwaren-Produktion:", .Produkt = P::Eisenwaren, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Stahl, 2, 2}}}, .Zutatenzahl = 1, .Kapazität = Fabrik::Metallwerke, .Nachbar = A::Waffen,
     .LinieKapazität = 3},
    {.Zeile = "Waffen-Produktion:", .Produkt = P::Waffen, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Stahl, 2, 2}}}, .Zutatenzahl = 1, .Kapazität = Fabrik::Metallwerke,
     .Nachbar = A::Eisenwaren, .LinieKapazität = 3},
    {.Zeile = "Waggon-Produktion:", .Produkt = P::Waggons, .Arbeit = 2, .LinieArbeit = 1,
     .Zutaten = {{{W::Stahl, 1, 2}, {W::Bauholz, 1, 3}}}, .Zutatenzahl = 2, .Kapazität = Fabrik::Rangierbahnhof},
    // No labour, and the slider's own Max of 2.
    {.Zeile = "Ungelernte Arbeiter-Anwerbung:", .Produkt = std::nullopt,
     .Zutaten = {{{W::Nahrungsmittel, 1, 1}, {W::Bekleidung, 1, 2}, {W::Möbel, 1, 3}}}, .Zutatenzahl = 3},
};
// clang-format on

Zweivorrat<int32_t> Fasern(Spielzustand& s) {
    return {{&s.Lagerbestand[W::Baumwolle], &s.Lagerbestand[W::Wolle]},
            {&s.VerbrauchBaumwolle, &s.VerbrauchWolle}};
}

} // namespace

const Auftragsregel& RegelVon(Auftragsart a) {
    return Tabellenwert(Regeln, Nr(a));
}

int32_t& Auftragsmenge(Spielzustand& s, Auftragsart a) {
    const Auftragsregel& r = RegelVon(a);
    return r.Produkt ? s.Fabrikproduktion[*r.Produkt]
                     : s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter];
}

int32_t Auftragsmenge(const Spielzustand& s, Auftragsart a) {
    const Auftragsregel& r = RegelVon(a);
    return r.Produkt ? s.Fabrikproduktion[*r.Produkt]
                     : s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter];
}

int32_t Reglerhöchstwert(const Spielzustand& s, Auftragsart a) {
    const Auftragsregel& r = RegelVon(a);
    return r.Kapazität ? std::max(s.Kapazität[*r.Kapazität], 0) : 2;
}

Auftragslauf AuftragBuchen(Spielzustand& s, Meldungen& ListLauf, Auftragsart a, int64_t wunsch,
                           int64_t gebucht, int64_t nachbarwert) {
    const Auftragsregel& r = RegelVon(a);
    const int64_t höchst = Reglerhöchstwert(s, a);
    // The limits in the order the step-down tests them, each with its marker line.
    std::array<plattform::Grenze, 5> grenzen{};
    std::array<int, 5> linien{};
    size_t n = 0;
    auto dazu = [&](plattform::Grenze g, int linie) {
        grenzen[n] = g;
        linien[n++] = linie;
    };
    if (r.Nachbar) dazu(plattform::Grenze::Raum(höchst, nachbarwert), r.LinieKapazität);
    if (r.Arbeit > 0)
        dazu(plattform::Grenze::Eingänge({plattform::Von(s.VerfügbareArbeitskräfte, r.Arbeit)}),
             r.LinieArbeit);
    for (int i = 0; i < r.Zutatenzahl; ++i) {
        const Zutat& z = r.Zutaten[i];
        if (r.Faser)
            dazu(plattform::Grenze::Eingänge({plattform::Bestand(
                     int64_t{s.Lagerbestand[W::Baumwolle]} + s.Lagerbestand[W::Wolle], z.je)}),
                 z.linie);
        else
            dazu(plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[z.ware], z.je)}), z.linie);
    }
    const std::span<const plattform::Grenze> liste(grenzen.data(), n);

    int32_t& bestellt = Auftragsmenge(s, a);
    const plattform::Abstufung stufe = Bestellen(liste, bestellt, std::clamp<int64_t>(wunsch, 0, höchst),
                                                 gebucht, plattform::Untergrenze::Null, r.Zeile, ListLauf);
    Auftragslauf lauf;
    lauf.wert = bestellt;
    lauf.geändert = stufe.geändert;
    for (size_t i = 0; i < n; ++i)
        if (stufe.Markiert(i)) lauf.linien |= Linie(linien[i]);
    if (r.Faser) Buchen(Fasern(s), r.Zutaten[0].je * stufe.buchen);
    return lauf;
}
