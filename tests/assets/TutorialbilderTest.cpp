// Tutorial.lumo as the build makes it: every picture decodes, the page pictures differ from one
// another and show something, every line ends on its picture, a second build gives the same
// bytes, and captions of another width than the game's stop the build.

#include "Testumgebung.h"
#include "forms/Twips.h"
#include "resources/LumoDLL.h"
#include "resources/Lumoformat.h"
#include "tutorial/Seitentabelle.h"

#include <QProcess>
#include <algorithm>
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

// Runs a tool of the build; its error output when it fails.
int Lauf(const char* programm, const QStringList& argumente, std::string& fehler) {
    QProcess lauf;
    lauf.start(programm, argumente);
    if (!lauf.waitForFinished(120000)) return -1;
    fehler = lauf.readAllStandardError().toStdString();
    return lauf.exitCode();
}

QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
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

// A window is fitted into its box with its shape kept, so the picture may fill less than the box: a
// line must end on what the page shows, not on the empty rest of the box.
TEST(Tutorialbilder, EveryLineEndsOnItsPicture) {
    for (const auto& s : tutorial::Seitentabelle()) {
        std::vector<QRect> bilder;
        for (const auto& b : s.bilder) {
            const QImage bild = lumoDLL().LumoImage(Gebaut().string(), b.id);
            bilder.emplace_back(b.kasten.left, b.kasten.top, forms::Tw(bild.width()),
                                forms::Tw(bild.height()));
        }
        auto aufBild = [&](int x, int y) {
            return std::any_of(bilder.begin(), bilder.end(),
                               [&](const QRect& r) { return r.contains(x, y); });
        };
        for (const auto& l : s.linien)
            EXPECT_TRUE(aufBild(l.x1, l.y1) || aufBild(l.x2, l.y2))
                << "Seite " << s.nummer << ": Linie " << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
    }
}

TEST(Tutorialbilder, TwoBuildsGiveTheSameBytes) {
    Testordner ordner;
    const auto neu = ordner / "Tutorial.lumo", breiten = ordner / "breiten.txt";
    std::string fehler;
    ASSERT_EQ(Lauf(BESCHRIFTUNGEN_MESSEN, {Q(breiten)}, fehler), 0) << fehler;
    ASSERT_EQ(
        Lauf(TUTORIAL_BAUEN, {Q(neu), Q(GebauterProgrammordner()), Q(ordner / "arbeit"), Q(breiten)}, fehler),
        0)
        << fehler;
    EXPECT_TRUE(Bytes(neu) == Bytes(Gebaut()));
    EXPECT_FALSE(std::filesystem::exists(ordner / "arbeit")); // the scratch folder is gone again
}

// The game draws "Geld:" a pixel wider than the pictures do: the builder names the caption and
// writes no container.
TEST(Tutorialbilder, ACaptionOfAnotherWidthThanTheGamesStopsTheBuild) {
    Testordner ordner;
    const auto neu = ordner / "Tutorial.lumo", breiten = ordner / "breiten.txt";
    std::string fehler;
    ASSERT_EQ(Lauf(BESCHRIFTUNGEN_MESSEN, {Q(breiten)}, fehler), 0) << fehler;
    std::string zeilen, zeile;
    for (std::ifstream ein(breiten); std::getline(ein, zeile);) {
        if (zeile.ends_with(" Geld:")) zeile = std::to_string(std::stoi(zeile) + 1) + " Geld:";
        zeilen += zeile + "\n";
    }
    std::ofstream(breiten) << zeilen;

    EXPECT_EQ(
        Lauf(TUTORIAL_BAUEN, {Q(neu), Q(GebauterProgrammordner()), Q(ordner / "arbeit"), Q(breiten)}, fehler),
        1);
    EXPECT_NE(fehler.find("„Geld:“"), std::string::npos) << fehler;
    EXPECT_FALSE(std::filesystem::exists(neu));
}
