#include "shell/Kartenkatalog.h"

#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "platform/Zeilen.h"
#include "state/Feldwert.h"

#include <stdexcept>

namespace {

bool IstKopf(std::string_view zeile) {
    return !zeile.empty() && zeile[0] == '#';
}

// Length of the UTF-8 character that begins with this byte (1 for a stray byte).
size_t Zeichenlänge(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

Katalogeintrag KopfLesen(std::string_view zeile, int nummer) {
    Katalogeintrag e;
    e.Zeile = nummer;
    size_t nameAb = 1;
    if (zeile.size() > 1) {
        if (zeile[1] == '#') e.Art = Kartenart::Standard;
        if (zeile[1] == '*') e.Art = Kartenart::Selbstgemacht;
        nameAb = 1 + Zeichenlänge(static_cast<unsigned char>(zeile[1]));
    }
    if (nameAb < zeile.size()) e.Name = std::string(zeile.substr(nameAb));
    return e;
}

bool IstLeer(char c) {
    return c == ' ' || c == '\t';
}

// A whole decimal number with optional blanks around it and an optional sign; anything else in the
// line makes it no number.
std::optional<int64_t> GanzeZahl(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IstLeer(text[i])) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    int64_t wert = 0;
    size_t ziffern = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++ziffern)
        if (wert < 1'000'000'000'000LL) wert = wert * 10 + (text[i] - '0');
    while (i < text.size() && IstLeer(text[i])) ++i;
    if (ziffern == 0 || i != text.size()) return std::nullopt;
    return negativ ? -wert : wert;
}

// Five characters: blanks or zeros on the left, then digits.
std::optional<int32_t> Feldzahl(std::string_view fünf) {
    size_t i = 0;
    while (i < fünf.size() && fünf[i] == ' ') ++i;
    if (i == fünf.size()) return std::nullopt;
    int32_t wert = 0;
    for (; i < fünf.size(); ++i) {
        if (fünf[i] < '0' || fünf[i] > '9') return std::nullopt;
        wert = wert * 10 + (fünf[i] - '0');
    }
    return wert;
}

std::string Bezeichnung(const Katalogeintrag& e) {
    return "Karte \"" + e.Name + "\" (Zeile " + std::to_string(e.Zeile) + "): ";
}

Kartenprüfung Fehler(const Katalogeintrag& e, const std::string& grund) {
    return {std::nullopt, Bezeichnung(e) + grund};
}

Kartenprüfung Fehler(const std::string& grund) {
    return {std::nullopt, grund};
}

std::optional<int32_t> Seite(const std::string& text, int32_t mindestens) {
    auto z = GanzeZahl(text);
    if (!z || *z < mindestens || *z > KarteHöchstseite) return std::nullopt;
    return static_cast<int32_t>(*z);
}

} // namespace

bool Kartenmarken::Spielbar() const {
    if (!Hauptstadt) return false;
    for (int e = 1; e <= 5; ++e)
        if (Feind[e]) return true;
    return false;
}

Kartenmarken MarkenVon(const Karte& karte) {
    Kartenmarken m;
    for (int32_t v : karte.Felder) {
        auto f = FeldwertZerlegen(v);
        if (!f) continue;
        if (f->Besitzer != Spieler)
            m.Feind[f->Besitzer] = true;
        else if (f->Art == Feldart::Hauptstadt)
            m.Hauptstadt = true;
    }
    return m;
}

Kartenprüfung KartePrüfen(const Katalogeintrag& e) {
    // A map without a name could be drawn at random but never chosen from the lists.
    if (e.Name.empty()) return Fehler(e, "Die Karte hat keinen Namen.");
    if (e.Folgezeilen < 4)
        return Fehler(e, "Der Eintrag ist unvollständig (" + std::to_string(e.Folgezeilen) +
                             " von 4 Zeilen nach dem Kopf).");
    auto breite = Seite(e.BreiteText, KarteMindestbreite);
    if (!breite)
        return Fehler(e, "Die Breite \"" + e.BreiteText + "\" ist keine ganze Zahl von " +
                             std::to_string(KarteMindestbreite) + " bis " + std::to_string(KarteHöchstseite) +
                             ".");
    auto höhe = Seite(e.HöheText, KarteMindesthöhe);
    if (!höhe)
        return Fehler(e, "Die Höhe \"" + e.HöheText + "\" ist keine ganze Zahl von " +
                             std::to_string(KarteMindesthöhe) + " bis " + std::to_string(KarteHöchstseite) +
                             ".");
    const int64_t felder = int64_t{*breite} * *höhe;
    if (felder > KarteHöchstfelder)
        return Fehler(e, "Die Karte ist mit " + std::to_string(felder) + " Feldern zu groß.");
    if (static_cast<int64_t>(e.Felder.size()) < felder * 5)
        return Fehler(e, "Die Feldzeile ist zu kurz (" + std::to_string(e.Felder.size()) + " statt " +
                             std::to_string(felder * 5) + " Zeichen).");

    Karte k;
    k.Name = e.Name;
    k.Art = e.Art;
    k.Breite = *breite;
    k.Höhe = *höhe;
    // Nothing uses the fourth number; a stray fraction in it should not cost the player the map.
    k.Zusatzwert = plattform::Auf32(plattform::Runden(plattform::Val(e.ZusatzText)));
    k.Felder.reserve(static_cast<size_t>(felder));
    std::string_view zeile = e.Felder;
    for (int64_t i = 0; i < felder; ++i) {
        std::string_view fünf = zeile.substr(static_cast<size_t>(i) * 5, 5);
        auto v = Feldzahl(fünf);
        if (!v || !IstFeldwert(*v))
            return Fehler(e, "Das Feld (" + std::to_string(i % k.Breite + 1) + ", " +
                                 std::to_string(i / k.Breite + 1) + ") \"" + std::string(fünf) +
                                 "\" ist kein gültiger Feldwert.");
        k.Felder.push_back(*v);
    }
    return {std::move(k), {}};
}

const Katalogeintrag* Kartenkatalog::NachName(std::string_view name) const {
    for (const auto& e : einträge_)
        if (e.Name == name) return &e;
    return nullptr;
}

const Katalogeintrag* Kartenkatalog::NachNummer(int n) const {
    if (n < 1 || n > KartenZählen()) return nullptr;
    return &einträge_[static_cast<size_t>(n - 1)];
}

std::optional<Kartenkatalog::Größentext> Kartenkatalog::Größe(std::string_view name) const {
    const Katalogeintrag* e = NachName(name);
    if (!e || e->Folgezeilen < 2) return std::nullopt;
    return Größentext{e->BreiteText, e->HöheText};
}

Kartenprüfung Kartenkatalog::KarteNachName(std::string_view name) const {
    const Katalogeintrag* e = NachName(name);
    if (!e) return Fehler("Keine Karte \"" + std::string(name) + "\" im Katalog.");
    return KartePrüfen(*e);
}

Kartenprüfung Kartenkatalog::KarteNachNummer(int n) const {
    const Katalogeintrag* e = NachNummer(n);
    if (!e) return Fehler("Keine Karte Nummer " + std::to_string(n) + " im Katalog.");
    return KartePrüfen(*e);
}

Kartenkatalog Kartenkatalog::AusText(std::string_view text) {
    Kartenkatalog k;
    // A leading byte-order mark is dropped, so that an edited file whose first header hides behind
    // one is still read.
    const auto zeilen = plattform::ZeilenTeilen(text, {.OhneBom = true});
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (!IstKopf(zeilen[i])) continue;
        Katalogeintrag e = KopfLesen(zeilen[i], static_cast<int>(i + 1));
        std::string* folge[] = {&e.BreiteText, &e.HöheText, &e.ZusatzText, &e.Felder};
        // An entry ends early at the next header: that header is an entry of its own.
        while (e.Folgezeilen < 4 && i + 1 + e.Folgezeilen < zeilen.size() &&
               !IstKopf(zeilen[i + 1 + e.Folgezeilen])) {
            *folge[e.Folgezeilen] = std::string(zeilen[i + 1 + e.Folgezeilen]);
            ++e.Folgezeilen;
        }
        k.einträge_.push_back(std::move(e));
    }
    return k;
}

std::optional<Kartenkatalog> KatalogLesen(const std::filesystem::path& datei) {
    auto inhalt = plattform::DateiLesen(datei);
    if (!inhalt) return std::nullopt;
    return Kartenkatalog::AusText(*inhalt);
}

std::optional<Kartenkatalog> KatalogLesen() {
    return KatalogLesen(plattform::Datei(Katalogdateiname));
}

std::string EintragText(const Karte& k) {
    if (k.Art == Kartenart::Sonstige) throw std::invalid_argument("Kein Kopf für diese Kartenart");
    if (k.Name.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("Zeilenende im Kartennamen");
    std::string t = (k.Art == Kartenart::Standard ? "##" : "#*") + k.Name + "\r\n";
    t += std::to_string(k.Breite) + "\r\n" + std::to_string(k.Höhe) + "\r\n";
    t += std::to_string(k.Zusatzwert) + "\r\n";
    t.reserve(t.size() + k.Felder.size() * 5 + 2);
    for (int32_t v : k.Felder) t += plattform::MitNullen(v, 5);
    t += "\r\n";
    return t;
}
