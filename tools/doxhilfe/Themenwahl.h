#pragma once
// What the help viewer decides before it shows anything: which file and topic it was started
// with, which topic of the file that is, and what it tells the player when there is none.

#include "platform/Hilfedatei.h"

#include <filesystem>
#include <string>
#include <vector>

struct Aufruf {
    std::filesystem::path Datei;
    std::string Thema; // empty: the file's first topic
};

// The game starts the viewer with "<folder>/tarvo.dox," and the topic (the comma is left from the
// old command line "…\tarvo.dox, <topic>"). One argument "<file>, <topic>" is read the old way;
// without arguments the viewer opens the game's topic file of its own folder.
Aufruf AufrufAuswerten(const std::vector<std::string>& argumente, const std::filesystem::path& ordner);

// The topic of that name; failing that, one whose name differs only in case or in blanks at the
// ends. Nothing when the file has no such topic.
const plattform::Hilfethema* ThemaFinden(const std::vector<plattform::Hilfethema>& themen,
                                         const std::string& name);

// The topics whose name or text holds the word, ignoring case; all of them for an empty word.
std::vector<const plattform::Hilfethema*> ThemenSuchen(const std::vector<plattform::Hilfethema>& themen,
                                                       const std::string& wort);

// Lines "→ <topic>" of a text name a related topic; these are the names, in order.
inline constexpr const char* Verweiszeichen = "→ ";
std::vector<std::string> Verweise(const std::string& text);

// The key the topic list is sorted by: case and umlauts folded, so "Übersicht" sorts under U.
std::string Sortierschlüssel(const std::string& name);

// What the viewer says instead of a text.
std::string KeineHilfe(const std::string& thema);
std::string DateiFehlt(const std::filesystem::path& datei);
std::string DateiOhneThemen(const std::filesystem::path& datei);
