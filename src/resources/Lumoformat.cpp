#include "resources/Lumoformat.h"

#include <cstdio>
#include <fstream>

namespace lumo {

namespace {

// A decimal number in a fixed field: blanks, then digits, then blanks; anything else fails.
std::optional<int64_t> Dezimal(std::string_view feld) {
    size_t i = 0;
    while (i < feld.size() && feld[i] == ' ') ++i;
    int64_t wert = 0;
    size_t ziffern = 0;
    for (; i < feld.size() && feld[i] >= '0' && feld[i] <= '9'; ++i, ++ziffern) {
        wert = wert * 10 + (feld[i] - '0');
        if (wert > (int64_t{1} << 40)) return std::nullopt;
    }
    while (i < feld.size() && feld[i] == ' ') ++i;
    if (ziffern == 0 || i != feld.size()) return std::nullopt;
    return wert;
}

std::string Schlüssel(int32_t id) {
    char s[16];
    std::snprintf(s, sizeof s, "#%09d", id);
    return s;
}

struct Bereich {
    int64_t start, länge;
};

// An entry's item, when its numbers are decimal and it lies inside the file.
std::optional<Bereich> Eintragsbereich(std::string_view e, int64_t größe) {
    auto start = Dezimal(e.substr(10, 10));
    auto ende = Dezimal(e.substr(20, 10));
    if (!start || !ende || *start < 1 || *ende < *start || *ende - 1 > größe) return std::nullopt;
    return Bereich{*start, *ende - *start};
}

// The count and the directory text over any byte source (read: 1-based position, count), or
// nothing when the count is unreadable or the directory longer than the file.
template <class Quelle> std::optional<std::string> VerzeichnisLesen(Quelle& q, int64_t größe) {
    if (größe < Zählerlänge) return std::nullopt;
    auto zähler = q(größe - Zählerlänge + 1, Zählerlänge);
    if (!zähler) return std::nullopt;
    auto n = Dezimal(*zähler);
    if (!n || *n * Eintragslänge + Zählerlänge > größe) return std::nullopt;
    return q(größe - *n * Eintragslänge - Zählerlänge + 1, *n * Eintragslänge);
}

// The first entry with the id's key, as the lookup takes it.
std::optional<std::string_view> EintragSuchen(std::string_view verzeichnis, int32_t id) {
    const std::string key = Schlüssel(id);
    for (size_t k = 0; k + Eintragslänge <= verzeichnis.size(); k += Eintragslänge) {
        std::string_view e = verzeichnis.substr(k, Eintragslänge);
        if (e.substr(0, 10) == key) return e;
    }
    return std::nullopt;
}

template <class Quelle> std::optional<std::string> Suchen(Quelle& q, int64_t größe, int32_t id) {
    if (id < 0 || id > 999999999) return std::nullopt;
    auto verzeichnis = VerzeichnisLesen(q, größe);
    if (!verzeichnis) return std::nullopt;
    auto e = EintragSuchen(*verzeichnis, id);
    if (!e) return std::nullopt;
    auto bereich = Eintragsbereich(*e, größe);
    if (!bereich) return std::nullopt;
    return q(bereich->start, bereich->länge);
}

// Reads parts of a container in memory by 1-based position.
struct Speicherquelle {
    std::string_view c;
    std::optional<std::string> operator()(int64_t pos, int64_t n) const {
        return std::string(c.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(n)));
    }
};

// Reads parts of a file by 1-based position.
struct Dateiquelle {
    std::ifstream ein;
    int64_t größe = 0;
    explicit Dateiquelle(const std::filesystem::path& datei) : ein(datei, std::ios::binary | std::ios::ate) {
        if (ein) größe = static_cast<int64_t>(ein.tellg());
    }
    std::optional<std::string> operator()(int64_t pos, int64_t n) {
        std::string bytes(static_cast<size_t>(n), '\0');
        ein.seekg(pos - 1);
        if (!ein.read(bytes.data(), n)) return std::nullopt;
        return bytes;
    }
};

} // namespace

std::optional<std::string> EintragLesen(std::string_view c, int32_t id) {
    Speicherquelle speicher{c};
    return Suchen(speicher, static_cast<int64_t>(c.size()), id);
}

// Reads only the count, the directory and the item, not the whole container.
std::optional<std::string> EintragLesen(const std::filesystem::path& container, int32_t id) {
    Dateiquelle datei(container);
    if (!datei.ein) return std::nullopt;
    return Suchen(datei, datei.größe, id);
}

std::optional<std::string> VerzeichnisPrüfen(const std::filesystem::path& container,
                                             const std::vector<int32_t>& ids) {
    Dateiquelle datei(container);
    if (!datei.ein) return "Die Datei kann nicht gelesen werden.";
    auto verzeichnis = VerzeichnisLesen(datei, datei.größe);
    if (!verzeichnis)
        return "Ihr Verzeichnis am Dateiende ist unlesbar oder länger als die Datei; vermutlich ist die "
               "Datei "
               "unvollständig.";
    std::vector<int32_t> fehlen;
    for (int32_t id : ids) {
        auto e = EintragSuchen(*verzeichnis, id);
        if (!e) {
            fehlen.push_back(id);
        } else if (!Eintragsbereich(*e, datei.größe)) {
            return "Der Eintrag von Bild " + std::to_string(id) + " liegt nicht innerhalb der Datei.";
        }
    }
    if (fehlen.size() == 1) return "Bild " + std::to_string(fehlen.front()) + " fehlt.";
    if (!fehlen.empty())
        return "Es fehlen " + std::to_string(fehlen.size()) + " Bilder, darunter Bild " +
               std::to_string(fehlen.front()) + ".";
    return std::nullopt;
}

std::vector<int32_t> Verzeichnis(std::string_view c) {
    std::vector<int32_t> ids;
    Speicherquelle speicher{c};
    auto verzeichnis = VerzeichnisLesen(speicher, static_cast<int64_t>(c.size()));
    if (!verzeichnis) return ids;
    for (size_t k = 0; k < verzeichnis->size(); k += Eintragslänge) {
        std::string_view e = std::string_view(*verzeichnis).substr(k, Eintragslänge);
        // Only an id the lookup's key can match: "#" and nine digits.
        const std::string_view ziffern = e.substr(1, 9);
        if (e.front() != '#' || ziffern.find_first_not_of("0123456789") != std::string_view::npos) continue;
        ids.push_back(static_cast<int32_t>(*Dezimal(ziffern)));
    }
    return ids;
}

std::string ContainerBauen(const std::vector<std::pair<int32_t, std::string>>& einträge) {
    std::string daten, verzeichnis;
    for (const auto& [id, bytes] : einträge) {
        const size_t start = daten.size() + 1;
        daten += bytes;
        char e[Eintragslänge + 1];
        std::snprintf(e, sizeof e, "#%09d%010zu%010zu", id, start, daten.size() + 1);
        verzeichnis += e;
    }
    char n[Zählerlänge + 1];
    std::snprintf(n, sizeof n, "%10zu", einträge.size());
    return daten + verzeichnis + n;
}

} // namespace lumo
