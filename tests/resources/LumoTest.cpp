#include "resources/LumoDLL.h"
#include "resources/Lumoformat.h"

#include "Testumgebung.h"
#include "platform/Programmordner.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A directory entry written out by hand, so that the tests do not lean on the builder.
std::string Eintrag(const char* id9, const char* start10, const char* ende10) {
    return std::string("#") + id9 + start10 + ende10;
}

std::string Bild(int breite, int höhe) {
    QImage bild(breite, höhe, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return bytes.toStdString();
}

class Lumo : public ::testing::Test {
protected:
    // Writes the container into the test folder and gives its full path.
    std::string Container(const std::string& inhalt, const std::string& name = "Tarvo.lumo") {
        ordner.Schreiben(name, inhalt);
        return (ordner / name).string();
    }
    Testordner ordner;
};

TEST_F(Lumo, ReadsAnItemAtTheVeryStartAndFindsIdsByTheirNineDigits) {
    // Items "abc" (1..3) and "Bild" (6..9), with two bytes between them; the ids 36 and 360
    // share their digits, the numbers are written with leading zeros and with leading blanks.
    const std::string c = "abc--Bild" + Eintrag("000000360", "0000000006", "        10") +
                          Eintrag("000000036", "         1", "0000000004") + "         2";
    const std::string pfad = Container(c);
    EXPECT_EQ(lumoDLL().LumoString(pfad, 36), "abc");
    EXPECT_EQ(lumoDLL().LumoString(pfad, 360), "Bild");
    EXPECT_EQ(lumo::EintragLesen(std::string_view(c), 36), "abc");
    EXPECT_EQ(lumo::Verzeichnis(c), (std::vector<int32_t>{360, 36}));
    EXPECT_EQ(lumoDLL().LumoString(pfad, 3), "");
    // An id written with blanks matches no lookup, so the directory does not list it either.
    const std::string blank = "abc" + Eintrag("   36    ", "0000000001", "0000000004") + "         1";
    EXPECT_EQ(lumo::Verzeichnis(blank), std::vector<int32_t>{});
    EXPECT_EQ(lumo::EintragLesen(std::string_view(blank), 36), std::nullopt);
}

TEST_F(Lumo, BuildsWhatItReads) {
    const std::vector<std::pair<int32_t, std::string>> einträge = {
        {1, "eins"}, {999999999, std::string("\0\r\n\xff", 4)}, {36, ""}, {7, "sieben"}};
    const std::string c = lumo::ContainerBauen(einträge);
    EXPECT_EQ(c.size(), 4 + 4 + 6 + 30 * einträge.size() + 10);
    for (const auto& [id, bytes] : einträge)
        EXPECT_EQ(lumo::EintragLesen(std::string_view(c), id), bytes) << id;
    EXPECT_EQ(lumo::Verzeichnis(c), (std::vector<int32_t>{1, 999999999, 36, 7}));
}

TEST_F(Lumo, LumoFileWritesTempInTheProgramFolderOrTheDestination) {
    const std::string pfad = Container(lumo::ContainerBauen({{5, "Kachel"}, {6, "Feld"}}));
    lumoDLL().LumoFile(pfad, 5);
    EXPECT_EQ(ordner.Lesen("temp"), "Kachel");
    lumoDLL().LumoFile(pfad, 6, (ordner / "temp.bmp").string());
    EXPECT_EQ(ordner.Lesen("temp.bmp"), "Feld");
    EXPECT_EQ(ordner.Lesen("temp"), "Kachel");
}

TEST_F(Lumo, LumoPictureLoadsThePictureAndLeavesNoTemp) {
    const std::string pfad = Container(lumo::ContainerBauen({{36, Bild(12, 7)}, {37, "kein Bild"}}));
    const QPixmap bild = lumoDLL().LumoPicture(pfad, 36);
    EXPECT_EQ(bild.size(), QSize(12, 7));
    EXPECT_EQ(lumoDLL().LumoImage(pfad, 36).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(lumoDLL().LumoPicture(pfad, 37).isNull());
    EXPECT_TRUE(lumoDLL().LumoPicture(pfad, 38).isNull());
    EXPECT_FALSE(plattform::Vorhanden(ordner / "temp"));
}

TEST_F(Lumo, VersionDoesNotDependOnTheContainer) {
    EXPECT_EQ(LumoDLL().Version(), "1.2");
}

TEST_F(Lumo, BadContainersGiveAnEmptyResult) {
    const std::string gut = Eintrag("000000036", "0000000001", "0000000004");
    struct Fall {
        const char* was;
        std::string inhalt;
    };
    const Fall fälle[] = {
        {"unknown id", "abc" + Eintrag("000000037", "0000000001", "0000000004") + "         1"},
        {"shorter than its directory", "abc" + gut + "         5"},
        {"count far beyond the file", "abc" + gut + "9999999999"},
        {"shorter than 10 bytes", "abc"},
        {"empty", ""},
        {"count not decimal", "abc" + gut + "      eins"},
        {"negative count", "abc" + gut + "        -1"},
        {"blank count", "abc" + gut + "          "},
        {"start not decimal", "abc" + Eintrag("000000036", "000000000x", "0000000004") + "         1"},
        {"end not decimal", "abc" + Eintrag("000000036", "0000000001", "  0x000004") + "         1"},
        {"start 0", "abc" + Eintrag("000000036", "0000000000", "0000000004") + "         1"},
        {"end before start", "abc" + Eintrag("000000036", "0000000003", "0000000001") + "         1"},
        {"end past the file", "abc" + Eintrag("000000036", "0000000001", "0000009999") + "         1"},
        {"start past the file", "abc" + Eintrag("000000036", "0000009999", "0000009999") + "         1"},
    };
    for (const Fall& f : fälle) {
        const std::string pfad = Container(f.inhalt);
        EXPECT_EQ(lumo::EintragLesen(std::string_view(f.inhalt), 36), std::nullopt) << f.was;
        EXPECT_EQ(lumo::EintragLesen(std::filesystem::path(pfad), 36), std::nullopt) << f.was;
        EXPECT_EQ(lumoDLL().LumoString(pfad, 36), "") << f.was;
        EXPECT_TRUE(lumoDLL().LumoPicture(pfad, 36).isNull()) << f.was;
    }
    // Ids outside the nine digits never match, even where their text would.
    const std::string c = lumo::ContainerBauen({{100000000, "x"}, {0, "null"}});
    EXPECT_EQ(lumo::EintragLesen(std::string_view(c), 1000000000), std::nullopt);
    EXPECT_EQ(lumo::EintragLesen(std::string_view(c), -1), std::nullopt);
    EXPECT_EQ(lumo::EintragLesen(std::string_view(c), 0), "null");
}

TEST_F(Lumo, TheOpenedContainerFindsWhatTheDirectorySearchFinds) {
    // The file's index against the search through the directory text: the first entry of an id
    // counts, also when it is the broken one, and the order of the ids does not matter.
    const std::string schlecht = Eintrag("000000036", "0000000001", "0000009999");
    const std::string abc = Eintrag("000000036", "0000000001", "0000000004");
    const std::string bild = Eintrag("000000036", "0000000006", "0000000010");
    const std::string sieben = Eintrag("000000007", "0000000004", "0000000006");
    const std::string verzeichnisse[] = {
        abc + bild + "         2",     bild + abc + "         2",    schlecht + abc + "         2",
        abc + schlecht + "         2", sieben + bild + "         2", bild + sieben + abc + "         3",
    };
    for (const std::string& v : verzeichnisse) {
        const std::string c = "abc--Bild" + v;
        const std::string pfad = Container(c, "fall.lumo");
        lumoDLL().Schließen();
        const lumo::Containerdatei datei(pfad);
        for (int32_t id : {7, 36}) {
            const auto erwartet = lumo::EintragLesen(std::string_view(c), id);
            EXPECT_EQ(datei.EintragLesen(id), erwartet) << v << " id " << id;
            EXPECT_EQ(lumoDLL().LumoString(pfad, id), erwartet.value_or("")) << v << " id " << id;
            EXPECT_EQ(lumo::VerzeichnisPrüfen(datei, {id}).has_value(), !erwartet) << v << " id " << id;
        }
    }
}

TEST_F(Lumo, AContainerIsOpenedOnceAndAnewWhenItChangesOnDisk) {
    const std::string pfad = Container(lumo::ContainerBauen({{36, "alt"}}));
    EXPECT_EQ(lumoDLL().LumoString(pfad, 36), "alt");
    const auto offen = lumoDLL().Container(pfad);
    EXPECT_EQ(lumoDLL().Container(pfad), offen);

    // Another size.
    Container(lumo::ContainerBauen({{36, "neu"}, {37, "x"}}));
    EXPECT_EQ(lumoDLL().LumoString(pfad, 36), "neu");
    EXPECT_NE(lumoDLL().Container(pfad), offen);
    // The same size, put in place as another file.
    ordner.Schreiben("neu.lumo", lumo::ContainerBauen({{36, "neo"}, {37, "y"}}));
    std::filesystem::rename(ordner / "neu.lumo", pfad);
    EXPECT_EQ(lumoDLL().LumoString(pfad, 37), "y");
    // Gone, and back.
    std::filesystem::remove(pfad);
    EXPECT_EQ(lumoDLL().LumoString(pfad, 36), "");
    Container(lumo::ContainerBauen({{36, "wieder"}}));
    EXPECT_EQ(lumoDLL().LumoString(pfad, 36), "wieder");
}

TEST_F(Lumo, AMissingContainerOrAFolderGivesAnEmptyResult) {
    EXPECT_EQ(lumoDLL().LumoString((ordner / "fehlt.lumo").string(), 36), "");
    std::filesystem::create_directory(ordner / "Ordner.lumo");
    EXPECT_EQ(lumoDLL().LumoString((ordner / "Ordner.lumo").string(), 36), "");
    lumoDLL().LumoFile((ordner / "fehlt.lumo").string(), 36);
    EXPECT_EQ(ordner.Lesen("temp"), "");
}

} // namespace
