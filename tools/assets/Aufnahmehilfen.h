#pragma once
// What the picture takes share: the seeded game, started on one map of the catalogue through the
// menu, the new-game window and the map choice and played on by turn ends; windows opened through
// the registry, their timers stopped and taken as they are drawn; the buildings opened through the
// industry overview and the sliders moved as the player moves them.

#include "forms/Auftragsregler.h"
#include "forms/Register.h"
#include "industry/frmIndustrie.h"

#include <QImage>
#include <QString>
#include <map>
#include <stdexcept>

class QListWidget;
class frmHaupt;

namespace aufnahme {

// The map every picture is taken on: small, with enemies, coast and oil.
inline constexpr const char* Tutorialkarte = "Seenplatte";

// Stops the window's timers and lets it draw.
void Ruhig(QWidget& w);
// The window as it is drawn.
QImage Bild(QWidget& w);
// The width of each checked caption (Beschriftungsproben.h) in the windows taken so far.
const std::map<QString, int>& GemesseneBeschriftungen();

// The window shown through the registry, at rest.
template <class F> F& Offen() {
    F* f = forms::Show<F>();
    if (!f) throw std::runtime_error("ein Fenster ließ sich nicht öffnen");
    Ruhig(*f);
    return *f;
}

// Selects the map of that name in a list of the map choice.
void Wählen(QListWidget* liste, const QString& name);

// The main window of the seeded game; the first call starts the game.
frmHaupt& Hauptfenster();
// The ticker takes a line at every tick; a few ticks put the queued lines in view and in the log.
void Laufen(frmHaupt& h, int ticks);
// Ends n turns, the ticker running a little after each.
void Runden(int n);

frmIndustrie& Industrie();

// A building opened through its button in the overview, as the player does: it is marked visited.
template <class F> F& Gebäudeöffnen(Gebäude g) {
    Industrie().cmdGebäude_Click(g);
    return Offen<F>();
}

// A slider moved by the player: the value, then the window's handler.
template <class H> void Ziehen(forms::Auftragsregler* regler, int wert, H handler) {
    regler->Value(wert);
    handler();
}

template <class F> void Bestellen(F& fenster, int regler, int wert) {
    Ziehen(fenster.Slider[regler], wert, [&] { fenster.Slider_Change(regler); });
}

} // namespace aufnahme
