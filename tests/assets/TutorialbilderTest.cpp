// Tutorial.lumo as the build makes it: every picture decodes, the page pictures differ from one
// another and show something, and a second build gives the same bytes.

#include "Testumgebung.h"
#include "resources/LumoDLL.h"
#include "resources/Lumoformat.h"

#include <QProcess>
#include <fstream>
#include <set>
#include <sstream>

namespace {

std::string Bytes(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

std::filesystem::path Gebaut() {
    return GebauterProgrammordner() / "Tutorial.lumo";
}

bool Einfarbig(const QImage& bild) {
    const QRgb erste = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); y += 3)
        for (int x = 0; x < bild.width(); x += 3)
            if (bild.pixel(x, y) != erste) return false;
    return true;
}

} // namespace

TEST(Tutorialbilder, EveryPictureDecodesAndThePagePicturesDiffer) {
    const std::string container = Bytes(Gebaut());
    std::vector<int32_t> erwartet;
    for (int id = 1; id <= 15; ++id) erwartet.push_back(id);
    for (int id = 101; id <= 169; ++id) erwartet.push_back(id);
    EXPECT_EQ(lumo::Verzeichnis(container), erwartet);
    std::set<std::string> seitenbilder;
    for (int32_t id : erwartet) {
        const QImage bild = lumoDLL().LumoImage(Gebaut().string(), id);
        ASSERT_FALSE(bild.isNull()) << id;
        if (id < 101) continue;
        EXPECT_FALSE(Einfarbig(bild)) << id;
        EXPECT_TRUE(seitenbilder.insert(*lumo::EintragLesen(std::string_view(container), id)).second)
            << id << " gleicht einem anderen";
    }
}

TEST(Tutorialbilder, TwoBuildsGiveTheSameBytes) {
    Testordner ordner;
    const auto neu = ordner / "Tutorial.lumo";
    QProcess lauf;
    lauf.start(TUTORIAL_BAUEN, {QString::fromStdString(neu.string()),
                                QString::fromStdString(GebauterProgrammordner().string()),
                                QString::fromStdString((ordner / "arbeit").string())});
    ASSERT_TRUE(lauf.waitForFinished(120000));
    ASSERT_EQ(lauf.exitCode(), 0) << lauf.readAllStandardError().toStdString();
    EXPECT_TRUE(Bytes(neu) == Bytes(Gebaut()));
    EXPECT_FALSE(std::filesystem::exists(ordner / "arbeit")); // the scratch folder is gone again
}
