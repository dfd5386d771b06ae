#pragma once
// The pictures of Tutorial.lumo: the buttons and arrows (1 to 15), drawn, and the pictures of the
// pages (101 to 169), taken from the game's own windows.

#include "tutorial/Seitentabelle.h"

#include <QImage>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

std::string Png(const QImage& bild);

// 1 to 15 as PNG.
std::vector<std::pair<int32_t, std::string>> Knopfbilder();

// A page picture: the window it shows, and how the game is brought to the state the page explains
// and the window taken. A window that is not part of the game yet has no way to it: its page gets a
// marked stand-in until the window is built.
struct Aufnahme {
    int id;
    const char* fenster;
    QImage (*aufnehmen)();
};
// Every page picture, 101 to 169, in the order they are taken.
const std::vector<Aufnahme>& Aufnahmen();

// The clearly marked picture that stands for a window not built yet, in the page's box.
QImage Platzhalter(int id, const char* fenster, const tutorial::Seitendaten& seite,
                   const tutorial::Kasten& kasten);
