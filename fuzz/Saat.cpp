// Seeds for the fuzz targets, made small and valid from the built program folder, so that every
// target starts from what the game really reads.
// Usage: fuzz_saat <program folder> <corpus folder>

#include "platform/Hilfedatei.h"
#include "platform/Zufall.h"
#include "resources/Lumoformat.h"
#include "savegame/Code.h"
#include "savegame/Spielstandschreiber.h"
#include "shell/Kartenkatalog.h"
#include "state/Feldwert.h"
#include "state/Laufzeit.h"
#include "state/Startwerte.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void Ablegen(const fs::path& korpus, const std::string& ziel, const std::string& name,
             const std::string& inhalt) {
    fs::create_directories(korpus / ziel);
    std::ofstream(korpus / ziel / name, std::ios::binary) << inhalt;
}

std::string Bild(const fs::path& container, int32_t id) {
    return lumo::EintragLesen(container, id).value_or(std::string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: fuzz_saat <Programmordner> <Korpusordner>\n");
        return 2;
    }
    const fs::path ordner = argv[1], korpus = argv[2];

    // Small pictures of the game's container, as items and inside a container of their own.
    const fs::path lumo = ordner / "Tarvo.lumo";
    std::vector<std::pair<int32_t, std::string>> klein;
    for (int32_t id : {66, 127, 201, 10201}) klein.push_back({id, Bild(lumo, id)});
    for (const auto& [id, bytes] : klein) Ablegen(korpus, "lumo_bild", std::to_string(id), bytes);
    Ablegen(korpus, "lumo_verzeichnis", "vier", lumo::ContainerBauen(klein));
    Ablegen(korpus, "lumo_verzeichnis", "doppelt",
            lumo::ContainerBauen({{36, "erst"}, {36, "dann"}, {7, ""}}));

    // The two smallest maps of the catalogue, one alone and both together.
    if (auto katalog = KatalogLesen(ordner / "karten.lst")) {
        std::vector<Karte> karten;
        for (const auto& e : katalog->Einträge())
            if (auto p = KartePrüfen(e); p && p.Gelesen->Art != Kartenart::Sonstige)
                karten.push_back(*p.Gelesen);
        std::sort(karten.begin(), karten.end(),
                  [](const Karte& a, const Karte& b) { return a.Felder.size() < b.Felder.size(); });
        if (!karten.empty()) Ablegen(korpus, "kartenkatalog", "eine", EintragText(karten[0]));
        if (karten.size() > 1)
            Ablegen(korpus, "kartenkatalog", "zwei", EintragText(karten[0]) + EintragText(karten[1]));
    }

    // Scrambled lines as punkte.lst holds them, with one the decoder cannot read.
    Code code;
    std::string punkte;
    for (const char* z : {"  9084: Anna", " 12345: Bert (Bonus)", "   512: "})
        punkte += code.Codieren(z, Codierungszahl) + "\r\n";
    Ablegen(korpus, "zeilen", "punkte", punkte + "12345\r\n");

    // A new game on a small map saved at once, in both layouts: the older one has no version line
    // and lacks the eleven values before the colours.
    {
        Spielzustand spiel;
        Laufzeit lauf;
        plattform::Uhrzufall zufall(1);
        NeuesSpielStartwerte(spiel, lauf, zufall);
        KarteBemessen(spiel, 15, 10);
        for (int32_t x = 1; x <= 15; ++x)
            for (int32_t y = 1; y <= 10; ++y)
                spiel.Kartenfelder[x][y] = FeldwertBilden({0, Feldart::Land, 0});
        spiel.Kartenfelder[1][1] = FeldwertBilden({1, Feldart::Wald, 0});
        const std::string neu = SpielstandText(spiel, Arbeitslisten{}, code);
        Ablegen(korpus, "spielstand", "neu", neu);
        std::vector<std::string> zeilen;
        for (size_t von = 0; von < neu.size();) {
            const size_t bis = neu.find("\r\n", von);
            zeilen.push_back(neu.substr(von, bis - von));
            von = bis == std::string::npos ? neu.size() : bis + 2;
        }
        zeilen.erase(zeilen.begin() + 903, zeilen.begin() + 914);
        zeilen.erase(zeilen.begin());
        std::string alt;
        for (const std::string& z : zeilen) alt += z + "\r\n";
        Ablegen(korpus, "spielstand", "alt", alt);
    }

    // The first topics of the game's help, written back as a topic file.
    std::string hilfe;
    const auto themen = plattform::HilfedateiLesen(ordner / "tarvo.dox");
    for (size_t k = 0; k < themen.size() && k < 4; ++k)
        hilfe += "[" + themen[k].Name + "]\r\n" + themen[k].Text + "\r\n";
    for (const char* ziel : {"hilfedatei", "hilfefenster"}) Ablegen(korpus, ziel, "tarvo", hilfe);
    return 0;
}
