#pragma once
// The general description: ten paragraphs on the aim of the game and a sensible course of play,
// scrolled by the two arrows while held.

#include "tutorial/Rollfenster.h"

#include <array>

class QLabel;

namespace tutorial {

// A paragraph's top and height in the panel, and its text.
struct Absatz {
    int top, höhe;
    const char* text;
};
extern const std::array<Absatz, 10> Absätze;

class frmAllgemein : public Rollfenster {
public:
    explicit frmAllgemein(QWidget* rahmen);

    std::array<QLabel*, 10> Label{}; // Label1 to Label10
};

} // namespace tutorial
