#pragma once
// What the fuzz targets share: the input as text, a scratch file of its own per process, a Qt
// application without a screen, and the stop for a broken oracle.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

inline std::string_view Eingabe(const uint8_t* daten, size_t größe) {
    return {reinterpret_cast<const char*>(daten), größe};
}

// A file in the temporary folder named after the target and the process, written anew each time.
std::filesystem::path Schreiben(std::string_view name, std::string_view inhalt);

// Creates the one QApplication (offscreen) the targets with pictures or windows need.
void QtStarten(int* argc, char*** argv);

// Stops the run with a finding when the condition does not hold.
[[noreturn]] void Verletzt(const char* was);
inline void Prüfen(bool gilt, const char* was) {
    if (!gilt) Verletzt(was);
}
