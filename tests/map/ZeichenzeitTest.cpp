// The map view must paint well within a frame: a full repaint and a scroll step are timed on a
// large map with many different tiles.

#include "Fensterhilfe.h"

#include "map/Kachelansicht.h"

#include <QElapsedTimer>
#include <cstdio>

TEST_F(Kartenfenstertest, VollesNeuzeichnenUndScrollschrittUnterEinemBild) {
    Spielzustand s = Karte(100, 100);
    const auto werte = AlleFeldwerte();
    for (int x = 1; x <= 100; ++x)
        for (int y = 1; y <= 100; ++y) s.Kartenfelder[x][y] = werte[(x * 37 + y * 101) % werte.size()];
    s.Gitternetz = 1;
    s.ScrollSchritt = 98;
    QElapsedTimer uhr;
    uhr.start();
    Spielen(s);
    const double öffnen = uhr.nsecsElapsed() / 1e6; // decodes every picture the map needs
    // Painted into an image the size of the view, as the screen's backing store is.
    QImage ziel(karte->fraBilder->size(), QImage::Format_ARGB32_Premultiplied);
    uhr.restart();
    karte->fraBilder->render(&ziel);
    const double erstes = uhr.nsecsElapsed() / 1e6;

    constexpr int Läufe = 200;
    uhr.restart();
    for (int i = 0; i < Läufe; ++i) karte->fraBilder->render(&ziel);
    const double voll = uhr.nsecsElapsed() / 1e6 / Läufe;

    uhr.restart();
    for (int i = 0; i < Läufe; ++i) {
        karte->Form_KeyDown(i % 40 < 20 ? 102 : 100, 0);
        karte->fraBilder->render(&ziel);
    }
    const double schritt = uhr.nsecsElapsed() / 1e6 / Läufe;
    std::printf("[ Zeiten   ] opening %.1f ms, first painting %.3f ms, full repaint %.3f ms, scroll step "
                "with repaint %.3f ms\n",
                öffnen, erstes, voll, schritt);
    RecordProperty("Neuzeichnen_ms", std::to_string(voll));
    RecordProperty("Scrollschritt_ms", std::to_string(schritt));
    ASSERT_GT(voll, 0.0);
    EXPECT_LT(erstes, 16.0);
    EXPECT_LT(voll, 16.0);
    EXPECT_LT(schritt, 16.0);
}
