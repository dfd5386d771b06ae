#include "services/Arbeitsdateien.h"

#include "platform/Programmordner.h"

void ArbeitsdateienLöschen() {
    for (std::string_view name : Arbeitsdateien) plattform::Löschen(plattform::Datei(name));
}
