#include "trade/Bankwesen.h"

#include "platform/Zahlen.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

namespace {

constexpr int64_t Anleihengrenze = 2000000000;

} // namespace

int Anleiheplatz(int64_t runde) {
    const int64_t ziffer = ((runde % 10) + 10) % 10;
    return static_cast<int>((ziffer + 4) % 5 + 1);
}

Bankzahlen BankzahlenBerechnen(const Spielzustand& s) {
    Bankzahlen b;
    // Each product by itself: three 32-bit amounts at a 32-bit price would already pass 64 bits.
    const auto wert = [&b](int64_t menge, int64_t preis) { b.Bestand = SummeDazu(b.Bestand, menge * preis); };
    b.Bestand = s.Geld;
    for (Fertigware f : Alle<Fertigware>())
        for (int32_t menge : {s.FVerkauf[f], s.Lagerbestand[WareVon(f)], s.FKauf[f]})
            wert(menge, s.FPreis[f]);
    for (Rohware r : Alle<Rohware>())
        for (int32_t menge : {s.NVerkauf[r], s.Lagerbestand[WareVon(r)], s.NKauf[r]})
            wert(menge, s.NPreis[r]);
    for (int32_t a : s.Anleihen) b.Anleihen += a;
    b.Kreditrahmen = b.Bestand - b.Anleihen;
    b.Zurückzahlbar = s.Anleihen[Anleiheplatz(s.Runde)];
    return b;
}

int64_t Betrag(std::string_view text) {
    return plattform::Runden(plattform::Val(text));
}

Bankentscheid AnleiheAufnehmenPrüfen(const Spielzustand& s, int64_t a) {
    if (a <= 0) return {std::nullopt, "0", false};
    const Bankzahlen b = BankzahlenBerechnen(s);
    // The bonds count twice against the credit line, which already holds them. Each check puts
    // the amount alone on one side: a typed amount may stand at INT64_MAX.
    const int64_t frei = b.Kreditrahmen - b.Anleihen;
    if (a > frei) return {"Wert der Anleihe zu hoch", plattform::Text(std::max<int64_t>(0, frei)), false};
    // Neither the slots together nor the money may pass what they can hold.
    if (a > Anleihengrenze - b.Anleihen || a > INT32_MAX - int64_t{s.Geld})
        return {"Zu viele Anleihen", plattform::Text(a), false};
    return {std::nullopt, plattform::Text(a), true};
}

Bankentscheid AnleiheZurückzahlenPrüfen(const Spielzustand& s, int64_t a) {
    if (a <= 0) return {std::nullopt, "0", false};
    const Bankzahlen b = BankzahlenBerechnen(s);
    const bool A = a > b.Anleihen, B = a > b.Zurückzahlbar, C = a > s.Geld;
    const std::string zurückzahlbar = plattform::Text(b.Zurückzahlbar);
    if (A && B && C) return {"Anleihen: 3 Fehler", zurückzahlbar, false};
    if (A && B) return {"Anleihen: 2 Fehler (1)", zurückzahlbar, false};
    if (B && C) return {"Anleihen: 2 Fehler (2)", zurückzahlbar, false};
    if (A && C) return {"Anleihen: 2 Fehler (3)", zurückzahlbar, false};
    if (A) return {"Keine Anleihen in dieser Höhe", zurückzahlbar, false};
    if (B) return {"Nicht zurückzahlbar", zurückzahlbar, false};
    if (C) return {"Nicht genügend Geld (Anleihe)", plattform::Text(s.Geld), false};
    return {std::nullopt, plattform::Text(a), true};
}

void AnleiheAufnehmen(Spielzustand& s, Meldungen& ListLauf, int64_t a) {
    Dazu(s.Anleihen[Anleiheplatz(int64_t{s.Runde} - 1)], a);
    Dazu(s.Geld, a);
    ListLauf.Dazu("Anleihe aufgenommen: " + plattform::Text(a));
}

void AnleiheZurückzahlen(Spielzustand& s, Meldungen& ListLauf, int64_t a) {
    Dazu(s.Anleihen[Anleiheplatz(s.Runde)], -a);
    Dazu(s.Geld, -a);
    ListLauf.Dazu("Anleihe zurückgezahlt: " + plattform::Text(a));
}
