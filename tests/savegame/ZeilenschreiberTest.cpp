#include "services/Zeilenschreiber.h"

#include "Testumgebung.h"
#include "platform/Programmordner.h"
#include "services/Arbeitsdateien.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

const std::string Schreibfehlertext = "!!! Es ist ein Fehler beim Schreiben in eine Datei aufgetreten !!!\n\n"
                                      "Der Grund für diesen Fehler ist meistens eine volle Festplatte.\n"
                                      "Versuchen Sie beispielsweise über den Explorer (wurde geladen) einige "
                                      "Dateien zu löschen, oder leeren Sie "
                                      "den Papierkorb. Klicken Sie erst dann auf Wiederholen.\n"
                                      "Klicken Sie auf Abbrechen, um das Spiel sofort zu beenden.";

// The scripted host, which also notes how many file managers had been started when each box came up
// and can act while a box is open (as a timer would).
struct Schreibhost : SkriptHost {
    std::function<void()> BeiMeldung;
    std::vector<size_t> DateimanagerBeiMeldung;
    plattform::Antwort Meldung(const std::string& text, plattform::Knöpfe knöpfe, plattform::Symbol symbol,
                               const std::string& titel) override {
        DateimanagerBeiMeldung.push_back(Dateimanager.size());
        if (BeiMeldung) BeiMeldung();
        return SkriptHost::Meldung(text, knöpfe, symbol, titel);
    }
};

// A file whose first writes fail, as on a disk that is full until the player frees space.
class Versagend : public plattform::Ausgabedatei {
public:
    Versagend(const std::filesystem::path& pfad, int fehlversuche)
        : Ausgabedatei(std::fopen(pfad.c_str(), "wb"), pfad), übrig_(fehlversuche) {}
    bool Schreiben(std::string_view bytes) override {
        if (übrig_ > 0) {
            --übrig_;
            return false;
        }
        return Ausgabedatei::Schreiben(bytes);
    }

private:
    int übrig_;
};

class Zeilenschreiber : public ::testing::Test {
protected:
    void SetUp() override { plattform::HostSetzen(&host); }
    void TearDown() override { plattform::HostSetzen(&skript()); }

    std::unique_ptr<plattform::Ausgabedatei> Öffnen(const std::string& name,
                                                    plattform::Modus m = plattform::Modus::Output) {
        return plattform::Ausgabedatei::Öffnen(ordner / name, m);
    }

    Testordner ordner;
    Schreibhost host;
};

TEST_F(Zeilenschreiber, WritesEachValueUnchangedWithCrLf) {
    auto datei = Öffnen("liste.lst");
    for (const char* wert : {"", "007", "  a b  ", "Zürich", "\"1\",2"})
        EXPECT_TRUE(ZeileSchreiben(*datei, wert));
    datei.reset();
    EXPECT_EQ(ordner.Lesen("liste.lst"), "\r\n007\r\n  a b  \r\nZürich\r\n\"1\",2\r\n");
    EXPECT_TRUE(host.Meldungen.empty());
    EXPECT_TRUE(host.Dateimanager.empty());
}

TEST_F(Zeilenschreiber, AFileWrittenAnewHoldsOnlyTheNewLines) {
    // Nothing written, fewer bytes in one block, and line by line.
    for (const std::vector<std::string>& neu : {std::vector<std::string>{}, std::vector<std::string>{"R:3"},
                                                std::vector<std::string>{"R:1", "x"}}) {
        ordner.Schreiben("handel.lst", "R:1\r\nHolz-Kauf: 3\r\nR:2\r\n");
        auto datei = Öffnen("handel.lst");
        std::string erwartet;
        for (const std::string& zeile : neu) {
            ASSERT_TRUE(ZeileSchreiben(*datei, zeile));
            erwartet += zeile + "\r\n";
        }
        datei.reset();
        EXPECT_EQ(ordner.Lesen("handel.lst"), erwartet);
    }
}

TEST_F(Zeilenschreiber, RetryWritesTheSameLineOnceAndShowsTheDialogAfterEachFailure) {
    for (int fehlversuche : {1, 2}) {
        host.Zurücksetzen();
        host.DateimanagerBeiMeldung.clear();
        host.Antworten.assign(fehlversuche, plattform::Antwort::Wiederholen);
        Versagend datei(ordner / "kurse1.lst", fehlversuche);
        EXPECT_TRUE(ZeileSchreiben(datei, "120"));
        EXPECT_TRUE(ZeileSchreiben(datei, "121"));
        datei.Schließen();

        EXPECT_EQ(ordner.Lesen("kurse1.lst"), "120\r\n121\r\n");
        ASSERT_EQ(host.Meldungen.size(), static_cast<size_t>(fehlversuche));
        const GezeigteMeldung& m = host.Meldungen.back();
        EXPECT_EQ(m.Text, Schreibfehlertext);
        EXPECT_EQ(m.Titel, "Fehler beim Schreiben in Datei!");
        EXPECT_EQ(m.Knöpfe, plattform::Knöpfe::WiederholenAbbrechen);
        EXPECT_EQ(m.Symbol, plattform::Symbol::Keins);
        // Every box comes after a file manager of its own.
        std::vector<size_t> erwartet;
        for (int i = 1; i <= fehlversuche; ++i) erwartet.push_back(i);
        EXPECT_EQ(host.DateimanagerBeiMeldung, erwartet);
        EXPECT_EQ(host.Dateimanager,
                  std::vector<std::string>(fehlversuche, plattform::Programmordner().string()));
        EXPECT_FALSE(SchreibfehlerdialogOffen());
    }
}

TEST_F(Zeilenschreiber, CancelClosesTheFilesDeletesTheWorkingListsAndEndsTheProgram) {
    // The player may have deleted meldung.lst in the file manager, or it may not be deletable.
    for (bool alsOrdner : {false, true}) {
        host.Zurücksetzen();
        for (std::string_view name : Arbeitsdateien)
            if (name != "meldung.lst" && name != "kurse3.lst") ordner.Schreiben(std::string(name), "x\r\n");
        ordner.Schreiben("Kurse3.LST", "x\r\n");
        if (alsOrdner) {
            std::filesystem::create_directory(ordner / "meldung.lst");
            ordner.Schreiben("meldung.lst/inhalt", "x");
        }
        for (const char* bleibt : {"temp.bmp", "punkte.lst", "sonderer.lst"}) ordner.Schreiben(bleibt, "x");

        auto spielstand = Öffnen("spiel.sav");
        ASSERT_TRUE(ZeileSchreiben(*spielstand, "Zeile 1"));
        auto voll = plattform::Ausgabedatei::Öffnen("/dev/full", plattform::Modus::Output);
        ASSERT_TRUE(voll);
        host.Antworten = {plattform::Antwort::Wiederholen, plattform::Antwort::Abbrechen};
        try {
            ZeileSchreiben(*voll, "Zeile 2");
            ADD_FAILURE() << "the program did not end";
        } catch (const ProgrammBeendet& ende) {
            EXPECT_EQ(ende.Code, 0);
        }

        EXPECT_EQ(host.Meldungen.size(), 2u);
        EXPECT_EQ(host.Dateimanager.size(), 2u);
        EXPECT_FALSE(spielstand->Schreiben("mehr")) << "the save file is still open";
        EXPECT_EQ(ordner.Lesen("spiel.sav"), "Zeile 1\r\n");
        for (std::string_view name : Arbeitsdateien) {
            if (alsOrdner && name == "meldung.lst") continue;
            EXPECT_FALSE(plattform::Vorhanden(plattform::Datei(name))) << name;
        }
        for (const char* bleibt : {"temp.bmp", "punkte.lst", "sonderer.lst", "spiel.sav"})
            EXPECT_TRUE(plattform::Vorhanden(ordner / bleibt)) << bleibt;
        EXPECT_FALSE(SchreibfehlerdialogOffen());
        std::filesystem::remove_all(ordner / "meldung.lst");
    }
}

TEST_F(Zeilenschreiber, AWriteWhileTheDialogIsOpenWaitsWithoutASecondDialog) {
    auto ticker = Öffnen("meldung.lst", plattform::Modus::Append);
    host.BeiMeldung = [&] {
        EXPECT_TRUE(SchreibfehlerdialogOffen());
        EXPECT_FALSE(ZeileSchreiben(*ticker, "Runde 3"));
        EXPECT_FALSE(SchreibfehlerBehandeln());
    };
    host.Antworten = {plattform::Antwort::Wiederholen};
    Versagend datei(ordner / "handel.lst", 1);
    EXPECT_TRUE(ZeileSchreiben(datei, "R:3"));
    EXPECT_EQ(host.Meldungen.size(), 1u);
    EXPECT_EQ(host.Dateimanager.size(), 1u);
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "");

    // Once the box is answered the queued line goes out.
    host.BeiMeldung = nullptr;
    EXPECT_TRUE(ZeileSchreiben(*ticker, "Runde 3"));
    ticker.reset();
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "Runde 3\r\n");
}

// Caps the size of the files the process writes, as a disk that fills up would.
class Größengrenze {
public:
    explicit Größengrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    void Aufheben() { setrlimit(RLIMIT_FSIZE, &alt_); }
    ~Größengrenze() {
        Aufheben();
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit alt_;
    void (*signal_)(int);
};

TEST_F(Zeilenschreiber, ALineCutOffByAFullDiskIsWrittenOnlyOnceAfterRetry) {
    for (plattform::Modus modus : {plattform::Modus::Output, plattform::Modus::Append}) {
        host.Zurücksetzen();
        auto datei = Öffnen("handel.lst", modus);
        ASSERT_TRUE(ZeileSchreiben(*datei, modus == plattform::Modus::Output ? "R:1" : "R:2"));
        {
            // Room for three bytes of the next line only, until the player frees space.
            Größengrenze grenze(plattform::Länge(ordner / "handel.lst") + 3);
            host.BeiMeldung = [&] { grenze.Aufheben(); };
            host.Antworten = {plattform::Antwort::Wiederholen};
            EXPECT_TRUE(ZeileSchreiben(*datei, "Weizen 120"));
            host.BeiMeldung = nullptr;
        }
        datei.reset();
        EXPECT_EQ(host.Meldungen.size(), 1u);
    }
    EXPECT_EQ(ordner.Lesen("handel.lst"), "R:1\r\nWeizen 120\r\nR:2\r\nWeizen 120\r\n");
}

TEST_F(Zeilenschreiber, AListCutOffByAFullDiskIsWrittenWholeOnceAfterRetry) {
    auto datei = Öffnen("meldung.lst");
    ASSERT_TRUE(ZeilenSchreiben(*datei, {"erste", ""}));
    {
        Größengrenze grenze(plattform::Länge(ordner / "meldung.lst") + 10);
        host.BeiMeldung = [&] { grenze.Aufheben(); };
        host.Antworten = {plattform::Antwort::Wiederholen};
        EXPECT_TRUE(ZeilenSchreiben(*datei, {"Holz-Kauf: 3", "Waffen-Kauf: 1"}));
        host.BeiMeldung = nullptr;
    }
    EXPECT_TRUE(ZeilenSchreiben(*datei, {}));
    datei.reset();
    EXPECT_EQ(host.Meldungen.size(), 1u);
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "erste\r\n\r\nHolz-Kauf: 3\r\nWaffen-Kauf: 1\r\n");
}

TEST_F(Zeilenschreiber, AListThatFailsInItsMiddleIsCutBackToItsStartAndWrittenWholeOnRetry) {
    // The disk fills up after the block's first line and two bytes of its second. For appending,
    // another handle has added a line since this one was opened: it must survive the cut.
    const std::vector<std::string> block = {"Holz-Kauf: 3", "Waffen-Kauf: 1", "Stahl-Kauf: 7"};
    for (plattform::Modus modus : {plattform::Modus::Output, plattform::Modus::Append}) {
        host.Zurücksetzen();
        ordner.Schreiben("handel.lst", "R:1\r\n");
        auto datei = Öffnen("handel.lst", modus);
        std::string davor;
        if (modus == plattform::Modus::Append) {
            auto andere = Öffnen("handel.lst", plattform::Modus::Append);
            ASSERT_TRUE(ZeileSchreiben(*andere, "R:2"));
            davor = "R:1\r\nR:2\r\n";
        }
        {
            Größengrenze grenze(davor.size() + block[0].size() + 2 + 2);
            host.BeiMeldung = [&] {
                EXPECT_EQ(ordner.Lesen("handel.lst"), davor);
                grenze.Aufheben();
            };
            host.Antworten = {plattform::Antwort::Wiederholen};
            EXPECT_TRUE(ZeilenSchreiben(*datei, block));
            host.BeiMeldung = nullptr;
        }
        datei.reset();
        EXPECT_EQ(host.Meldungen.size(), 1u);
        EXPECT_EQ(ordner.Lesen("handel.lst"), davor + "Holz-Kauf: 3\r\nWaffen-Kauf: 1\r\nStahl-Kauf: 7\r\n");
    }
}

} // namespace
