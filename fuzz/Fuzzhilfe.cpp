#include "Fuzzhilfe.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <unistd.h>

namespace {
// Removes the scratch files when the run ends.
struct Aufräumen {
    std::set<std::filesystem::path> dateien;
    ~Aufräumen() {
        std::error_code f;
        for (const auto& d : dateien) std::filesystem::remove(d, f);
    }
};
} // namespace

std::filesystem::path Schreiben(std::string_view name, std::string_view inhalt) {
    static Aufräumen aufräumen;
    const auto datei = std::filesystem::temp_directory_path() /
                       ("tarvo-fuzz-" + std::to_string(getpid()) + "-" + std::string(name));
    aufräumen.dateien.insert(datei);
    std::ofstream(datei, std::ios::binary | std::ios::trunc)
        .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    return datei;
}

void QtStarten(int* argc, char*** argv) {
    static QApplication* app = nullptr;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: libFuzzer ends with exit(), and Qt's own statics may be gone by then.
    app = new QApplication(*argc, *argv);
}

void Verletzt(const char* was) {
    std::fprintf(stderr, "Orakel verletzt: %s\n", was);
    std::abort();
}
