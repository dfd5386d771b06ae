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

// Reads only the directory at the end of the file and checks that each id is there and its entry
// lies inside the file, as EintragLesen will find it; the items are not decoded. The reason in
// German when it fails, nothing when the container holds every id.
std::optional<std::string> VerzeichnisPrüfen(const std::filesystem::path& container,
                                             const std::vector<int32_t>& ids);

// Builds a container from (id, bytes) pairs, items in the given order.
std::string ContainerBauen(const std::vector<std::pair<int32_t, std::string>>& einträge);

} // namespace lumo
