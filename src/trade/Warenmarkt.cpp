#include "trade/Warenmarkt.h"

#include "platform/Auftragsregel.h"
#include "platform/Zahlen.h"
#include "services/Bestellung.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

#include <algorithm>

const std::array<Marktware, Marktwarenzahl> Marktwaren = {{
    {true, 0, Ware::Bekleidung, "Bekleidungs-Kauf:", "Bekleidungs-Verkauf:", "Bekleidung", "Bekleidung",
     "Bekleidung", 1},
    {true, 1, Ware::Möbel, "Möbel-Kauf:", "Möbel-Verkauf:", "Möbel", "Möbel", "Möbel", 2},
    {true, 2, Ware::Eisenwaren, "Eisenwaren-Kauf:", "Eisenwaren-Verkauf:", "Eisenwaren", "Eisenwaren",
     "Eisenware", 3},
    {true, 3, Ware::Waffen, "Waffen-Kauf:", "Waffen-Verkauf:", "Waffen", "Waffen", "Waffe", 4},
    {true, 4, Ware::Nahrungsmittel, "Nahrungsmittel-Kauf:", "Nahrungsmittel-Verkauf:", "Nahrungsmittel",
     "Lebensmittel", "Nahrungsmittel", 5},
    {true, 5, Ware::Stoff, "Stoff-Kauf:", "Stoff-Verkauf:", "Stoff", "Stoff", "Stoff", 6},
    {true, 6, Ware::Bauholz, "Bauholz-Kauf:", "Bauholz-Verkauf:", "Bauholz", "Bauholz", "Bauholz", 7},
    {true, 7, Ware::Papier, "Papier-Kauf:", "Papier-Verkauf:", "Papier", "Papier", "Papier", 8},
    {true, 8, Ware::Stahl, "Stahl-Kauf:", "Stahl-Verkauf:", "Stahl", "Stahl", "Stahl", 9},
    {false, 0, Ware::Baumwolle, "Baumwoll-Kauf:", "Baumwoll-Verkauf:", "Baumwolle", "Baumwolle", "Baumwolle",
     1},
    {false, 1, Ware::Wolle, "Woll-Kauf:", "Woll-Verkauf:", "Wolle", "Wolle", "Wolle", 2},
    {false, 2, Ware::Holz, "Holz-Kauf:", "Holz-Verkauf:", "Holz", "Holz", "Holz", 3},
    {false, 3, Ware::Kohle, "Kohle-Kauf:", "Kohle-Verkauf:", "Kohle", "Kohle", "Kohle", 4},
    {false, 4, Ware::Eisen, "Eisen-Kauf:", "Eisen-Verkauf:", "Eisen", "Eisen", "Eisen", 5},
    {false, 5, Ware::Pferde, "Pferde-Kauf:", "Pferde-Verkauf:", "Pferde", "Pferde", "Pferd", 6},
    {false, 6, Ware::Getreide, "Getreide-Kauf:", "Getreide-Verkauf:", "Getreide", "Getreide", "Getreide", 7},
    {false, 7, Ware::Obst, "Obst-Kauf:", "Obst-Verkauf:", "Obst", "Obst", "Obst", 8},
    {false, 8, Ware::Fleisch, "Fleisch-Kauf:", "Fleisch-Verkauf:", "Fleisch", "Fleisch", "Fleisch", 9},
    {false, 9, Ware::Fisch, "Fisch-Kauf:", "Fisch-Verkauf:", "Fisch", "Fisch", "Fisch", 10},
}};

int32_t& Kaufauftrag(Spielzustand& s, const Marktware& w) {
    return w.Fertig ? s.FKauf[w.Index] : s.NKauf[w.Index];
}
int32_t& Verkaufauftrag(Spielzustand& s, const Marktware& w) {
    return w.Fertig ? s.FVerkauf[w.Index] : s.NVerkauf[w.Index];
}
int32_t Marktpreis(const Spielzustand& s, const Marktware& w) {
    return w.Fertig ? s.FPreis[w.Index] : s.NPreis[w.Index];
}

namespace {

// Whole units the money buys at this price, a half to the even one, never below 0; nothing can be
// bought at a price of 0 or less (only a damaged save holds one).
int64_t Bezahlbar(int64_t geld, int64_t preis) {
    if (preis <= 0) return 0;
    return std::max<int64_t>(0, plattform::Runden(static_cast<double>(geld) / static_cast<double>(preis)));
}

} // namespace

Warenmarkt::Warenmarkt(Spielzustand& s, Meldungen& ListLauf, bool rundenabschluss)
    : s_(s), ListLauf_(ListLauf) {
    kaufkraft_ = s.Geld;
    ladephase_ = true;
    if (rundenabschluss) {
        // The bought goods are delivered and the sold ones paid: what stock and money allow now.
        for (const Marktware& w : Marktwaren) {
            int32_t& verkauf = Verkaufauftrag(s, w);
            verkauf = std::clamp<int32_t>(verkauf, 0, std::max<int32_t>(s.Lagerbestand[w.Lager], 0));
            int32_t& kauf = Kaufauftrag(s, w);
            const double quotient = Marktpreis(s, w) > 0 ? double(s.Geld) / Marktpreis(s, w) : 0;
            if (kauf > quotient) kauf = plattform::Auf32(Bezahlbar(s.Geld, Marktpreis(s, w)));
            kauf = std::max(kauf, 0);
        }
    }
    for (size_t i = 0; i < Marktwaren.size(); ++i) {
        const Marktware& w = Marktwaren[i];
        lagerzahl_[i] = int64_t{s.Lagerbestand[w.Lager]} + Verkaufauftrag(s, w);
        kaufkraft_ += int64_t{Marktpreis(s, w)} * std::max(Kaufauftrag(s, w), 0);
    }
    for (size_t i = 0; i < Marktwaren.size(); ++i) {
        if (Kaufauftrag(s, Marktwaren[i]) > 0) Einrichten(i, Marktoption::Kaufen);
        if (Verkaufauftrag(s, Marktwaren[i]) > 0) Einrichten(i, Marktoption::Verkaufen);
    }
    if (rundenabschluss)
        for (size_t i = 0; i < Marktwaren.size(); ++i) {
            regler_[i].Gebucht = 0;
            Bewegen(i, regler_[i].Wert);
        }
    ladephase_ = false;
}

int64_t Warenmarkt::Verwendet() const {
    int64_t summe = 0;
    for (const Marktregler& r : regler_) summe += r.Wert;
    return summe;
}

void Warenmarkt::Einrichten(size_t i, Marktoption option) {
    const Marktware& w = Marktwaren[i];
    Marktregler& r = regler_[i];
    r.Option = option;
    const bool kaufen = option == Marktoption::Kaufen;
    const int32_t preis = Marktpreis(s_, w);
    const int64_t menge = kaufen ? (preis > 0 ? kaufkraft_ / preis : 0) : lagerzahl_[i];
    if (menge < 1) {
        r.Aktiv = false;
        return;
    }
    const int64_t auftrag = std::max(kaufen ? Kaufauftrag(s_, w) : Verkaufauftrag(s_, w), 0);
    // A standing order above a shrunk cargo room widens the slider, so that it shows the order.
    r.Max = std::max({std::min<int64_t>(menge, s_.Handelsschiffskapazität), auftrag, int64_t{0}});
    r.Wert = auftrag;
    r.Gebucht = auftrag;
    r.Aktiv = true;
}

void Warenmarkt::Zurückbuchen(size_t i) {
    const Marktware& w = Marktwaren[i];
    int32_t& kauf = Kaufauftrag(s_, w);
    int32_t& verkauf = Verkaufauftrag(s_, w);
    if (kauf != 0) {
        const int64_t erstattung = int64_t{kauf} * Marktpreis(s_, w);
        Dazu(s_.Geld, erstattung);
        Dazu(s_.SonstigerSaldo, erstattung);
        ListLauf_.Dazu(w.Kauftext, 0);
    }
    if (verkauf != 0) {
        Dazu(s_.Lagerbestand[w.Lager], verkauf);
        ListLauf_.Dazu(w.Verkauftext, 0);
    }
    kauf = 0;
    verkauf = 0;
    regler_[i].Wert = 0;
    regler_[i].Gebucht = 0;
}

void Warenmarkt::OptionWählen(size_t i, Marktoption option) {
    if (regler_.at(i).Option == option || option == Marktoption::Keine) return;
    if (!ladephase_) Zurückbuchen(i);
    Einrichten(i, option);
}

int32_t& Warenmarkt::Auftrag(size_t i) const {
    const Marktware& w = Marktwaren[i];
    return regler_.at(i).Option == Marktoption::Kaufen ? Kaufauftrag(s_, w) : Verkaufauftrag(s_, w);
}

std::array<plattform::Grenze, 2> Warenmarkt::Grenzen(size_t i) const {
    const Marktregler& r = regler_.at(i);
    const Marktware& w = Marktwaren[i];
    // The cargo room may take the order down to 0, giving back what it booked; the money (buying)
    // or the stock now (selling) only hold a raise back.
    return {plattform::Grenze::Raum(s_.Handelsschiffskapazität, Verwendet() - r.Wert),
            r.Option == Marktoption::Kaufen
                ? plattform::Grenze::Eingänge({plattform::Von(s_.Geld, Marktpreis(s_, w))})
                : plattform::Grenze::Eingänge({plattform::Von(s_.Lagerbestand[w.Lager], 1)})};
}

void Warenmarkt::Bewegen(size_t i, int64_t wunsch) {
    Marktregler& r = regler_.at(i);
    if (r.Option == Marktoption::Keine) return;
    const Marktware& w = Marktwaren[i];
    const bool kaufen = r.Option == Marktoption::Kaufen;
    const plattform::Abstufung a =
        Bestellen(Grenzen(i), Auftrag(i), std::clamp<int64_t>(wunsch, 0, r.Max), r.Gebucht,
                  plattform::Untergrenze::Gebucht, kaufen ? w.Kauftext : w.Verkauftext, ListLauf_);
    // The booking took the money; the market's balance goes with it.
    if (kaufen) Dazu(s_.SonstigerSaldo, -a.buchen * Marktpreis(s_, w));
    r.Wert = a.wert;
    r.Gebucht = a.wert;
}

void MarktaufträgeNeuBuchen(Spielzustand& s, Meldungen& ListLauf) {
    [[maybe_unused]] const Warenmarkt markt(s, ListLauf, true);
}

void MarktaufträgeNachLaden(Spielzustand& s) {
    for (const Marktware& w : Marktwaren)
        for (int32_t* auftrag : {&Kaufauftrag(s, w), &Verkaufauftrag(s, w)}) *auftrag = std::max(*auftrag, 0);
}
