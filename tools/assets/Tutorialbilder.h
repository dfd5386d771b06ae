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
// and the window taken.
struct Aufnahme {
    int id;
    const char* fenster;
    QImage (*aufnehmen)();
};
// Every page picture, 101 to 169, in the order they are taken.
const std::vector<Aufnahme>& Aufnahmen();
