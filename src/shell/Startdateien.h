#pragma once
// The files the program needs before anything else runs, and the working files it empties: at
// start-up all nine, for a new game the four lists and the five share-price files.

#include "platform/Ausgabedatei.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Spielzustand;

// Tested in this order at start-up; the first one missing stops the program.
inline constexpr std::array<std::string_view, 11> Pflichtdateien = {
    "firmen.lst", "doxhilfe.exe", "doxhilfe.dox", "doxhilfe.txt", "tarvo.dox",     "tarvo.lumo",
    "karten.lst", "punkte.lst",   "sonderer.lst", "tutorial.exe", "tutorial.lumo",
};

// The full path of a file of the program folder as the messages name it: the name as spelled
// here when no file matches it.
std::filesystem::path Pfad(std::string_view name);

// The first required file that cannot be opened for reading; nothing when all can.
std::optional<std::filesystem::path> FehlendePflichtdatei();
std::string FehlendeDateiText(const std::filesystem::path& datei);
inline constexpr const char* FehlendeDateiTitel = "Datei nicht gefunden!";

// The pictures the game asks Tarvo.lumo for: every picture of the table and a tile for each field
// value. A container that lacks one would leave blank buttons and placeholder tiles.
std::vector<int32_t> BenötigteBilder();
std::string ContainerFehlerText(const std::filesystem::path& datei, const std::string& grund);
inline constexpr const char* ContainerFehlerTitel = "Datei fehlerhaft!";

// Empties the nine working files in their order. The first one that cannot be written is returned
// and the ones after it are left alone.
std::optional<std::filesystem::path> ArbeitsdateienLeeren();
std::string NichtSchreibbarText(const std::filesystem::path& datei);
inline constexpr const char* NichtSchreibbarTitel = "Datei kann nicht geschrieben werden!";

// Opens a file for writing; when that fails the write-error dialog runs until it works or the
// player ends the program. Nothing only while that dialog is already open.
std::unique_ptr<plattform::Ausgabedatei> AusgabedateiÖffnen(const std::filesystem::path& datei,
                                                            plattform::Modus modus);

// A new game: empties handel.lst, meldung.lst, überlauf.lst and überrest.lst, then writes each
// share-price file kurse1.lst to kurse5.lst anew with the company's first price.
void NeuesSpielDateienSchreiben(const Spielzustand& s);
