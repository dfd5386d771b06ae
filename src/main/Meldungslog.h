#pragma once
// The message log "meldung.lst": every queued line once, in the order it left the queue, exactly as
// it was queued. The ticker appends the lines it takes, a save the lines still queued; the history
// window reads, empties and prints it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/Meldungen.h"

// The log as the history window reads it.
struct Meldungsverlauf {
    static constexpr int32_t Höchstzahl = 32000; // lines the sorted view takes

    std::string Text;                // the whole log as plain text, lines ended by LF
    std::vector<std::string> Zeilen; // its lines; empty when there are too many
    int32_t Anzahl = 0;              // lines read; Höchstzahl + 1 when there are too many
    bool ZuViele() const { return Anzahl > Höchstzahl; }
};
Meldungsverlauf MeldungsverlaufLesen();

// Empties the log (opened for writing and closed again).
void MeldungslogLeeren();

// The print-out of the history window: two empty lines, the header, the line naming the order and
// the date, an empty line, then the lines of the view.
std::vector<std::string> MeldungsverlaufDrucktext(bool sortiert, const std::vector<std::string>& zeilen,
                                                  std::string_view datum);
