#include "savegame/Spielstandleser.h"

#include "platform/Zeilen.h"
#include "savegame/Code.h"
#include "savegame/Spielstandformat.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace {

// Thrown inside the reader only; SpielstandLesen turns it into the refusal.
struct Abgelehnt {
    int64_t Zeile;
    std::string Grund;
};

bool NurZiffern(std::string_view t) {
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// A whole decimal number, optionally negative, that fits T.
template <class T> std::optional<T> GanzeZahl(std::string_view t) {
    const std::string_view ziffern = !t.empty() && t.front() == '-' ? t.substr(1) : t;
    if (ziffern.empty() || !NurZiffern(ziffern)) return std::nullopt;
    T wert{};
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (fehler != std::errc() || ende != t.data() + t.size()) return std::nullopt;
    return wert;
}

class Leser {
public:
    Leser(std::string_view bytes, const Code& code)
        : zeilen_(plattform::ZeilenTeilen(bytes, {.CrAllein = false})), code_(code) {}

    int64_t Zeilennummer() const { return int64_t(nächste_) + 1; }
    // Refuses the line read last.
    [[noreturn]] void Ablehnen(std::string grund) const {
        throw Abgelehnt{int64_t(nächste_), std::move(grund)};
    }

    std::string_view Nächste() {
        if (nächste_ >= zeilen_.size())
            throw Abgelehnt{Zeilennummer(),
                            zeilen_.empty() ? "die Datei ist leer" : "die Datei endet vorzeitig"};
        return zeilen_[nächste_++];
    }

    // ---- The visitor of Spielstandwerte ----
    void Kopf(std::string& kartenname) {
        version_ = Text();
        zusatz_ = version_ == Spielstandformat;
        kartenname = zusatz_ ? Text() : version_;
    }
    void Wert(int32_t& v) { v = Zahl<int32_t>(Text()); }
    void Wert(int16_t& v) { v = Zahl<int16_t>(Text()); }
    // Only the game's own states: the turn end decides by them.
    void Wert(Spielstand& v) {
        const int16_t zahl = Zahl<int16_t>(Text());
        if (zahl < Umfang<Spielstand>::Von || zahl > Umfang<Spielstand>::Bis)
            Ablehnen("den Spielstatus " + std::to_string(zahl) + " gibt es nicht");
        v = static_cast<Spielstand>(zahl);
    }
    void Wert(std::string& v) { v = Text(); }
    bool Zusatzwerte() const { return zusatz_; }
    void Klar(int32_t& v) { v = Zahl<int32_t>(Nächste()); }
    void Karte(Spielzustand& s) { KartenzeileLesen(s); }

    // ---- The list blocks ----
    std::vector<std::string> Block(size_t i);

    const std::string& Version() const { return version_; }

private:
    void KartenzeileLesen(Spielzustand& s);

    std::string Text() {
        const std::string_view zeile = Nächste();
        // A scrambled line is digits only, four per character and three for the salt.
        if (!NurZiffern(zeile) || (!zeile.empty() && (zeile.size() < 7 || zeile.size() % 4 != 3)))
            Ablehnen("die Zeile ist kein verschlüsselter Wert");
        auto text = code_.Entschlüsseln(zeile, Codierungszahl);
        if (!text) Ablehnen("die Zeile lässt sich nicht entschlüsseln");
        return std::move(*text);
    }

    template <class T> T Zahl(std::string_view text) const {
        if (text.empty()) Ablehnen("eine leere Zeile, wo eine Zahl stehen muss");
        if (auto wert = GanzeZahl<T>(text)) return *wert;
        const std::string_view ziffern = text.front() == '-' ? text.substr(1) : text;
        if (!ziffern.empty() && NurZiffern(ziffern))
            Ablehnen("die Zahl passt nicht in " + std::to_string(8 * sizeof(T)) + " Bit");
        Ablehnen("keine ganze Zahl");
    }

    std::vector<std::string_view> zeilen_;
    size_t nächste_ = 0;
    const Code& code_;
    std::string version_;
    bool zusatz_ = false;
};

void Leser::KartenzeileLesen(Spielzustand& s) {
    // Width, height and the fourth number stand in the three lines before the map.
    const int64_t breiteZeile = Zeilennummer() - 3, höheZeile = Zeilennummer() - 2;
    const auto Seite = [](const char* was, int32_t wert, int32_t mindestens) {
        return std::string("die Karten") + was + " " + std::to_string(wert) + " liegt nicht zwischen " +
               std::to_string(mindestens) + " und " + std::to_string(KarteHöchstseite);
    };
    if (s.Kartenbreite < KarteMindestbreite || s.Kartenbreite > KarteHöchstseite)
        throw Abgelehnt{breiteZeile, Seite("breite", s.Kartenbreite, KarteMindestbreite)};
    if (s.Kartenhöhe < KarteMindesthöhe || s.Kartenhöhe > KarteHöchstseite)
        throw Abgelehnt{höheZeile, Seite("höhe", s.Kartenhöhe, KarteMindesthöhe)};
    const int64_t felder = int64_t{s.Kartenbreite} * s.Kartenhöhe;
    if (felder > KarteHöchstfelder)
        throw Abgelehnt{höheZeile,
                        "die Karte hätte mehr als " + std::to_string(KarteHöchstfelder) + " Felder"};

    // The length first: nothing is sized for a map the line cannot hold.
    const std::string_view zeile = Nächste();
    const size_t länge = size_t(Feldzeichen) * size_t(felder);
    if (zeile.size() != länge)
        Ablehnen("die Kartenzeile hat " + std::to_string(zeile.size()) + " statt " + std::to_string(länge) +
                 " Zeichen");
    const int32_t breite = s.Kartenbreite, höhe = s.Kartenhöhe;
    KarteBemessen(s, breite, höhe);
    size_t stelle = 0;
    for (int32_t y = 1; y <= höhe; ++y)
        for (int32_t x = 1; x <= breite; ++x, stelle += Feldzeichen) {
            const std::string_view feld = zeile.substr(stelle, Feldzeichen);
            const auto wert = NurZiffern(feld) ? GanzeZahl<int32_t>(feld) : std::nullopt;
            if (!wert || !IstFeldwert(*wert))
                Ablehnen("das Feld (" + std::to_string(x) + ", " + std::to_string(y) + ") „" +
                         std::string(feld) + "“ ist kein Feldwert");
            s.Kartenfelder[x][y] = *wert;
        }
    if (!Nächste().empty()) Ablehnen("die Zeile nach der Karte ist nicht leer");
}

std::vector<std::string> Leser::Block(size_t i) {
    const std::string_view ende = Blockenden[i];
    std::vector<std::string> zeilen;
    const auto Zeile = [&] {
        if (nächste_ >= zeilen_.size())
            throw Abgelehnt{Zeilennummer(),
                            "die Datei endet vor dem Ende der Liste " + std::string(Arbeitsdateien[i])};
        return zeilen_[nächste_++];
    };
    std::string_view zeile = Zeile();
    if (i == Handelsbuchblock && zeile.empty()) {
        if (Zeile() != ende) Ablehnen("nach dem leeren Handelsbuch fehlt „*“");
        return zeilen;
    }
    // Room for the whole list at once; a list without its end is refused below all the same.
    const auto erste = zeilen_.begin() + std::ptrdiff_t(nächste_ - 1);
    zeilen.reserve(size_t(std::find(erste, zeilen_.end(), ende) - erste));
    for (; zeile != ende; zeile = Zeile()) {
        if (i >= ErsterKursblock && !GanzeZahl<int16_t>(zeile))
            Ablehnen("der Kurs „" + std::string(zeile) + "“ ist keine 16-Bit-Zahl");
        zeilen.emplace_back(zeile);
    }
    return zeilen;
}

// The last 25 prices of a history, the newest last; slots past a short history are 0.
Reihe<int16_t, 1, 25> Kursverlauf(const std::vector<std::string>& kurse) {
    Reihe<int16_t, 1, 25> verlauf;
    const size_t n = kurse.size(), erste = n > 25 ? n - 25 : 0;
    for (size_t i = erste; i < n; ++i) verlauf[int(i - erste) + 1] = *GanzeZahl<int16_t>(kurse[i]);
    return verlauf;
}

} // namespace

Spielstandlesung SpielstandLesen(std::string_view bytes, const Code& code) {
    Spielstandlesung lesung;
    try {
        Leser leser(bytes, code);
        Spielstandinhalt stand;
        Spielstandwerte(stand.Zustand, leser);
        if (!leser.Zusatzwerte()) ÄltereZusatzwerte(stand.Zustand);
        for (size_t i = 0; i < Blockenden.size(); ++i) stand.Listen[i] = leser.Block(i);
        for (int k = 1; k <= 5; ++k)
            stand.Zustand.Kursverlauf[k] = Kursverlauf(stand.Listen[ErsterKursblock + size_t(k) - 1]);
        stand.Version = leser.Version();
        lesung.Stand = std::move(stand);
    } catch (const Abgelehnt& a) {
        lesung.Fehler = {a.Zeile, a.Grund};
    }
    return lesung;
}
