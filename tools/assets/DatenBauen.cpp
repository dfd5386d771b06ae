// daten_bauen: writes the map catalogue and the lists of the program folder.
//
//   daten_bauen --daten <data> --ziel <ordner>   karten.lst from data/karten/*.karte, firmen.lst
//                                                from data/firmen.txt
//   daten_bauen --listen <ordner>                punkte.lst and sonderer.lst, empty, unless they
//                                                are there: the game only ever appends to them
//   daten_bauen --bild <rezept.karte> <bild.ppm> a picture of one map, to judge it by eye

#include "DatenListen.h"
#include "KartenBauen.h"
#include "KartenBild.h"
#include "platform/Programmordner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Written beside the target and renamed over it, so that a failed run leaves no half file.
void Schreiben(const fs::path& ziel, const std::string& inhalt) {
    fs::path neu = ziel;
    neu += ".neu";
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus << inhalt;
        if (!aus.flush()) throw std::runtime_error(neu.string() + ": nicht zu schreiben");
    }
    fs::rename(neu, ziel);
}

std::string Lesen(const fs::path& datei) {
    auto text = plattform::DateiLesen(datei);
    if (!text) throw std::runtime_error(datei.string() + ": nicht lesbar");
    return *text;
}

void DatenBauen(const fs::path& daten, const fs::path& ziel) {
    Schreiben(ziel / "karten.lst", KatalogBauen(RezepteLesen(daten / "karten")));
    Schreiben(ziel / "firmen.lst", FirmenlisteBauen(Lesen(daten / "firmen.txt"), "firmen.txt"));
}

void ListenAnlegen(const fs::path& ziel) {
    for (const char* name : {"punkte.lst", "sonderer.lst"})
        if (!plattform::Vorhanden(plattform::InOrdner(ziel, name))) Schreiben(ziel / name, "");
}

void BildMalen(const fs::path& rezeptdatei, const fs::path& bild) {
    auto r = RezeptLesen(Lesen(rezeptdatei), rezeptdatei.filename().string());
    if (!r.Rezept) throw std::runtime_error(r.Fehler);
    Schreiben(bild, KartenbildPPM(KarteBauen(*r.Rezept)));
}

int Gebrauch() {
    std::cerr << "Gebrauch: daten_bauen --daten <data> --ziel <ordner>\n"
                 "          daten_bauen --listen <ordner>\n"
                 "          daten_bauen --bild <rezept.karte> <bild.ppm>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (a.size() == 4 && a[0] == "--daten" && a[2] == "--ziel")
            DatenBauen(a[1], a[3]);
        else if (a.size() == 2 && a[0] == "--listen")
            ListenAnlegen(a[1]);
        else if (a.size() == 3 && a[0] == "--bild")
            BildMalen(a[1], a[2]);
        else
            return Gebrauch();
    } catch (const std::exception& f) {
        std::cerr << "daten_bauen: " << f.what() << "\n";
        return 1;
    }
    return 0;
}
