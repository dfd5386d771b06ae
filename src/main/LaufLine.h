#pragma once
// The ticker ("LaufLine") along the bottom of the main window: ten boxes in a ring take the queued
// lines, each line goes into the message log the moment it enters a box, and the released boxes
// scroll from the right edge to the left, one after another with a gap between them. Positions
// are twips, as the window lays them out; the widget only copies them to the screen.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Meldungen;
class Fensterdienste;
namespace plattform {
class Ausgabedatei;
}

struct Tickerkasten {
    static constexpr float Startposition = 15360; // the right edge of the main window
    static constexpr int32_t Designbreite = 135;

    std::string Text; // "" = the box is empty
    float Left = Startposition;
    int32_t Width = Designbreite;
    int16_t Tag = 0; // 1 = running, 0 = waiting

    bool Belegt() const { return !Text.empty(); }
};

class LaufLine {
public:
    static constexpr int Kastenzahl = 10;
    static constexpr int Schritt = 120;         // twips per tick; also the width of one character
    static constexpr int Lücke = 720;           // least gap behind the box in front
    static constexpr int Fensterbreite = 15360; // the main window's outer width
    static constexpr size_t Höchstzahl = 32000; // more queued lines are logged, not shown

    std::array<Tickerkasten, Kastenzahl> txt;
    // 1 = box 0 is released at the next tick in which it holds a line.
    int16_t LaufLineStart = 0;
    // 1 = the next tick gives four buttons of the main window their resting colour.
    int16_t SchaltflächenFärben = 0;

    // One tick of the timer: overflow, fill, release, move, start check. True when the window is to
    // colour its buttons. A tick asked for while one runs (from the event loop of a dialog the tick
    // opened) does nothing; so does a tick while the write-error dialog is open, since no line could
    // be logged.
    bool Tick(Meldungen& ListLauf, Fensterdienste& fenster);

    // Every box empty, back at the right edge and waiting (a loaded game starts the ticker afresh).
    void Zurücksetzen();

private:
    void Füllen(Meldungen& ListLauf, plattform::Ausgabedatei& log);
    void Freigeben();
    void Bewegen();
    bool imTick_ = false;
};

// The speed slider's values: 1 "Langsam" 150 ms, 2 "Normal" 100 ms, 3 "Schnell" 50 ms; nothing for
// any other value.
struct LaufLineTempo {
    int Intervall;
    const char* Wort;
};
std::optional<LaufLineTempo> TempoVon(int wert);

// The width of a box holding the line: one character is 120 twips, plus the border.
int32_t Kastenbreite(std::string_view zeile);
