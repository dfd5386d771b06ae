#pragma once
// The mini map of the main window: one pixel per field in its kind's overview colour, on a light red
// panel that ends at the window's right edge, with the plate "Karte" below it.

#include <cstdint>
#include <vector>

struct Spielzustand;

// Where the four controls go for a map, in twips of the window's client area.
struct Minikartenlage {
    static constexpr int BildTop = 4440, PanelTop = 4320;
    static constexpr int SchildBreite = 495, SchildHöhe = 255;
    static constexpr int RandPixel = 2; // the picture's sunken border

    int BildLeft = 0, BildBreite = 0, BildHöhe = 0;
    int PanelLeft = 0, PanelBreite = 0, PanelHöhe = 0;
    int SchildLeft = 0, SchildTop = 0;
};

// The picture is sized so that its inner area is exactly one pixel per field; the panel is 300
// twips wider and 600 higher and its right end lies at the window's outer right edge.
Minikartenlage MinikarteLegen(int32_t kartenbreite, int32_t kartenhöhe, int fensterbreiteTwips);

// Row by row, column by column: the overview colour (0x00BBGGRR) of each field's kind; black for a
// value of no kind.
std::vector<int32_t> MinikartenFarben(const Spielzustand& s);
