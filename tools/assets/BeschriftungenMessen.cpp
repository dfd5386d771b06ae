// How wide the checked captions are in the game: measured on labels made as the windows make them,
// under the game's own application object. One line each, "<pixels> <caption>", after the style.
//   beschriftungen_messen <file>

#include "Beschriftungsproben.h"

#include "forms/Anwendung.h"
#include "forms/Fensterbau.h"

#include <QStyle>
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: beschriftungen_messen <Datei>\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Anwendung anwendung(argc, argv);
    QWidget fenster;
    std::ofstream aus(argv[1], std::ios::trunc);
    aus << "Stil " << QApplication::style()->name().toStdString() << '\n';
    for (const char* text : Beschriftungsproben)
        aus << Beschriftungsbreite(*forms::Beschriftung(&fenster, QString::fromUtf8(text), 0, 0, 6000, 255))
            << ' ' << text << '\n';
    if (!aus) {
        std::fprintf(stderr, "beschriftungen_messen: %s kann nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
