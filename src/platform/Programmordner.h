#pragma once
// The program folder and the files in it. Names are matched without regard to case, since the
// game names its files in several spellings ("Tarvo.lumo", "tarvo.lumo").

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {

std::filesystem::path Programmordner();
void ProgrammordnerSetzen(const std::filesystem::path& ordner);

// True when two file names are the same but for letter case (ASCII and the German umlauts).
bool GleicherName(std::string_view a, std::string_view b);

// The file of that name in the folder, matched without regard to case; the name as given when
// no file matches, so that a new file is created in the spelling the game uses.
std::filesystem::path InOrdner(const std::filesystem::path& ordner, std::string_view name);
inline std::filesystem::path Datei(std::string_view name) {
    return InOrdner(Programmordner(), name);
}

bool Vorhanden(const std::filesystem::path& datei);
// Deletes a file; a missing or undeletable file is skipped.
void Löschen(const std::filesystem::path& datei);
// The file's length in bytes, 0 when it is missing.
uintmax_t Länge(const std::filesystem::path& datei);

// All lines of a text file without their line ends (CR LF, LF or CR); nothing when DateiLesen gives
// nothing.
std::optional<std::vector<std::string>> ZeilenLesen(const std::filesystem::path& datei);
// The whole file as bytes; nothing when it cannot be read or is no regular file (a folder, a pipe,
// a device), and no read waits.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei);

} // namespace plattform
