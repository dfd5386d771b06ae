#pragma once
// The picture container: the items' bytes, then a directory of 30-character entries
// ("#", the id in 9 digits, start and end as 10-character decimal numbers, 1-based, end exclusive),
// then the entry count in 10 characters.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumo {

inline constexpr int Eintragslänge = 30;
inline constexpr int Zählerlänge = 10;

// The item stored under the id, or nothing when the container lacks it or is malformed
// (too short for its directory, numbers that are not decimal, a range outside the file).
std::optional<std::string> EintragLesen(std::string_view container, int32_t id);
std::optional<std::string> EintragLesen(const std::filesystem::path& container, int32_t id);

// All ids of the directory that a lookup can find (the id in nine digits), in directory order;
// empty for a malformed container.
std::vector<int32_t> Verzeichnis(std::string_view container);

// What a file was when it was opened: a container that differs from it has changed on disk.
struct Dateistand {
    uint64_t gerät = 0, knoten = 0;
    int64_t größe = 0, geändert = 0, umbenannt = 0; // times in nanoseconds
    bool operator==(const Dateistand&) const = default;
};
// Nothing when the file is not there.
std::optional<Dateistand> StandVon(const std::filesystem::path& datei);

// An opened container file: its directory is read and indexed once, each item is then one read at
// its position. Reading items is safe from several threads at once.
class Containerdatei {
public:
    explicit Containerdatei(const std::filesystem::path& datei);
    ~Containerdatei();
    Containerdatei(const Containerdatei&) = delete;
    Containerdatei& operator=(const Containerdatei&) = delete;

    // False when the file could not be opened.
    bool Geöffnet() const { return fd_ >= 0; }
    // False when the count is unreadable or the directory longer than the file.
    bool VerzeichnisLesbar() const { return verzeichnislesbar_; }
    // The file as it was opened; nothing when it could not be.
    const std::optional<Dateistand>& Stand() const { return stand_; }
    // How many different ids a lookup can find.
    size_t Anzahl() const { return index_.size(); }

    std::optional<std::string> EintragLesen(int32_t id) const;

    struct Fundstelle {
        int32_t id;
        int64_t start, länge; // länge < 0: the numbers are not decimal or reach past the file
    };
    // The entry a lookup takes for the id (the first in directory order), or none.
    const Fundstelle* Finden(int32_t id) const;

private:
    int fd_ = -1;
    int64_t größe_ = 0;
    bool verzeichnislesbar_ = false;
    std::optional<Dateistand> stand_;
    std::vector<Fundstelle> index_; // sorted by id
};

// Checks that each id is in the directory and its entry lies inside the file, as EintragLesen
// will find it; the items are not read. The reason in German when it fails, nothing when the
// container holds every id.
std::optional<std::string> VerzeichnisPrüfen(const Containerdatei& container,
                                             const std::vector<int32_t>& ids);
// The same for a file opened only for the check.
std::optional<std::string> VerzeichnisPrüfen(const std::filesystem::path& container,
                                             const std::vector<int32_t>& ids);

// Builds a container from (id, bytes) pairs, items in the given order.
std::string ContainerBauen(const std::vector<std::pair<int32_t, std::string>>& einträge);

} // namespace lumo
