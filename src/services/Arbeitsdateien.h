#pragma once
// The working list files of a running game in the program folder, in the order in which the
// game deletes them. The start-up empties them, the closing window and a cancelled write delete them.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 9> Arbeitsdateien = {
    "handel.lst", "meldung.lst", "überlauf.lst", "überrest.lst", "kurse1.lst",
    "kurse2.lst", "kurse3.lst",  "kurse4.lst",   "kurse5.lst",
};

// Deletes them all from the program folder; a missing or undeletable file is skipped.
void ArbeitsdateienLöschen();
