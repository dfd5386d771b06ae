#include "Testumgebung.h"
#include "resources/Bildtabelle.h"
#include "resources/LumoDLL.h"
#include "resources/Lumoformat.h"
#include "shell/Startdateien.h"
#include "state/Bezeichnungen.h"
#include "state/Feldwert.h"

#include <QProcess>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string Container() {
    return (GebauterProgrammordner() / "Tarvo.lumo").string();
}

QImage Bild(int32_t id) {
    return lumoDLL().LumoImage(Container(), id);
}

std::string Bytes(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

bool IstWasser(QColor c) {
    return c.blue() > c.red() + 50 && c.blue() > c.green() + 20;
}

// How water lies along one edge of a tile, read from the start (top or left end):
// 'W' all water, 'L' no water, 'A' water on the first 20 px, 'E' water on the last 20 px.
char Wasserlage(const QImage& kachel, Kante kante) {
    std::vector<bool> wasser;
    for (int i = 0; i < 64; ++i) {
        const QPoint p = kante == Kante::Oben    ? QPoint(i, 0)
                         : kante == Kante::Unten ? QPoint(i, 63)
                         : kante == Kante::Links ? QPoint(0, i)
                                                 : QPoint(63, i);
        wasser.push_back(IstWasser(kachel.pixelColor(p)));
    }
    const auto anzahl = std::count(wasser.begin(), wasser.end(), true);
    if (anzahl >= 52) return 'W'; // a harbour's pier crosses its water edge
    if (anzahl == 0) return 'L';
    const auto vorn = std::count(wasser.begin(), wasser.begin() + 24, true);
    const auto hinten = std::count(wasser.end() - 24, wasser.end(), true);
    if (anzahl == vorn && anzahl >= 14) return 'A';
    if (anzahl == hinten && anzahl >= 14) return 'E';
    return '?';
}

} // namespace

TEST(Bildcontainer, HältJedesBildDerTabelleInSeinerGröße) {
    for (const auto& e : Bildtabelle) {
        const QImage bild = Bild(e.id);
        ASSERT_FALSE(bild.isNull()) << e.id << " " << e.beschreibung;
        EXPECT_EQ(bild.size(), QSize(e.breite, e.höhe)) << e.id;
    }
}

// Every window shows a good by the one picture the table drew for it.
TEST(Bildcontainer, JedeWareHatIhrBild) {
    for (Ware w : Alle<Ware>()) {
        const int id = Warenbild(w);
        if (id == 0) continue;
        const auto e = std::find_if(std::begin(Bildtabelle), std::end(Bildtabelle),
                                    [id](const Bildeintrag& b) { return b.id == id; });
        ASSERT_NE(e, std::end(Bildtabelle)) << id;
        const std::string name = w == Ware::Waggons ? "Waggons" : e->beschreibung;
        EXPECT_EQ(name, Warenname(w)) << id;
    }
}

TEST(Bildcontainer, HältEineKachelFürJedenFeldwertUndSonstNichts) {
    for (int32_t w : AlleFeldwerte()) {
        const QImage kachel = Bild(w);
        ASSERT_FALSE(kachel.isNull()) << w;
        EXPECT_EQ(kachel.size(), QSize(64, 64)) << w;
    }
    std::vector<int32_t> erwartet = BenötigteBilder();
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(lumo::Verzeichnis(Bytes(Container())), erwartet);
    EXPECT_EQ(lumo::VerzeichnisPrüfen(Container(), BenötigteBilder()), std::nullopt)
        << "the start-up accepts it";
}

// The edge is a light line in the enemy's colour: every edge pixel leans towards it compared with
// the same field as own land.
TEST(Kacheln, FeindeslandTrägtRingsDieFarbeSeinesFeindes) {
    const QColor farben[] = {{0, 0, 0}, {128, 0, 128}, {255, 0, 0}, {255, 128, 64}, {128, 128, 0}};
    auto abstand = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (int i = 0; i < Feldart::Anzahl; ++i) {
        const QImage eigen = Bild(FeldwertBilden({Spieler, FeldartNummer(i), 0}));
        for (int feind = 1; feind <= 5; ++feind) {
            const QImage k = Bild(FeldwertBilden({feind, FeldartNummer(i), 0}));
            const QColor farbe = farben[feind - 1];
            for (QPoint p : {QPoint(0, 0), QPoint(63, 30), QPoint(30, 63), QPoint(0, 63), QPoint(30, 0)})
                EXPECT_LT(abstand(k.pixelColor(p), farbe), abstand(eigen.pixelColor(p), farbe))
                    << feind << " " << FeldartNummer(i) << " " << p.x() << "," << p.y();
        }
    }
}

// A rail reaches the midpoint of exactly the edges its pieces touch, where the neighbour's joins it.
TEST(Kacheln, GleiseEndenInDenRandmittenIhrerStücke) {
    const QImage ohne = Bild(10201);
    const struct {
        Kante kante;
        QPoint mitte;
    } ränder[] = {
        {Kante::Oben, {32, 0}}, {Kante::Unten, {32, 63}}, {Kante::Rechts, {63, 32}}, {Kante::Links, {0, 32}}};
    for (int z = 2; z <= GleiszustandHöchster; ++z) {
        const QImage mit = Bild(FeldwertBilden({Spieler, Feldart::Land, z}));
        for (const auto& r : ränder) {
            bool berührt = false;
            for (int s = 0; s < GleisstückAnzahl; ++s)
                if (StückeVon(z)[s])
                    for (Kante k : Kanten(Gleisstück(s))) berührt = berührt || k == r.kante;
            EXPECT_EQ(mit.pixelColor(r.mitte) != ohne.pixelColor(r.mitte), berührt) << "Zustand " << z;
        }
    }
}

// Water along each edge, top, bottom, right, left: neighbouring coasts meet water to water.
TEST(Kacheln, KüstenSchließenAnIhreNachbarnAn) {
    const struct {
        int art;
        const char* lage;
    } küsten[] = {
        {201, "LLLL"}, {202, "WWWW"}, {203, "WLAA"}, {204, "LWEE"}, {205, "EEWL"}, {206, "AALW"},
        {207, "WEWA"}, {208, "EWWE"}, {209, "AWEW"}, {210, "WAAW"}, {211, "LALE"}, {212, "ALLA"},
        {213, "ELAL"}, {214, "LEEL"}, {215, "WLAA"}, {216, "LWEE"}, {217, "EEWL"}, {218, "AALW"},
    };
    for (const auto& k : küsten) {
        const QImage kachel = Bild(10000 + k.art);
        std::string lage;
        for (Kante kante : {Kante::Oben, Kante::Unten, Kante::Rechts, Kante::Links})
            lage += Wasserlage(kachel, kante);
        EXPECT_EQ(lage, k.lage) << k.art;
    }
}

TEST(Bildcontainer, EinNeuerLaufGibtDieselbenBytes) {
    Testordner ordner;
    const auto neu = ordner / "Tarvo.lumo";
    QProcess lauf;
    lauf.start(LUMO_BAUEN, {QString::fromStdString(neu.string())});
    ASSERT_TRUE(lauf.waitForFinished(120000));
    ASSERT_EQ(lauf.exitCode(), 0) << lauf.readAllStandardError().toStdString();
    EXPECT_TRUE(Bytes(neu) == Bytes(Container()));
}
