// Writes the help files of the program folder from the texts in data/hilfe.
//   hilfe_bauen themen <output> <sources...>   topic files into one; a topic "Index" gets the list of all
//   hilfe_bauen text <output> <source>         a plain text file
// Both write CR LF line ends. A topic given twice, a topic without text and a "→ " line naming no
// topic stop the build, so that the player never meets a dead end.

#include "Themenwahl.h"
#include "platform/Hilfedatei.h"
#include "platform/Programmordner.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

int Fehler(const std::string& text) {
    std::cerr << "hilfe_bauen: " << text << "\n";
    return 1;
}

std::string MitCrLf(const std::string& text) {
    std::string aus;
    std::istringstream zeilen(text);
    for (std::string z; std::getline(zeilen, z);) aus += z + "\r\n";
    return aus;
}

bool Schreiben(const std::string& datei, const std::string& inhalt) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << inhalt;
    return static_cast<bool>(aus);
}

// The source's first line that is not blank must open a topic; text before it would be lost.
bool BeginntMitThema(const std::string& quelle) {
    const auto zeilen = plattform::ZeilenLesen(quelle);
    if (!zeilen) return false;
    for (const auto& z : *zeilen) {
        if (z.find_first_not_of(" \t") == std::string::npos) continue;
        return z.front() == '[' && z.back() == ']';
    }
    return true;
}

void IndexAnhängen(std::vector<plattform::Hilfethema>& themen) {
    auto index = std::find_if(themen.begin(), themen.end(), [](auto& t) { return t.Name == "Index"; });
    if (index == themen.end()) return;
    std::vector<std::string> namen;
    for (const auto& t : themen)
        if (t.Name != "Index") namen.push_back(t.Name);
    std::stable_sort(namen.begin(), namen.end(),
                     [](auto& a, auto& b) { return Sortierschlüssel(a) < Sortierschlüssel(b); });
    index->Text += "\n";
    for (const auto& n : namen) index->Text += "\n" + std::string(Verweiszeichen) + n;
}

int ThemenBauen(const std::string& ausgabe, const std::vector<std::string>& quellen) {
    std::vector<plattform::Hilfethema> themen;
    std::set<std::string> namen;
    for (const auto& q : quellen) {
        if (!plattform::Vorhanden(q)) return Fehler(q + " fehlt");
        if (!BeginntMitThema(q)) return Fehler(q + ": Text vor dem ersten [Thema]");
        for (auto& t : plattform::HilfedateiLesen(q)) {
            if (!namen.insert(t.Name).second) return Fehler(q + ": Thema doppelt: " + t.Name);
            if (t.Text.find_first_not_of(" \n") == std::string::npos)
                return Fehler(q + ": Thema ohne Text: " + t.Name);
            t.Text.erase(0, t.Text.find_first_not_of('\n'));
            themen.push_back(std::move(t));
        }
    }
    for (const auto& t : themen)
        for (const auto& ziel : Verweise(t.Text))
            if (!namen.count(ziel))
                return Fehler("[" + t.Name + "] verweist auf ein unbekanntes Thema: " + ziel);
    IndexAnhängen(themen);

    std::string inhalt;
    for (const auto& t : themen) inhalt += "[" + t.Name + "]\r\n" + MitCrLf(t.Text) + "\r\n";
    if (!Schreiben(ausgabe, inhalt)) return Fehler(ausgabe + " kann nicht geschrieben werden");
    return 0;
}

int TextBauen(const std::string& ausgabe, const std::string& quelle) {
    const auto zeilen = plattform::ZeilenLesen(quelle);
    if (!zeilen) return Fehler(quelle + " fehlt");
    std::string inhalt;
    for (const auto& z : *zeilen) inhalt += z + "\r\n";
    if (!Schreiben(ausgabe, inhalt)) return Fehler(ausgabe + " kann nicht geschrieben werden");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() >= 3 && a[0] == "themen") return ThemenBauen(a[1], {a.begin() + 2, a.end()});
    if (a.size() == 3 && a[0] == "text") return TextBauen(a[1], a[2]);
    return Fehler("Aufruf: hilfe_bauen themen <Ausgabe> <Quellen...> | text <Ausgabe> <Quelle>");
}
