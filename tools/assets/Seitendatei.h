#pragma once
// The tutorial's page files (data/tutorial, format in its README): reading, checking against what
// every page must hold, and writing the page table that the tutorial is compiled with.

#include "tutorial/Seitentabelle.h"

#include <filesystem>
#include <string>
#include <vector>

namespace seitenbau {

struct Text {
    bool mittig = false;
    tutorial::Kasten kasten{};
    std::string text;
};

struct Seite {
    int nummer = 0;
    std::string titel;
    tutorial::Kasten titelkasten{};
    std::vector<tutorial::Seitenbild> bilder;
    std::vector<Text> texte;
    std::vector<tutorial::Seitenlinie> linien;
};

// Reads one page file; what cannot be read is added to fehler as "Seite n, Zeile k: …".
Seite Lesen(int nummer, const std::string& inhalt, std::vector<std::string>& fehler);

// Checks a page against its row of the table: title, picture ids, counts, alignment, boxes on the
// page, every text in its box in the font as drawn, every line from its label to its picture.
// Sets the title box. Each fault is added to fehler naming page and item.
void Prüfen(Seite& seite, std::vector<std::string>& fehler);

// Reads and checks the 64 files NN.seite of the folder.
std::vector<Seite> OrdnerLesen(const std::filesystem::path& ordner, std::vector<std::string>& fehler);

// The C++ source of the page table.
std::string Tabellenquelle(const std::vector<Seite>& seiten);

// What the table of the pages asks of each one.
struct Soll {
    const char* titel;
    int bilder, texte, linien;
};
const Soll& SollVon(int nummer);
// The picture ids of a page: 101 to 169 in page order.
std::vector<int> BildIds(int nummer);

} // namespace seitenbau
