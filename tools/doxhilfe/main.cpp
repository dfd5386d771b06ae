// The help viewer of Tarvo: started by the game with its topic file and a topic.

#include "Hilfefenster.h"
#include "Themenwahl.h"
#include "platform/Programmordner.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i]);
    const auto ordner = plattform::Programmordner();
    const Aufruf aufruf = AufrufAuswerten(argumente, ordner);
    Hilfefenster fenster(aufruf.Datei, aufruf.Thema, plattform::Datei("doxhilfe.dox"));
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    return app.exec();
}
