#include "KartenRezept.h"

#include "state/Feldwert.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

struct Zeichen {
    char c;
    int art;
};

// One character a kind; a ground with a deposit is mostly the upper case of the plain ground.
constexpr Zeichen zeichen[] = {
    {'.', Feldart::Land},
    {'~', Feldart::Wasser},
    {Hafenzeichen, Feldart::Wasser},
    {'h', Feldart::Hügel},
    {'c', Feldart::HügelKohle},
    {'e', Feldart::HügelEisen},
    {'g', Feldart::HügelGold},
    {'m', Feldart::Gebirge},
    {'C', Feldart::GebirgeKohle},
    {'E', Feldart::GebirgeEisen},
    {'G', Feldart::GebirgeGold},
    {'t', Feldart::Tundra},
    {'T', Feldart::TundraÖl},
    {'w', Feldart::Wüste},
    {'W', Feldart::WüsteÖl},
    {'s', Feldart::Sumpf},
    {'S', Feldart::SumpfÖl},
    {'o', Feldart::Stadt},
    {'u', Feldart::Unterholz},
    {'f', Feldart::Wald},
    {'a', Feldart::Getreideanbau},
    {'O', Feldart::Obstanbau},
    {'r', Feldart::OffenesGrasland},
    {'p', Feldart::Pferdezucht},
    {'F', Feldart::FruchtbaresHügelland},
    {'B', Feldart::Baumwollplantage},
    {'@', Feldart::Hauptstadt},
};

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

template <class T> std::optional<T> Zahl(std::string_view s) {
    T wert{};
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (fehler != std::errc() || ende != s.data() + s.size()) return std::nullopt;
    return wert;
}

std::vector<std::string_view> Wörter(std::string_view s) {
    std::vector<std::string_view> w;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t a = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > a) w.push_back(s.substr(a, i - a));
    }
    return w;
}

class Leser {
public:
    Leser(std::string_view text, std::string datei) : datei_(std::move(datei)) {
        size_t a = 0;
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == '\n') {
                std::string_view z = text.substr(a, i - a);
                if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
                if (i < text.size() || !z.empty()) zeilen_.push_back(z);
                a = i + 1;
            }
    }

    Rezeptergebnis Lesen() {
        Kartenrezept r;
        r.Datei = datei_;
        std::set<std::string, std::less<>> gesehen;
        bool breite = false, höhe = false;
        for (nr_ = 0; nr_ < zeilen_.size(); ++nr_) {
            std::string_view z = Getrimmt(zeilen_[nr_]);
            if (z.empty() || z.front() == ';') continue;
            size_t d = z.find(':');
            if (d == std::string_view::npos) return Fehler("\"Schlüssel: Wert\" erwartet");
            std::string_view schlüssel = Getrimmt(z.substr(0, d)), wert = Getrimmt(z.substr(d + 1));
            if (!gesehen.emplace(schlüssel).second)
                return Fehler("\"" + std::string(schlüssel) + "\" steht zweimal da");
            std::string fehler;
            if (schlüssel == "Name")
                r.Name = wert;
            else if (schlüssel == "Art")
                fehler = ArtLesen(wert, r);
            else if (schlüssel == "Breite")
                fehler = ZahlLesen(wert, r.Breite, 1, KarteHöchstseite), breite = true;
            else if (schlüssel == "Höhe")
                fehler = ZahlLesen(wert, r.Höhe, 1, KarteHöchstseite), höhe = true;
            else if (schlüssel == "Zusatzwert")
                fehler = ZahlLesen(wert, r.Zusatzwert, INT32_MIN, INT32_MAX);
            else if (schlüssel == "Saat")
                fehler = SaatLesen(wert, r);
            else if (schlüssel == "Wasser")
                fehler = ZahlLesen(wert, r.Wasser, 0, 90);
            else if (schlüssel == "Relief")
                fehler = ZahlLesen(wert, r.Relief, 0, 100);
            else if (schlüssel == "Feinde")
                fehler = FeindeLesen(wert, r);
            else if (schlüssel == "Form")
                fehler = FormLesen(wert, r);
            else if (schlüssel == "Klima")
                fehler = KlimaLesen(wert, r);
            else if (schlüssel == "Hauptstadt")
                fehler = HauptstadtLesen(wert, r);
            else if (schlüssel == "Gelände")
                r.Gelände = Raster();
            else if (schlüssel == "Besitz")
                r.Besitz = Raster();
            else
                fehler = "unbekannter Schlüssel \"" + std::string(schlüssel) + "\"";
            if (!fehler.empty()) return Fehler(fehler);
        }
        nr_ = zeilen_.size();
        if (r.Name.empty()) return Fehler("kein Name");
        if (r.Gezeichnet()) {
            std::string f = RasterPrüfen(r, breite, höhe);
            if (!f.empty()) return Fehler(f);
        } else {
            if (!r.Besitz.empty()) return Fehler("\"Besitz:\" ohne \"Gelände:\"");
            if (r.Breite < KarteMindestbreite || r.Höhe < KarteMindesthöhe)
                return Fehler("die Karte braucht mindestens 15 x 10 Felder");
            if (r.Feinde.empty()) return Fehler("keine Feinde");
        }
        if (r.Hauptstadt && (r.Hauptstadt->x >= r.Breite || r.Hauptstadt->y >= r.Höhe))
            return Fehler("die Hauptstadt liegt nicht auf der Karte");
        return {std::move(r), {}};
    }

private:
    Rezeptergebnis Fehler(const std::string& grund) const {
        return {std::nullopt, datei_ + ":" + std::to_string(nr_ + 1) + ": " + grund};
    }

    template <class T> static std::string ZahlLesen(std::string_view w, T& ziel, int64_t von, int64_t bis) {
        auto z = Zahl<int64_t>(w);
        if (!z || *z < von || *z > bis)
            return "\"" + std::string(w) + "\" ist keine Zahl von " + std::to_string(von) + " bis " +
                   std::to_string(bis);
        ziel = static_cast<T>(*z);
        return {};
    }

    static std::string SaatLesen(std::string_view w, Kartenrezept& r) {
        auto z = Zahl<uint64_t>(w);
        if (!z) return "die Saat \"" + std::string(w) + "\" ist keine Zahl";
        r.Saat = *z;
        return {};
    }

    static std::string ArtLesen(std::string_view w, Kartenrezept& r) {
        if (w == "Standard")
            r.Art = Kartenart::Standard;
        else if (w == "Selbst")
            r.Art = Kartenart::Selbstgemacht;
        else
            return "Art ist \"Standard\" oder \"Selbst\"";
        return {};
    }

    static std::string FeindeLesen(std::string_view w, Kartenrezept& r) {
        for (auto wort : Wörter(w)) {
            auto f = Zahl<int>(wort);
            if (!f || *f < 1 || *f > 5) return "Feinde sind Zahlen von 1 bis 5";
            if (std::find(r.Feinde.begin(), r.Feinde.end(), *f) != r.Feinde.end())
                return "Feind " + std::to_string(*f) + " steht zweimal da";
            r.Feinde.push_back(*f);
        }
        if (r.Feinde.empty()) return "keine Feinde";
        return {};
    }

    static std::string FormLesen(std::string_view w, Kartenrezept& r) {
        if (w == "Kontinent")
            r.Form = Kartenform::Kontinent;
        else if (w == "Inseln")
            r.Form = Kartenform::Inseln;
        else if (w == "Küste")
            r.Form = Kartenform::Küste;
        else if (w == "Binnenland")
            r.Form = Kartenform::Binnenland;
        else if (w == "Fluss")
            r.Form = Kartenform::Fluss;
        else
            return "Form ist Kontinent, Inseln, Küste, Binnenland oder Fluss";
        return {};
    }

    static std::string KlimaLesen(std::string_view w, Kartenrezept& r) {
        if (w == "gemäßigt")
            r.Klima = Kartenklima::Gemäßigt;
        else if (w == "nordisch")
            r.Klima = Kartenklima::Nordisch;
        else if (w == "trocken")
            r.Klima = Kartenklima::Trocken;
        else if (w == "feucht")
            r.Klima = Kartenklima::Feucht;
        else
            return "Klima ist gemäßigt, nordisch, trocken oder feucht";
        return {};
    }

    static std::string HauptstadtLesen(std::string_view w, Kartenrezept& r) {
        auto teile = Wörter(w);
        std::optional<int> x, y;
        if (teile.size() == 2) x = Zahl<int>(teile[0]), y = Zahl<int>(teile[1]);
        if (!x || !y || *x < 1 || *y < 1) return "Hauptstadt ist \"x y\", von 1 an gezählt";
        r.Hauptstadt = Feldpunkt{*x - 1, *y - 1};
        return {};
    }

    // The grid lines after the key, up to the next empty line.
    std::vector<std::string> Raster() {
        std::vector<std::string> r;
        while (nr_ + 1 < zeilen_.size() && !Getrimmt(zeilen_[nr_ + 1]).empty())
            r.emplace_back(Getrimmt(zeilen_[++nr_]));
        return r;
    }

    static std::string RasterPrüfen(Kartenrezept& r, bool breite, bool höhe) {
        const int h = static_cast<int>(r.Gelände.size()), w = static_cast<int>(r.Gelände[0].size());
        if ((breite && r.Breite != w) || (höhe && r.Höhe != h))
            return "Breite und Höhe passen nicht zum Gelände";
        if (!r.Feinde.empty()) return "die Feinde einer gezeichneten Karte stehen im Besitz";
        if (r.Hauptstadt) return "die Hauptstadt einer gezeichneten Karte ist das Zeichen '@'";
        r.Breite = w;
        r.Höhe = h;
        if (w < KarteMindestbreite || h < KarteMindesthöhe)
            return "die Karte braucht mindestens 15 x 10 Felder";
        if (static_cast<int>(r.Besitz.size()) != h) return "Besitz und Gelände sind verschieden hoch";
        std::set<int> feinde;
        for (int y = 0; y < h; ++y) {
            if (static_cast<int>(r.Gelände[y].size()) != w || static_cast<int>(r.Besitz[y].size()) != w)
                return "Rasterzeile " + std::to_string(y + 1) + " ist nicht " + std::to_string(w) + " breit";
            for (int x = 0; x < w; ++x) {
                if (!ArtVonZeichen(r.Gelände[y][x]))
                    return "unbekanntes Geländezeichen '" + std::string(1, r.Gelände[y][x]) + "' in Zeile " +
                           std::to_string(y + 1);
                char b = r.Besitz[y][x];
                if (b < '0' || b > '5')
                    return "Besitz ist 0 (Spieler) oder 1 bis 5 (Feind), Zeile " + std::to_string(y + 1);
                if (b != '0') feinde.insert(b - '0');
            }
        }
        r.Feinde.assign(feinde.begin(), feinde.end());
        return {};
    }

    std::string datei_;
    std::vector<std::string_view> zeilen_;
    size_t nr_ = 0;
};

} // namespace

int ArtVonZeichen(char c) {
    for (const auto& z : zeichen)
        if (z.c == c) return z.art;
    return 0;
}

Rezeptergebnis RezeptLesen(std::string_view text, const std::string& datei) {
    return Leser(text, datei).Lesen();
}
