// Printing with no printer: the offer to write a PDF file, its refusals, and the pages it lays out.

#include "SkriptHost.h"
#include "Testumgebung.h"

#include "forms/Druck.h"

#include <gtest/gtest.h>

namespace {

plattform::Druckauftrag Auftrag(int zeilen) {
    plattform::Druckauftrag a;
    a.Titel = "Bisherige Meldungen";
    for (int i = 1; i <= zeilen; ++i) a.Zeilen.push_back("Zeile " + std::to_string(i));
    return a;
}

// Page objects of the file (the page tree itself is "/Type /Pages").
int Seiten(const std::string& pdf) {
    int n = 0;
    for (size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
        if (pdf.compare(i, 12, "/Type /Pages") != 0) ++n;
    return n;
}

class Drucken : public ::testing::Test {
protected:
    void SetUp() override {
        skript().Zurücksetzen();
        skript().DruckerVorhanden = false;
    }
    void TearDown() override { skript().Zurücksetzen(); }
    Testordner ordner;
};

} // namespace

TEST_F(Drucken, WithAPrinterThePrintOutGoesThere) {
    skript().DruckerVorhanden = true;
    EXPECT_TRUE(forms::Ausdrucken(Auftrag(3)));
    ASSERT_EQ(skript().Drucke.size(), 1u);
    EXPECT_TRUE(skript().Meldungen.empty());
    EXPECT_TRUE(skript().Dateidialoge.empty());
}

TEST_F(Drucken, WithNoPrinterAPdfFileIsWrittenPageByPage) {
    skript().Antworten = {plattform::Antwort::Ja};
    skript().Dateinamen = {(ordner / "meldungen").string()};
    EXPECT_TRUE(forms::Ausdrucken(Auftrag(120)));
    EXPECT_TRUE(skript().Drucke.empty());
    ASSERT_EQ(skript().Dateidialoge.size(), 1u);
    EXPECT_TRUE(skript().Dateidialoge.front().ends_with("/Bisherige Meldungen.pdf"));
    const std::string pdf = ordner.Lesen("meldungen.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(Seiten(pdf), 3) << "12 point lines with the margin: about 50 to a page";

    skript().Antworten = {plattform::Antwort::Ja};
    skript().Dateinamen = {(ordner / "kurz.PDF").string()};
    EXPECT_TRUE(forms::Ausdrucken(Auftrag(3)));
    EXPECT_EQ(Seiten(ordner.Lesen("kurz.PDF")), 1);
}

TEST_F(Drucken, DeclinedCancelledOrUnwritableNothingIsWritten) {
    skript().Antworten = {plattform::Antwort::Nein};
    EXPECT_FALSE(forms::Ausdrucken(Auftrag(3)));
    EXPECT_TRUE(skript().Dateidialoge.empty());

    skript().Antworten = {plattform::Antwort::Ja};
    EXPECT_FALSE(forms::Ausdrucken(Auftrag(3))) << "the save dialog cancelled";
    EXPECT_EQ(skript().Dateidialoge.size(), 1u);

    skript().Meldungen.clear();
    const std::string gesperrt = (ordner / "fehlt" / "aus.pdf").string();
    skript().Antworten = {plattform::Antwort::Ja};
    skript().Dateinamen = {gesperrt};
    EXPECT_FALSE(forms::Ausdrucken(Auftrag(3)));
    ASSERT_EQ(skript().Meldungen.size(), 2u);
    EXPECT_EQ(skript().Meldungen[0].Text, forms::KeinDruckerFrage);
    EXPECT_NE(skript().Meldungen[1].Text.find(gesperrt + " konnte nicht geschrieben werden"),
              std::string::npos);
}

// The file dialog counts characters, the system bytes: the same answer as a save gets, and no file.
TEST_F(Drucken, ANameTheSystemRefusesIsToldWithItsReasonAndNoFileIsLeft) {
    std::string ä130;
    for (int i = 0; i < 130; ++i) ä130 += "ä";
    std::filesystem::create_directory(ordner / "ordner.pdf");
    struct Fall {
        std::string name, grund;
    };
    const Fall fälle[] = {
        {ä130, "Der Name ist zu lang."},
        {"fehlt/aus.pdf", "Den Ordner gibt es nicht."},
        {"ordner.pdf", "Unter diesem Namen steht schon ein Ordner."},
    };
    for (const Fall& f : fälle) {
        skript().Meldungen.clear();
        skript().Antworten = {plattform::Antwort::Ja};
        skript().Dateinamen = {(ordner / f.name).string()};
        EXPECT_FALSE(forms::Ausdrucken(Auftrag(3)));
        ASSERT_EQ(skript().Meldungen.size(), 2u) << f.name;
        const std::string datei = (ordner / f.name).string() + (f.name.ends_with(".pdf") ? "" : ".pdf");
        EXPECT_EQ(skript().Meldungen[1].Text, "Die Datei " + datei +
                                                  " konnte nicht geschrieben werden. Die Ausgabe wurde nicht "
                                                  "gespeichert.\n\n" +
                                                  f.grund);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1) << f.name;
    }
}
