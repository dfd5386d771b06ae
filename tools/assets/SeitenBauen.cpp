// Checks the tutorial's page files and writes the page table that the tutorial is compiled with.
// A fault stops the build, naming page and item.
//   seiten_bauen <data/tutorial> <Seitentabelle.cpp>

#include "Seitendatei.h"

#include <QGuiApplication>
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: seiten_bauen <Ordner der Seiten> <Seitentabelle.cpp>\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the texts are measured in the font as drawn

    std::vector<std::string> fehler;
    const auto seiten = seitenbau::OrdnerLesen(argv[1], fehler);
    if (!fehler.empty()) {
        for (const auto& f : fehler) std::fprintf(stderr, "seiten_bauen: %s\n", f.c_str());
        return 1;
    }
    const std::string quelle = seitenbau::Tabellenquelle(seiten);
    std::ofstream aus(argv[2], std::ios::binary | std::ios::trunc);
    aus << quelle;
    if (!aus) {
        std::fprintf(stderr, "seiten_bauen: %s kann nicht geschrieben werden\n", argv[2]);
        return 1;
    }
    return 0;
}
