#pragma once
// Why the system refuses a file that the player named, in the player's words, and the check of the
// name's length in bytes that tells it before anything is written. The file dialog counts
// characters, the system bytes: an umlaut is two.

#include <filesystem>
#include <string>

namespace plattform {

// How many bytes a file name in that folder may have; 255 when the folder does not say.
long Namensgrenze(const std::filesystem::path& ordner);

// ENAMETOOLONG when the file's name is longer in bytes than its folder allows or the whole path
// longer than the system's path limit; 0 when both fit.
int Namenslänge(const std::filesystem::path& datei);

// The reason for the system's error number (errno) about that file; "" for 0. A name too long is
// told apart from a path too long.
std::string Dateifehlergrund(const std::filesystem::path& datei, int fehlernummer);

// Whether the system lets the file be written, asked by opening it for writing: 0 or the error
// number (errno). A file that was missing is left created and empty, and `angelegt` says so.
int Schreibprobe(const std::filesystem::path& datei, bool& angelegt);

// A full disk, a full quota or the drive's own write error: freeing space or another try may cure
// it, so the write-error dialog offers to retry. Every other refusal stays however often it is tried.
bool Wiederholbar(int fehlernummer);

} // namespace plattform
