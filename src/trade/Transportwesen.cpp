#include "trade/Transportwesen.h"

#include "platform/Auftragsregel.h"
#include "platform/Zahlen.h"
#include "services/Bestellung.h"
#include "services/Nahrungsinfo.h"
#include "state/Bezeichnungen.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <stdexcept>

const std::array<Transportzeile, 11> Transportzeilen = {{
    {Transportgut::Kohle, "Kohle", 1, 113, "Kohle", 360, 960, Transportinfo::Regulär, {}},
    {Transportgut::Eisen, "Eisen", 2, 114, "Eisen", 360, 2040, Transportinfo::Regulär, {}},
    {Transportgut::Gold, "Gold", 3, 132, "Gold (= 200 Geld)", 360, 3120, Transportinfo::Gold, {}},
    {Transportgut::Getreide, "Getreide", 4, 118, "Getreide", 360, 4200, Transportinfo::Nahrung,
     Nahrungsart::Getreide},
    {Transportgut::Baumwolle, "Baumwolle", 7, 105, "Baumwolle", 6600, 960, Transportinfo::Regulär, {}},
    {Transportgut::Obst, "Obst", 5, 119, "Obst", 360, 5280, Transportinfo::Nahrung, Nahrungsart::Obst},
    {Transportgut::Wolle, "Wolle", 8, 106, "Wolle", 6600, 2040, Transportinfo::Regulär, {}},
    {Transportgut::Fleisch, "Fleisch", 9, 121, "Fleisch", 6600, 3120, Transportinfo::Nahrung,
     Nahrungsart::Fleisch},
    {Transportgut::Fisch, "Fisch", 10, 120, "Fisch", 6600, 4200, Transportinfo::Nahrung, Nahrungsart::Fisch},
    {Transportgut::Holz, "Holz", 11, 109, "Holz", 6600, 5280, Transportinfo::Regulär, {}},
    {Transportgut::Pferde, "Pferde", 6, 125, "Pferde", 360, 6360, Transportinfo::Regulär, {}},
}};

const Transportzeile& TransportzeileVon(Transportgut g) {
    for (const Transportzeile& z : Transportzeilen)
        if (z.Gut == g) return z;
    throw std::out_of_range("Transportgut ohne Regler");
}

namespace {

// A damaged save must not give a negative count or a level that divides by zero.
int64_t Zahl(int32_t wert) {
    return std::max<int64_t>(wert, 0);
}
int64_t Stufe(const Spielzustand& s, Entwicklungsgut e) {
    return std::max<int64_t>(s.Entwicklungsstufe[e], 1);
}
int64_t Aufgerundet(int64_t a, int64_t b) {
    return (a + b - 1) / b;
}

// The kind of field each good of one kind comes from.
Abbaugebiet GebietVon(Transportgut g) {
    switch (g) {
    case Transportgut::Baumwolle:
        return Abbaugebiet::Baumwollplantage;
    case Transportgut::Wolle:
        return Abbaugebiet::FruchtbaresHügelland;
    case Transportgut::Kohle:
        return Abbaugebiet::Kohlevorkommen;
    case Transportgut::Eisen:
        return Abbaugebiet::Eisenvorkommen;
    case Transportgut::Gold:
        return Abbaugebiet::Goldvorkommen;
    case Transportgut::Obst:
        return Abbaugebiet::Obstanbau;
    case Transportgut::Getreide:
        return Abbaugebiet::Getreideanbau;
    case Transportgut::Fleisch:
        return Abbaugebiet::OffenesGrasland;
    case Transportgut::Fisch:
        return Abbaugebiet::Küste;
    case Transportgut::Pferde:
        return Abbaugebiet::Pferdezucht;
    default:
        throw std::out_of_range("Transportgut ohne eigenes Abbaugebiet");
    }
}

struct MaximumUndRest {
    int64_t maximum, frei;
};

// The rails carry A × T, the workers yield W: the smaller counts; the railed fields beyond the
// workers are the spare ones. Fisch has no level (T = 1).
MaximumUndRest Einfach(const Spielzustand& s, Transportgut g) {
    const Abbaugebiet a = GebietVon(g);
    const auto e = EntwicklungsgutVon(g);
    const int64_t t = e ? Stufe(s, *e) : 1;
    const int64_t schienen = Zahl(s.Gleisfelder[a]) * t, limit = Zahl(s.TransportLimit[a]);
    if (limit > schienen) return {schienen, 0};
    return {limit, Aufgerundet(schienen - limit, t)};
}

} // namespace

Transportübersicht TransportBerechnen(const Spielzustand& s) {
    Transportübersicht ü;
    ü.Waggons = s.Lagerbestand[Ware::Waggons];
    int64_t frei = 0;
    for (size_t i = 0; i < Transportzeilen.size(); ++i) {
        const Transportgut g = Transportzeilen[i].Gut;
        MaximumUndRest m{};
        if (g == Transportgut::Holz) {
            // Unterholz and Wald together, bounded by what the foresters can fell; Unterholz gives way first.
            const int64_t t = Stufe(s, Entwicklungsgut::Holz);
            const int64_t u = Zahl(s.Gleisfelder[Abbaugebiet::Unterholz]);
            const int64_t d = Zahl(s.Gleisfelder[Abbaugebiet::Wald]);
            ü.UnterholzAnteil = std::min(Zahl(s.TransportLimit[Abbaugebiet::Unterholz]), u);
            ü.WaldAnteil = std::min(Zahl(s.TransportLimit[Abbaugebiet::Wald]), d * t);
            const int64_t zuviel = std::max<int64_t>(
                0, ü.UnterholzAnteil + ü.WaldAnteil - Zahl(s.Rohstoffarbeiter[Arbeitergruppe::Förster]) * t);
            const int64_t vomUnterholz = std::min(ü.UnterholzAnteil, zuviel);
            ü.UnterholzAnteil -= vomUnterholz;
            ü.WaldAnteil -= zuviel - vomUnterholz;
            m.maximum = ü.UnterholzAnteil + ü.WaldAnteil;
            m.frei = Aufgerundet(u + d * t - m.maximum, t);
        } else {
            m = Einfach(s, g);
        }
        ü.Maximum[i] = m.maximum;
        ü.FreieGleisfelder[i] = m.frei;
        ü.Reglerwert[i] = std::clamp<int64_t>(s.Transport[g], 0, m.maximum);
        ü.Verwendet += ü.Reglerwert[i];
        ü.MaximaSumme += m.maximum;
        frei += m.frei;
    }
    ü.Wagenfehlbedarf = frei - (ü.Waggons - ü.Verwendet);
    if (ü.Waggons < ü.MaximaSumme) {
        ü.Mehrbedarf = ü.MaximaSumme - ü.Waggons;
        ü.Wagenfehlbedarf += ü.Mehrbedarf;
    }
    return ü;
}

std::string Transportinfozeile(const Spielzustand& s, Transportgut g) {
    const std::string transport = "Transport: " + plattform::Text(s.Transport[g]);
    const Transportzeile& z = TransportzeileVon(g);
    switch (z.Info) {
    case Transportinfo::Gold:
        return transport;
    case Transportinfo::Nahrung:
        return Nahrungsinfo(s, z.Nahrung);
    case Transportinfo::Regulär:
        break;
    }
    return transport + "; auf Lager: " + plattform::Text(s.Lagerbestand[*WareVon(g)]);
}

Transportbewegung TransportBewegen(Spielzustand& s, Meldungen& ListLauf, Transportgut g, int64_t wunsch,
                                   int64_t andere) {
    Transportbewegung b;
    b.Infozeile = Transportinfozeile(s, g);
    int32_t& transport = s.Transport[g];
    // The order is what the slider has booked: only the wagons bound it. When the other sliders
    // alone hold more than the wagons, this one stops at 0.
    const plattform::Grenze wagen[] = {plattform::Grenze::Raum(s.Lagerbestand[Ware::Waggons], andere)};
    const plattform::Abstufung a = Bestellen(wagen, transport, wunsch, transport,
                                             plattform::Untergrenze::Null, Transportmeldung(g), ListLauf);
    b.Wert = a.wert;
    b.Verwendet = andere + a.wert;
    return b;
}
