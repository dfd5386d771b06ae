#include "Fensterbench.h"

#include "Arbeitsordner.h"
#include "forms/Anwendung.h"
#include "map/Kachelvorrat.h"
#include "resources/LumoDLL.h"

#include <QPixmapCache>
#include <cstdio>

void WieNeuGestartet() {
    QPixmapCache::clear();
    kachelvorrat() = Kachelvorrat{};
    lumoDLL().Schließen();
}

int FensterbenchmarksAusführen(int argc, char** argv, const std::function<void()>& vorher) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns at every window shown; only real errors go between the figures.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    forms::Anwendung app(argc, argv);
    const Arbeitsordner ordner;
    if (vorher) vorher();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
