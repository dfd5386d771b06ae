#pragma once
// The application object of the game and its tests: it hands every key to the window before its
// controls (key preview), lets a held Enter, Esc or Space press a button only once, and destroys closed
// windows once no handler runs any more.

#include <QApplication>

class QKeyEvent;

namespace forms {

// Everything the game sets for the whole program before its first window: its look, its fonts,
// German whatever the desktop speaks.
// The picture builder calls it too, so its pictures show the windows as the player sees them.
void AnwendungEinrichten(QApplication& anwendung);

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfänger, QEvent* ereignis) override;

private:
    bool Zustellen(QObject* empfänger, QEvent* ereignis);
    // True for a press the keyboard repeats because the key is held down.
    bool Wiederholt(const QKeyEvent& taste) const;

    // The last key let go, and when.
    struct {
        int taste = 0;
        quint64 zeit = 0;
    } losgelassen_;
};

// German as the program's locale and Qt's German texts, whatever the desktop's language.
void DeutschEinstellen();

} // namespace forms
