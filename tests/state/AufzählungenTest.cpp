#include "state/Aufzählungen.h"
#include "state/Bezeichnungen.h"
#include "state/Spielzustand.h"

#include <gtest/gtest.h>
#include <set>

TEST(Aufzählungen, AbbaugebietLiefertUndWirdBearbeitet) {
    using A = Abbaugebiet;
    using G = Arbeitergruppe;
    using T = Transportgut;
    struct Fall {
        A gebiet;
        G gruppe;
        T gut;
    } fälle[] = {
        {A::Baumwollplantage, G::LandwirteBaumwollanbau, T::Baumwolle},
        {A::FruchtbaresHügelland, G::ViehzüchterWollproduktion, T::Wolle},
        {A::Unterholz, G::Förster, T::Holz},
        {A::Wald, G::Förster, T::Holz},
        {A::Kohlevorkommen, G::BergmännerKohle, T::Kohle},
        {A::Eisenvorkommen, G::BergmännerEisen, T::Eisen},
        {A::Goldvorkommen, G::BergmännerGold, T::Gold},
        {A::Obstanbau, G::LandwirteObstanbau, T::Obst},
        {A::Getreideanbau, G::LandwirteGetreideanbau, T::Getreide},
        {A::OffenesGrasland, G::ViehzüchterFleischproduktion, T::Fleisch},
        {A::Küste, G::Angler, T::Fisch},
        {A::Pferdezucht, G::Pferdezüchter, T::Pferde},
        {A::Ölvorkommen, G::Ölarbeiter, T::Öl},
    };
    ASSERT_EQ(std::size(fälle), Alle<A>().size());
    for (auto f : fälle) {
        EXPECT_EQ(ArbeitergruppeVon(f.gebiet), f.gruppe) << Nr(f.gebiet);
        EXPECT_EQ(TransportgutVon(f.gebiet), f.gut) << Nr(f.gebiet);
    }
}

TEST(Aufzählungen, TransportgutKommtInDasLagerDesGleichenWortes) {
    const std::optional<Ware> lager[] = {Ware::Baumwolle, Ware::Wolle,  Ware::Holz,   Ware::Kohle,
                                         Ware::Eisen,     std::nullopt, Ware::Obst,   Ware::Getreide,
                                         Ware::Fleisch,   Ware::Fisch,  Ware::Pferde, Ware::Öl};
    for (Transportgut g : Alle<Transportgut>()) EXPECT_EQ(WareVon(g), lager[Nr(g)]) << Nr(g);
}

TEST(Aufzählungen, FischHatKeineEntwicklungsstufe) {
    EXPECT_FALSE(EntwicklungsgutVon(Transportgut::Fisch).has_value());
    EXPECT_EQ(EntwicklungsgutVon(Transportgut::Fleisch), Entwicklungsgut::Fleisch);
    EXPECT_EQ(EntwicklungsgutVon(Transportgut::Pferde), Entwicklungsgut::Pferde);
    EXPECT_EQ(Nr(Entwicklungsgut::Pferde), 9);
    EXPECT_EQ(EntwicklungsgutVon(Transportgut::Öl), Entwicklungsgut::Öl);
    EXPECT_EQ(Nr(Entwicklungsgut::Öl), 10);
    std::set<int> getroffen;
    for (Transportgut g : Alle<Transportgut>())
        if (auto e = EntwicklungsgutVon(g)) {
            getroffen.insert(Nr(*e));
            EXPECT_EQ(TransportgutVon(*e), g);
        }
    EXPECT_EQ(getroffen.size(), 11u) << "every slot belongs to exactly one transported good";
}

TEST(Aufzählungen, MarktUndFabrikwarenZeigenAufIhrLager) {
    const Ware fertig[] = {Ware::Bekleidung,     Ware::Möbel,     Ware::Eisenwaren, Ware::Waffen,
                           Ware::Nahrungsmittel, Ware::Stoff,     Ware::Bauholz,    Ware::Papier,
                           Ware::Stahl,          Ware::Kraftstoff};
    const Ware roh[] = {Ware::Baumwolle, Ware::Wolle, Ware::Holz,    Ware::Kohle, Ware::Eisen, Ware::Pferde,
                        Ware::Getreide,  Ware::Obst,  Ware::Fleisch, Ware::Fisch, Ware::Öl};
    const Ware produkt[] = {Ware::Bauholz,    Ware::Papier,         Ware::Stoff,      Ware::Stahl,
                            Ware::Möbel,      Ware::Bekleidung,     Ware::Eisenwaren, Ware::Waffen,
                            Ware::Kraftstoff, Ware::Nahrungsmittel, Ware::Waggons};
    for (Fertigware f : Alle<Fertigware>()) EXPECT_EQ(WareVon(f), fertig[Nr(f)]) << Nr(f);
    for (Rohware r : Alle<Rohware>()) EXPECT_EQ(WareVon(r), roh[Nr(r)]) << Nr(r);
    for (Fabrikprodukt p : Alle<Fabrikprodukt>()) EXPECT_EQ(WareVon(p), produkt[Nr(p)]) << Nr(p);
    const Ware nahrung[] = {Ware::Getreide, Ware::Obst, Ware::Fleisch, Ware::Fisch};
    for (Nahrungsart n : Alle<Nahrungsart>()) EXPECT_EQ(WareVon(n), nahrung[Nr(n)]);

    // Kraftstoff and Öl have no market control but are valid slots of the order and price arrays.
    Spielzustand s;
    s.FPreis[Fertigware::Kraftstoff] = 7;
    s.NKauf[Rohware::Öl] = 3;
    EXPECT_EQ(s.FPreis[9], 7);
    EXPECT_EQ(s.NKauf[10], 3);
}

TEST(Aufzählungen, SchiffeEinheitenUndArbeitskräfte) {
    const int32_t laderaum[] = {2, 4, 8, 4, 16, 0, 0, 0, 0, 0, 0, 0, 0};
    for (Schiffstyp t : Alle<Schiffstyp>()) EXPECT_EQ(Laderaum(t), laderaum[Nr(t)]) << Nr(t);
    for (Kriegsschiffstyp k : Alle<Kriegsschiffstyp>()) {
        EXPECT_TRUE(IstKriegsschiff(SchiffstypVon(k)));
        EXPECT_EQ(KriegsschiffVon(SchiffstypVon(k)), k);
    }
    EXPECT_EQ(SchiffstypVon(Kriegsschiffstyp::StarkGepanzerteSchiffe), Schiffstyp::StarkGepanzerteSchiffe);
    EXPECT_FALSE(IstKriegsschiff(Schiffstyp::Frachter));
    EXPECT_THROW(KriegsschiffVon(Schiffstyp::Frachter), std::invalid_argument);

    EXPECT_EQ(Arbeitskräfte(Ausbildungsstufe::UngelernteArbeiter), 1);
    EXPECT_EQ(Arbeitskräfte(Ausbildungsstufe::Facharbeiter), 2);
    EXPECT_EQ(Arbeitskräfte(Ausbildungsstufe::Meister), 4);

    EXPECT_EQ(EinheitVon(7, 0), Einheitentyp::Artillerie);
    EXPECT_EQ(EinheitVon(4, 2), Einheitentyp::MechanischeInfanterie);
    EXPECT_EQ(Stufe(Einheitentyp::Saboteure), 2);
}

TEST(Aufzählungen, WörterDerTexte) {
    EXPECT_EQ(Feindfarbe(Feind::Schwarz), "schwarz");
    EXPECT_EQ(Feindfarbe(Feind::Braun), "braun");
    EXPECT_EQ(FeindfarbeGroß(Feind::Violett), "Violett");
    EXPECT_EQ(Kapazitätsbezeichnung(Fabrik::Sägewerk), "Kapazität des Sägewerkes");
    EXPECT_EQ(Kapazitätsbezeichnung(Fabrik::Rangierbahnhof), "Kapazität des Rangierbahnhofes");
    EXPECT_EQ(Warenname(Ware::Waggons), "Waggons");
    EXPECT_EQ(Einheitenname(Einheitentyp::MGSchützen), "MG - Schützen");
    EXPECT_EQ(Einheitenname(Einheitentyp::InfanterieVerbessert), "Infanterie (verbessert)");
    EXPECT_EQ(Schiffsname(Schiffstyp::StarkGepanzerteSchiffe), "Stark gepanzerte Schiffe");
    EXPECT_EQ(Arbeitergruppenname(Arbeitergruppe::ViehzüchterFleischproduktion),
              "Viehzüchter (Fleischproduktion)");

    // A number cast from outside an enumeration is a fault, not a read past a table.
    EXPECT_THROW(Feindfarbe(static_cast<Feind>(0)), std::out_of_range);
    EXPECT_THROW(Feindfarbe(static_cast<Feind>(6)), std::out_of_range);
    EXPECT_THROW(WareVon(static_cast<Rohware>(11)), std::out_of_range);
}
