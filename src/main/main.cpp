// Tarvo: the game. It takes no command line.

#include "forms/Anwendung.h"
#include "forms/QtHost.h"
#include "main/Abteilungsanschlüsse.h"
#include "shell/Start.h"

int main(int argc, char** argv) {
    forms::Anwendung anwendung(argc, argv);
    forms::QtHost host;
    plattform::HostSetzen(&host);
    AbteilungsfensterAnschließen();
    Main();
    return anwendung.exec();
}
