#pragma once
// The 64 pages of the tutorial as data: title, pictures, text labels and lines, in twips within
// the page. The build makes the table from the page files in data/tutorial, after checking them.

#include <array>
#include <span>
#include <string_view>

namespace tutorial {

inline constexpr int Seitenzahl = 64;

// A box on the page, in twips from its top-left corner.
struct Kasten {
    int left, top, breite, höhe;
};

// A picture of Tutorial.lumo, shown unscaled with its top-left corner at the box's; the box is the
// size the picture builder makes it.
struct Seitenbild {
    int id;
    Kasten kasten;
};

struct Seitentext {
    bool mittig; // centred, else left-aligned
    Kasten kasten;
    std::string_view text;
};

// A white line from a text label to the spot of the picture it explains.
struct Seitenlinie {
    int x1, y1, x2, y2;
    int pixel; // width
};

struct Seitendaten {
    int nummer;
    std::string_view titel;
    Kasten titelkasten; // its width is the least; a one-line title widens to its text
    std::span<const Seitenbild> bilder;
    std::span<const Seitentext> texte;
    std::span<const Seitenlinie> linien;
};

// Page n is row n - 1.
const std::array<Seitendaten, Seitenzahl>& Seitentabelle();

} // namespace tutorial
