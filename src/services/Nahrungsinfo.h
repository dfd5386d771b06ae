#pragma once
// The line a click on a food's number gives, in the main window and in the department windows.

#include "state/Aufzählungen.h"

#include <string>

struct Spielzustand;

// "Benötigt: 7; Transport: 3; auf Lager: 12".
std::string Nahrungsinfo(const Spielzustand& s, Nahrungsart n);
