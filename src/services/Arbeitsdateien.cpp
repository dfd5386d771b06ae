#include "services/Arbeitsdateien.h"

#include "forms/Programmordner.h"

void ArbeitsdateienLöschen() {
    for (std::string_view name : Arbeitsdateien) forms::Löschen(forms::Datei(name));
}
