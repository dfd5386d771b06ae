#include "main/LaufLine.h"

#include "main/Fensterdienste.h"
#include "main/Meldungslog.h"
#include "platform/Zeitweise.h"
#include "savegame/Code.h"
#include "services/Listendateien.h"
#include "services/Meldungen.h"
#include "services/Zeilenschreiber.h"

#include <algorithm>
#include <vector>

namespace {

// More lines than the ticker could ever show: they go straight into the log, the newest first, and
// the overflow is recorded under the player's name.
void Überlauf(Meldungen& ListLauf, plattform::Ausgabedatei& log, Fensterdienste& fenster) {
    fenster.Sanduhr();
    const std::string name = fenster.NamenErfragen();
    fenster.HilfeZeigen("Über 32000 Meldungen in Warteschlange");
    ZeilenAnhängen("sonderer.lst", {code().Codieren("Meldungen: 32000 (" + name + ")", Codierungszahl)});
    ZeilenAnhängen("überlauf.lst", {code().Codieren("Meldungen: 32000", Codierungszahl)});
    std::vector<std::string> zeilen = ListLauf.Alle();
    std::reverse(zeilen.begin(), zeilen.end());
    // While the write-error dialog of another write is open the lines stay queued for a later tick.
    if (ZeilenSchreiben(log, zeilen)) ListLauf.Leeren();
    fenster.Normalzeiger();
}

} // namespace

int32_t Kastenbreite(std::string_view zeile) {
    int32_t zeichen = 0;
    for (unsigned char c : zeile)
        if ((c & 0xC0) != 0x80) ++zeichen; // an umlaut is one character on the screen
    return LaufLine::Schritt * zeichen + 15;
}

std::optional<LaufLineTempo> TempoVon(int wert) {
    switch (wert) {
    case 1:
        return LaufLineTempo{150, "Langsam"};
    case 2:
        return LaufLineTempo{100, "Normal"};
    case 3:
        return LaufLineTempo{50, "Schnell"};
    }
    return std::nullopt;
}

void LaufLine::Füllen(Meldungen& ListLauf, plattform::Ausgabedatei& log) {
    int letzter = 0;
    for (int k = 0; k < Kastenzahl; ++k)
        if (txt[k].Belegt()) letzter = k;
    // The new lines follow on from the run of boxes that already hold lines, in ring order.
    for (int i = 0; i < Kastenzahl; ++i) {
        Tickerkasten& kasten = txt[(letzter + i) % Kastenzahl];
        if (kasten.Belegt()) continue;
        if (ListLauf.Leer()) return;
        // A line is logged as it enters its box, before the player has seen it.
        if (!ZeileSchreiben(log, ListLauf.Zeile(0))) return;
        kasten.Text = ListLauf.Entnehmen();
        kasten.Left = Tickerkasten::Startposition;
        kasten.Width = Kastenbreite(kasten.Text);
    }
}

void LaufLine::Freigeben() {
    for (int k = 0; k < Kastenzahl; ++k) {
        Tickerkasten& kasten = txt[k];
        if (k == 0 && LaufLineStart == 1) {
            if (kasten.Belegt()) {
                kasten.Tag = 1;
                LaufLineStart = 0;
            }
            continue;
        }
        const Tickerkasten& davor = txt[(k + Kastenzahl - 1) % Kastenzahl];
        if (kasten.Belegt() && davor.Left + davor.Width + Lücke <= Fensterbreite) kasten.Tag = 1;
    }
}

void LaufLine::Bewegen() {
    for (Tickerkasten& kasten : txt) {
        if (kasten.Tag == 1) kasten.Left -= Schritt;
        if (kasten.Left + kasten.Width <= 0) {
            kasten.Text.clear();
            kasten.Left = Tickerkasten::Startposition;
            kasten.Tag = 0;
        }
    }
}

bool LaufLine::Tick(Meldungen& ListLauf, Fensterdienste& fenster) {
    if (imTick_) return false;
    plattform::Zeitweise imTick(imTick_, true);

    auto log = ListeÖffnen(Meldungsdatei, plattform::Modus::Append);
    if (!log) return false;
    if (ListLauf.Anzahl() > Höchstzahl) Überlauf(ListLauf, *log, fenster);
    Füllen(ListLauf, *log);
    log->Schließen();

    Freigeben();
    Bewegen();
    float summe = 0;
    bool belegt = false;
    for (const Tickerkasten& kasten : txt) {
        summe += kasten.Left;
        belegt = belegt || kasten.Belegt();
    }
    // Every box at rest at its start and a line waiting: the next tick sets the ticker going again.
    if (summe == Kastenzahl * Tickerkasten::Startposition && belegt) LaufLineStart = 1;

    if (SchaltflächenFärben != 1) return false;
    SchaltflächenFärben = 0;
    return true;
}

void LaufLine::Zurücksetzen() {
    for (Tickerkasten& kasten : txt) {
        kasten.Text.clear();
        kasten.Left = Tickerkasten::Startposition;
        kasten.Tag = 0;
    }
}
