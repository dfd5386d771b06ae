#include "resources/Lumoformat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A fixed-width id key: "#" and nine digits; nothing for any other text.
std::optional<int32_t> Schlüsselid(std::string_view e) {
    const std::string_view ziffern = e.substr(1, 9);
    if (e.front() != '#' || ziffern.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return static_cast<int32_t>(*Dezimal(ziffern));
}

int64_t Nanosekunden(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

Dateistand StandAus(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size), Nanosekunden(st.st_mtim), Nanosekunden(st.st_ctim)};
}

// n bytes from the 1-based position, or nothing when the file holds fewer there.
std::optional<std::string> Lesen(int fd, int64_t pos, int64_t n) {
    std::string bytes(static_cast<size_t>(n), '\0');
    int64_t gelesen = 0;
    while (gelesen < n) {
        const ssize_t r =
            ::pread(fd, bytes.data() + gelesen, static_cast<size_t>(n - gelesen), pos - 1 + gelesen);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return std::nullopt;
        gelesen += r;
    }
    return bytes;
}

} // namespace

std::optional<std::string> EintragLesen(std::string_view c, int32_t id) {
    Speicherquelle speicher{c};
    return Suchen(speicher, static_cast<int64_t>(c.size()), id);
}

std::optional<std::string> EintragLesen(const std::filesystem::path& container, int32_t id) {
    return Containerdatei(container).EintragLesen(id);
}

std::optional<Dateistand> StandVon(const std::filesystem::path& datei) {
    struct stat st {};
    if (::stat(datei.c_str(), &st) != 0) return std::nullopt;
    return StandAus(st);
}

Containerdatei::Containerdatei(const std::filesystem::path& datei)
    : fd_(::open(datei.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return;
    stand_ = StandAus(st);
    größe_ = static_cast<int64_t>(st.st_size);
    auto quelle = [this](int64_t pos, int64_t n) { return Lesen(fd_, pos, n); };
    const auto verzeichnis = VerzeichnisLesen(quelle, größe_);
    if (!verzeichnis) return;
    verzeichnislesbar_ = true;
    index_.reserve(verzeichnis->size() / Eintragslänge);
    for (size_t k = 0; k < verzeichnis->size(); k += Eintragslänge) {
        const std::string_view e = std::string_view(*verzeichnis).substr(k, Eintragslänge);
        const auto id = Schlüsselid(e);
        if (!id) continue;
        const auto bereich = Eintragsbereich(e, größe_);
        index_.push_back({*id, bereich ? bereich->start : 0, bereich ? bereich->länge : -1});
    }
    // The lookup takes the first entry of an id: a stable sort keeps it ahead of later ones.
    std::stable_sort(index_.begin(), index_.end(),
                     [](const Fundstelle& a, const Fundstelle& b) { return a.id < b.id; });
    index_.erase(std::unique(index_.begin(), index_.end(),
                             [](const Fundstelle& a, const Fundstelle& b) { return a.id == b.id; }),
                 index_.end());
}

Containerdatei::~Containerdatei() {
    if (fd_ >= 0) ::close(fd_);
}

const Containerdatei::Fundstelle* Containerdatei::Finden(int32_t id) const {
    const auto it = std::lower_bound(index_.begin(), index_.end(), id,
                                     [](const Fundstelle& f, int32_t i) { return f.id < i; });
    return it != index_.end() && it->id == id ? &*it : nullptr;
}

std::optional<std::string> Containerdatei::EintragLesen(int32_t id) const {
    const Fundstelle* f = Finden(id);
    if (!f || f->länge < 0) return std::nullopt;
    // A file cut short since it was opened reads as a missing item.
    return Lesen(fd_, f->start, f->länge);
}

std::optional<std::string> VerzeichnisPrüfen(const Containerdatei& datei, const std::vector<int32_t>& ids) {
    if (!datei.Geöffnet()) return "Die Datei kann nicht gelesen werden.";
    if (!datei.VerzeichnisLesbar())
        return "Ihr Verzeichnis am Dateiende ist unlesbar oder länger als die Datei; vermutlich ist die "
               "Datei "
               "unvollständig.";
    std::vector<int32_t> fehlen;
    for (int32_t id : ids) {
        const auto* e = datei.Finden(id);
        if (!e) {
            fehlen.push_back(id);
        } else if (e->länge < 0) {
            return "Der Eintrag von Bild " + std::to_string(id) + " liegt nicht innerhalb der Datei.";
        }
    }
    if (fehlen.size() == 1) return "Bild " + std::to_string(fehlen.front()) + " fehlt.";
    if (!fehlen.empty())
        return "Es fehlen " + std::to_string(fehlen.size()) + " Bilder, darunter Bild " +
               std::to_string(fehlen.front()) + ".";
    return std::nullopt;
}

std::optional<std::string> VerzeichnisPrüfen(const std::filesystem::path& container,
                                             const std::vector<int32_t>& ids) {
    return VerzeichnisPrüfen(Containerdatei(container), ids);
}

std::vector<int32_t> Verzeichnis(std::string_view c) {
    std::vector<int32_t> ids;
    Speicherquelle speicher{c};
    auto verzeichnis = VerzeichnisLesen(speicher, static_cast<int64_t>(c.size()));
    if (!verzeichnis) return ids;
    for (size_t k = 0; k < verzeichnis->size(); k += Eintragslänge) {
        std::string_view e = std::string_view(*verzeichnis).substr(k, Eintragslänge);
        // Only an id the lookup's key can match.
        if (const auto id = Schlüsselid(e)) ids.push_back(*id);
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
