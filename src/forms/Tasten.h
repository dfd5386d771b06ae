#pragma once
// Key codes and the shift mask of the old runtime, which the windows' key handlers test.

class QKeyEvent;
class QWidget;

namespace forms {

inline constexpr int vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyEscape = 27, vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45, vbKeyDelete = 46;
inline constexpr int vbKey0 = 48, vbKeyA = 65;
inline constexpr int vbKeyNumpad0 = 96; // to 105 for keypad 9
inline constexpr int vbKeyF1 = 112;     // to 123 for F12

inline constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;

struct Taste {
    int KeyCode = 0; // 0: a key the old runtime had no code for
    int Shift = 0;
};

// The keypad keys give 96 to 105 with NumLock on and off alike.
Taste Tastencode(const QKeyEvent& e);

// While a window's key handler runs: true for a key the keyboard repeats because it is held down, so
// that a handler can act on every real press and skip the repeats.
bool& TasteWiederholt();

// A text box of several lines that the player can type in: it keeps its Enter for the new line.
bool NimmtZeilenumbruch(const QWidget* w);

} // namespace forms
