// The tutorial of Tarvo: a program of its own, sharing only the picture-container reader.

#include "tutorial/Tutorialhost.h"
#include "tutorial/frmHaupt.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tutorial::Tutorialhost host;
    plattform::HostSetzen(&host);
    auto fenster = tutorial::Main();
    if (!fenster) return 1;
    return app.exec();
}
