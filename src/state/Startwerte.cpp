#include "state/Startwerte.h"

#include "platform/Zufall.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <stdexcept>

namespace {

constexpr int32_t Farbe(int rot, int grün, int blau) {
    return rot + 256 * grün + 65536 * blau;
}

// By overview index: 0 Land, 1 Wasser, 2..13 coasts and coast curves, 14..17 harbours, 18..31 hills,
// mountains, tundra, desert, swamp, 32..41 town, forests, farmland, capital.
constexpr int32_t Standardfarben[42] = {
    Farbe(13, 152, 13),   Farbe(18, 18, 168),   Farbe(22, 94, 91),    Farbe(41, 101, 91),
    Farbe(22, 98, 85),    Farbe(31, 69, 123),   Farbe(25, 60, 131),   Farbe(23, 52, 132),
    Farbe(33, 89, 110),   Farbe(24, 41, 144),   Farbe(21, 121, 61),   Farbe(24, 125, 57),
    Farbe(31, 92, 105),   Farbe(18, 141, 33),   Farbe(40, 79, 131),   Farbe(40, 78, 132),
    Farbe(40, 78, 131),   Farbe(40, 79, 131),   Farbe(60, 142, 30),   Farbe(59, 136, 33),
    Farbe(67, 134, 28),   Farbe(75, 147, 37),   Farbe(73, 140, 41),   Farbe(66, 136, 42),
    Farbe(76, 133, 36),   Farbe(82, 146, 46),   Farbe(125, 166, 121), Farbe(113, 149, 105),
    Farbe(228, 241, 116), Farbe(196, 211, 101), Farbe(15, 70, 74),    Farbe(22, 71, 68),
    Farbe(136, 94, 111),  Farbe(46, 140, 26),   Farbe(63, 127, 31),   Farbe(125, 136, 59),
    Farbe(85, 142, 36),   Farbe(44, 146, 32),   Farbe(36, 143, 16),   Farbe(51, 173, 50),
    Farbe(139, 197, 133), Farbe(128, 95, 97),
};

// Fills a whole array from its first index on; the count of values must match the array.
template <class R, class... W> void Belegen(R& r, W... werte) {
    static_assert(sizeof...(W) == R::Anzahl, "one value per element");
    int i = R::Anfang;
    ((r[i++] = static_cast<typename R::Wert>(werte)), ...);
}

template <class R> void Nullen(R& r) {
    for (auto& innen : r) innen.Füllen(0);
}

} // namespace

int32_t Standardfarbe(int feldartIndex) {
    if (feldartIndex < 0 || feldartIndex > 41) throw std::out_of_range("Keine Feldart");
    return Standardfarben[feldartIndex];
}

void StandardfarbenSetzen(Spielzustand& s) {
    for (int k = 0; k <= 41; ++k) s.Übersichtsfarbe[k] = Standardfarben[k];
}

void NeuesSpielStartwerte(Spielzustand& s, Laufzeit& l, plattform::Zufall& zufall) {
    StandardfarbenSetzen(s);

    s.Geld = 200000;
    s.Runde = 1;
    s.SonstigerSaldo = s.Geld;
    s.Spielstatus = Spielstand::Läuft;

    // Öl and Kraftstoff keep their value: nothing in play ever fills them.
    const int32_t lager[] = {20, 20, 30, 20, 40, 30, 30, 20, 20, 20, 30, 20, 20, 20, 40, 10, 10, 40, 10};
    for (int w = Nr(Ware::Baumwolle); w <= Nr(Ware::Pferde); ++w) s.Lagerbestand[w] = lager[w];
    s.Lagerbestand[Ware::Waggons] = 12;
    s.Fabrikproduktion.Füllen(0);
    Belegen(s.Kapazität, 2, 2, 2, 1, 1, 1, 1, 5);
    s.Erweiterung.Füllen(0);
    s.VerbrauchWolle = 0;
    s.VerbrauchBaumwolle = 0;
    s.VerbrauchFisch = 0;
    s.VerbrauchFleisch = 0;
    Belegen(s.Nahrungsbedarf, 7, 3, 1, 1);

    s.VerfügbareArbeitskräfte = 16;
    Belegen(s.Arbeiter, 2, 3, 2);
    s.Arbeiterausbildung.Füllen(0);
    Belegen(s.Rohstoffarbeiter, 0, 0, 0, 7, 0, 3, 0, 1, 1, 0, 0, 0);
    s.Rohstoffarbeiterausbildung.Füllen(0);
    s.Entwicklungsstufe.Füllen(1);
    s.KlipperErlaubt = 0;
    s.Kaufrunde.Füllen(0);

    // The game start then copies the served fields and sets the four food transports.
    s.Gleisfelder.Füllen(0);
    s.TransportLimit.Füllen(0);
    s.TransportLimit[Abbaugebiet::Obstanbau] = 3;
    s.TransportLimit[Abbaugebiet::Getreideanbau] = 7;
    s.TransportLimit[Abbaugebiet::OffenesGrasland] = 1;
    s.TransportLimit[Abbaugebiet::Küste] = 1;
    s.Transport.Füllen(0);

    s.Einheiten.Füllen(0);
    for (int familie = 0; familie < 8; ++familie) s.Einheiten[EinheitVon(familie, 0)] = 1;
    s.Einheitenausbildung.Füllen(0);
    s.Schiffe.Füllen(0);
    s.Schiffe[Schiffstyp::Handelsschiffe] = 2;
    s.Schiffe[Schiffstyp::GroßeHandelsschiffe] = 3;
    s.Schiffe[Schiffstyp::Fregatten] = 1;
    s.Schiffe[Schiffstyp::Linienschiffe] = 1;
    s.Schiffbau.Füllen(0);
    s.Handelsschiffskapazität = 16;
    s.Ordnungseinheiten.Füllen(0);
    s.Ordnungseinheiten[Einheitentyp::Plänkler] = 1;
    s.Ordnungseinheiten[Einheitentyp::Pioniere] = 1;
    s.Geleitschiffe.Füllen(0);
    s.Geleitschiffe[Kriegsschiffstyp::Fregatten] = 1;
    s.Geleitschiffe[Kriegsschiffstyp::Linienschiffe] = 1;
    s.Einheitenverlust.Füllen(0);
    s.Schiffsverlust.Füllen(0);
    s.MilitärschlachtenGewonnen = 0;
    s.SchiffsschlachtenGewonnen = 0;
    s.MilitärschlachtenVerloren = 0;
    s.SchiffsschlachtenVerloren = 0;
    s.AngegriffenMilitär.Füllen(0);
    s.AngegriffenSchiffe.Füllen(0);

    // The game start arms the enemies on the chosen map.
    Nullen(s.Feindeinheiten);
    Nullen(s.Feindschiffe);
    Nullen(s.FeindEinheitenverlust);
    Nullen(s.FeindSchiffsverlust);
    s.FeindMilitärschlachtenGewonnen.Füllen(0);
    s.FeindSchiffsschlachtenGewonnen.Füllen(0);
    s.FeindMilitärschlachtenVerloren.Füllen(0);
    s.FeindSchiffsschlachtenVerloren.Füllen(0);
    s.FeindstärkeMilitär = 100;
    s.FeindstärkeSchiffe = 100;
    s.SchlachtFeindMilitär = -1;
    s.SchlachtGegnerMilitär = 0;
    s.SchlachtFeindSchiffe = -1;
    s.SchlachtGegnerSchiffe = 0;
    Nullen(s.KampfverlaufMilitär);
    Nullen(s.KampfverlaufSchiffe);

    s.FKauf.Füllen(0);
    s.NKauf.Füllen(0);
    s.FVerkauf.Füllen(0);
    s.NVerkauf.Füllen(0);
    s.FPreis.Füllen(1000);
    s.NPreis.Füllen(500);
    s.HandelsbuchSpeichern = 0;

    s.Anleihen.Füllen(0);
    for (Firma k : Alle<Firma>()) {
        s.Kursverlauf[k].Füllen(0);
        s.Kursverlauf[k][1] = static_cast<int16_t>(zufall.Ziehen(230, 11));
    }

    s.AutoSpeichern = 1;
    s.AutoSpeichernIntervall = 5;
    s.AutoSpeichernZähler = 0;
    s.Hintergrund = 1;
    s.Geräusche = 0;
    s.LaufLineTempo = 2;
    s.LagerbeständeAnzeigen = 1;
    s.ScrollSchritt = 98;
    s.Gitternetz = 0;
    s.Feindverteilung = 0;
    s.Reservewert1 = 0;
    s.Reservewert2 = 0;
    s.Reservewert3 = 1;

    s.AbteilungBesucht.Füllen(0);
    s.GebäudeBesucht.Füllen(0);

    l.Warenbilder = 1;
    l.Rückkehrstatus = 2;
}
