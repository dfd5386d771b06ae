#pragma once
// Print-outs: on the system printer through the host, or, where a desktop has no printer, into a
// PDF file that the player names, laid out the same way.

#include "platform/Host.h"

#include <string>

class QPrinter;

namespace forms {

// Prints the print-out; with no printer installed it offers to save it as a PDF file instead.
// True when it was printed or written.
bool Ausdrucken(const plattform::Druckauftrag& auftrag);

// Lays the print-out on the device's pages: its font, the origin shifted by the margin, a new page
// when one is full. False when the device cannot be painted on.
bool Seitensatz(QPrinter& drucker, const plattform::Druckauftrag& auftrag);

// Writes the print-out as a PDF file, page for page as the printer would print it.
bool PdfSchreiben(const plattform::Druckauftrag& auftrag, const std::string& datei);

inline constexpr const char* KeinDruckerFrage =
    "Es ist kein Drucker eingerichtet. Soll die Ausgabe stattdessen als PDF-Datei gespeichert werden?";

} // namespace forms
