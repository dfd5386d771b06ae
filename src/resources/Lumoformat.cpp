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

// The directory text, or nothing when the count does not fit the file.
std::optional<std::string_view> VerzeichnisText(std::string_view c, int64_t& anzahl) {
    if (c.size() < static_cast<size_t>(Zählerlänge)) return std::nullopt;
    auto n = Dezimal(c.substr(c.size() - Zählerlänge));
    if (!n) return std::nullopt;
    const int64_t länge = *n * Eintragslänge + Zählerlänge;
    if (länge > static_cast<int64_t>(c.size())) return std::nullopt;
    anzahl = *n;
    return c.substr(c.size() - länge, länge - Zählerlänge);
}

std::string Schlüssel(int32_t id) {
    char s[16];
    std::snprintf(s, sizeof s, "#%09d", id);
    return s;
}

// The lookup over any byte source: length() and read(1-based position, count).
template <class Quelle> std::optional<std::string> Suchen(Quelle& q, int64_t größe, int32_t id) {
    if (id < 0 || id > 999999999 || größe < Zählerlänge) return std::nullopt;
    auto zähler = q(größe - Zählerlänge + 1, Zählerlänge);
    if (!zähler) return std::nullopt;
    auto n = Dezimal(*zähler);
    if (!n || *n * Eintragslänge + Zählerlänge > größe) return std::nullopt;
    auto verzeichnis = q(größe - *n * Eintragslänge - Zählerlänge + 1, *n * Eintragslänge);
    if (!verzeichnis) return std::nullopt;
    const std::string key = Schlüssel(id);
    for (int64_t k = 0; k < *n; ++k) {
        std::string_view e = std::string_view(*verzeichnis).substr(k * Eintragslänge, Eintragslänge);
        if (e.substr(0, 10) != key) continue;
        auto start = Dezimal(e.substr(10, 10));
        auto ende = Dezimal(e.substr(20, 10));
        if (!start || !ende || *start < 1 || *ende < *start || *ende - 1 > größe) return std::nullopt;
        return q(*start, *ende - *start);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> EintragLesen(std::string_view c, int32_t id) {
    auto lesen = [&](int64_t pos, int64_t n) -> std::optional<std::string> {
        return std::string(c.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(n)));
    };
    return Suchen(lesen, static_cast<int64_t>(c.size()), id);
}

// Reads only the count, the directory and the item, not the whole container.
std::optional<std::string> EintragLesen(const std::filesystem::path& container, int32_t id) {
    std::ifstream ein(container, std::ios::binary | std::ios::ate);
    if (!ein) return std::nullopt;
    const int64_t größe = static_cast<int64_t>(ein.tellg());
    auto lesen = [&](int64_t pos, int64_t n) -> std::optional<std::string> {
        std::string bytes(static_cast<size_t>(n), '\0');
        ein.seekg(pos - 1);
        if (!ein.read(bytes.data(), n)) return std::nullopt;
        return bytes;
    };
    return Suchen(lesen, größe, id);
}

std::vector<int32_t> Verzeichnis(std::string_view c) {
    std::vector<int32_t> ids;
    int64_t anzahl = 0;
    auto verzeichnis = VerzeichnisText(c, anzahl);
    if (!verzeichnis) return ids;
    for (int64_t k = 0; k < anzahl; ++k) {
        std::string_view e = verzeichnis->substr(k * Eintragslänge, Eintragslänge);
        auto id = e.front() == '#' ? Dezimal(e.substr(1, 9)) : std::nullopt;
        if (id) ids.push_back(static_cast<int32_t>(*id));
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
