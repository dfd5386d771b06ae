#include "platform/Hilfe.h"

#include "platform/Hilfedatei.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"

namespace plattform {

void HilfeZeigen(const std::string& thema) {
    const auto ordner = Programmordner();
    // The old command line was "<dir>\doxhilfe.exe <dir>\tarvo.dox, <topic>"; as an argument list
    // it needs no quoting and no shell.
    const std::string programm = (ordner / Hilfeprogramm).string();
    const std::string datei = (ordner / Themendatei).string();
    if (host().ProgrammStarten(programm, {datei + ",", thema})) return;
    auto text = HilfetextSuchen(HilfedateiLesen(Datei(Themendatei)), thema);
    host().HilfeAnzeigen(thema, text.value_or(""));
}

} // namespace plattform
