// Saving and loading as the player does it: the save and load buttons, the autosave of the turn end,
// the main menu's load button, and what a full disk or a damaged file leaves behind.

#include "Fensterspiel.h"
#include "Spielstandhilfe.h"
#include "Testumgebung.h"

#include "forms/Fensterbau.h"
#include "forms/Register.h"
#include "industry/frmIndustrie.h"
#include "main/Abteilungsanschlüsse.h"
#include "main/Spielspeichern.h"
#include "main/frmHaupt.h"
#include "map/frmKarte.h"
#include "military/frmStatistik.h"
#include "platform/Programmordner.h"
#include "savegame/Speicherziel.h"
#include "savegame/Spielstandformat.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"
#include "savegame/Spielstandübernahme.h"
#include "services/Arbeitsdateien.h"
#include "services/Meldungen.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"
#include "trade/frmTransportwesen.h"
#include "trade/frmWaren.h"

#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Spielstandfenster : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        ordner.Schreiben("firmen.lst", "5\r\nAlpha\r\nBeta\r\nGamma\r\nDelta\r\nEpsilon\r\n");
        FensterspielEinrichten(ordner, NeuesGespeichertesSpiel());
        AbteilungsfensterAnschließen();
        meldungen().Leeren();
        ArbeitslistenSchreiben(ErsteListen(spiel()));
    }
    void TearDown() override {
        Fenstertest::TearDown();
        plattform::HostSetzen(&skript());
        SpeicherzielherstellerSetzen({});
    }

    // The file as the dialog would name it.
    std::string Wählen(const std::string& name) {
        const std::string pfad = (ordner / name).string();
        skript().Dateinamen.push_back(pfad);
        return pfad;
    }
    Spielstandlesung Gelesen(const std::string& name) const {
        return SpielstandLesen(ordner.Lesen(name), code());
    }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> inhalt;
        for (std::string_view name : Arbeitsdateien) inhalt.push_back(ordner.Lesen(std::string(name)));
        return inhalt;
    }
    // Every file of the folder but the picture container and the company list.
    std::set<std::string> Ordnerinhalt() const {
        std::set<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(ordner.Pfad()))
            namen.insert(e.path().filename());
        namen.erase("Tarvo.lumo");
        namen.erase("firmen.lst");
        for (std::string_view name : Arbeitsdateien) namen.erase(std::string(name));
        return namen;
    }
    static const frmHauptSteuerelemente& Steuer(frmHaupt* h) { return h->Steuerelemente(); }

    // What a refused save leaves as it was: the game, the queue and the working lists.
    struct Spielbild {
        Spielzustand zustand;
        Laufzeit lauf;
        std::vector<std::string> warteschlange, dateien;
        bool operator==(const Spielbild&) const = default;
    };
    Spielbild Bild() const { return {spiel(), laufzeit(), meldungen().Alle(), Dateien()}; }
};

// ---- Saving ----

TEST_F(Spielstandfenster, ACancelledSaveWritesAndLogsNothing) {
    meldungen().Dazu("Bauholz-Produktion: 2");
    SpielSpeichern();
    EXPECT_EQ(skript().Dateidialoge, (std::vector<std::string>{"speichern:" + ordner.Pfad().string()}));
    EXPECT_TRUE(Ordnerinhalt().empty());
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "");
    EXPECT_EQ(meldungen().Anzahl(), 1u);
    EXPECT_TRUE(skript().Meldungen.empty());
}

TEST_F(Spielstandfenster, ASaveTakesTheQueuedLinesIntoTheFileAndTheLogSoThatTheFileHoldsTheWholeLog) {
    ordner.Schreiben("meldung.lst", "alt\r\n");
    for (const char* z : {"a", "b", "c"}) meldungen().Dazu(z);
    Wählen("spiel"); // typed without extension
    SpielSpeichern();
    EXPECT_TRUE(meldungen().Leer());
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "alt\r\na\r\nb\r\nc\r\n");
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"spiel.sav"}));
    const Spielstandlesung lesung = Gelesen("spiel.sav");
    ASSERT_TRUE(lesung);
    EXPECT_EQ(lesung.Stand->Listen[1], (std::vector<std::string>{"alt", "a", "b", "c"}));
    EXPECT_TRUE(lesung.Stand->Zustand.Übersichtsfarbe == spiel().Übersichtsfarbe);
}

TEST_F(Spielstandfenster, AWorkingListThatIsMissingIsSavedAsAnEmptyOne) {
    for (const char* name : {"handel.lst", "überrest.lst", "kurse5.lst"})
        std::filesystem::remove(ordner / name);
    Wählen("spiel.sav");
    SpielSpeichern();
    const Spielstandlesung lesung = Gelesen("spiel.sav");
    ASSERT_TRUE(lesung) << lesung.Fehler.Grund;
    Arbeitslisten erwartet = ErsteListen(spiel());
    erwartet[8].clear();
    EXPECT_EQ(lesung.Stand->Listen, erwartet);
    EXPECT_EQ(lesung.Stand->Zustand.Kursverlauf[5][1], 0);
}

TEST_F(Spielstandfenster, ASecondShorterSaveUnderTheSameNameLeavesNothingOfTheFirst) {
    std::vector<std::string> handel;
    for (int runde = 1; runde <= 50; ++runde)
        handel.insert(handel.end(), {"R: " + std::to_string(runde), "Holz-Kauf: 6", ""});
    Arbeitslisten listen = ErsteListen(spiel());
    listen[0] = handel;
    ArbeitslistenSchreiben(listen);
    Wählen("spiel.sav");
    SpielSpeichern();
    const size_t länger = ordner.Lesen("spiel.sav").size();

    ArbeitslistenSchreiben(ErsteListen(spiel()));
    Wählen("spiel.sav");
    SpielSpeichern();
    EXPECT_LT(ordner.Lesen("spiel.sav").size(), länger);
    const Spielstandlesung lesung = Gelesen("spiel.sav");
    ASSERT_TRUE(lesung);
    EXPECT_EQ(lesung.Stand->Listen, ErsteListen(spiel()));
    EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"spiel.sav"}));
}

TEST_F(Spielstandfenster, TheTurnEndSavesAtTheIntervalTheStateBeforeTheTurn) {
    spiel().AutoSpeichernIntervall = 2;
    frmHaupt* h = forms::Show<frmHaupt>();
    Steuer(h).cmdRundebeenden->click();
    EXPECT_TRUE(Ordnerinhalt().empty());
    EXPECT_EQ(spiel().AutoSpeichernZähler, 1);
    Steuer(h).cmdRundebeenden->click();
    EXPECT_TRUE(skript().Dateidialoge.empty());
    const Spielstandlesung lesung = Gelesen("AutoSave.sav");
    ASSERT_TRUE(lesung);
    EXPECT_EQ(lesung.Stand->Zustand.AutoSpeichernZähler, 2); // line 910
    EXPECT_EQ(lesung.Stand->Zustand.Runde, 2);
    EXPECT_EQ(spiel().AutoSpeichernZähler, 0);
    EXPECT_EQ(spiel().Runde, 3);

    std::filesystem::remove(ordner / "AutoSave.sav");
    Steuer(h).CheckAS->click(); // autosave off
    for (int i = 0; i < 3; ++i) Steuer(h).cmdRundebeenden->click();
    EXPECT_TRUE(Ordnerinhalt().empty());
    EXPECT_EQ(spiel().AutoSpeichernZähler, 0);
}

// A folder nobody may write to: one without write permission, or, for root, whom permissions do
// not stop, the kernel's /sys, where no one can create a file.
std::filesystem::path Schreibgeschützt(const std::filesystem::path& ordner) {
    if (geteuid() == 0) return "/sys";
    const std::filesystem::path p = ordner / "nurlesen";
    std::filesystem::create_directory(p);
    std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::replace);
    return p;
}

TEST_F(Spielstandfenster, ATargetThatCannotBeCreatedIsToldWithItsReasonAndTheTurnEndGoesOn) {
    ordner.Schreiben("datei", "");
    struct Fall {
        std::filesystem::path pfad;
        const char* grund;
    };
    const Fall fälle[] = {
        {ordner / "fort" / "spiel.sav", "Den Ordner gibt es nicht."},
        {ordner / "datei" / "spiel.sav", "Ein Teil des Pfades ist eine Datei, kein Ordner."},
        {Schreibgeschützt(ordner.Pfad()) / "spiel.sav",
         "Sie dürfen in diesen Ordner oder diese Datei nicht schreiben."},
    };
    for (const Fall& f : fälle) {
        skript().Zurücksetzen();
        skript().Dateinamen.push_back(f.pfad.string());
        SpielSpeichern();
        ASSERT_EQ(skript().Meldungen.size(), 1u) << f.pfad;
        EXPECT_EQ(skript().Meldungen[0].Text,
                  "Der Spielstand konnte nicht gespeichert werden: " + f.pfad.string() + "\n\n" + f.grund);
        EXPECT_FALSE(std::filesystem::exists(f.pfad)) << f.pfad;
    }
    std::error_code fehler;
    std::filesystem::permissions(ordner / "nurlesen", std::filesystem::perms::owner_all, fehler);

    // The autosave's target taken by a folder.
    skript().Zurücksetzen();
    std::filesystem::create_directory(ordner / "AutoSave.sav");
    spiel().AutoSpeichernIntervall = 1;
    forms::Show<frmHaupt>()->cmdRundebeenden_Click();
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_EQ(skript().Meldungen[0].Text,
              "Der Spielstand konnte nicht gespeichert werden: " + (ordner / "AutoSave.sav").string() +
                  "\n\nUnter diesem Namen steht schon ein Ordner.");
    EXPECT_EQ(spiel().Runde, 2);
    EXPECT_TRUE(skript().Dateimanager.empty()) << "no write-error dialog, whose Cancel ends the game";
}

// A target on a disk that is full at the first attempt: the write breaks off half-way, or the
// finished file cannot be put in place. It knows whether its temporary file still exists (Linux may
// keep it unnamed, so the folder alone does not show it).
struct Vollziel : Speicherziel {
    std::unique_ptr<Speicherziel> echt;
    bool beimFestschreiben = false;
    int fehlernummer = ENOSPC; // of the failed commit
    bool* temporär = nullptr;
    bool Öffnen() override { return *temporär = echt->Öffnen(); }
    int Fehlernummer() const override { return fehlernummer; }
    bool Schreiben(std::string_view b) override {
        if (beimFestschreiben) return echt->Schreiben(b);
        echt->Schreiben(b.substr(0, b.size() / 2));
        return false;
    }
    bool Festschreiben() override {
        if (!beimFestschreiben) return echt->Festschreiben();
        Verwerfen(); // as a failed commit does
        return false;
    }
    void Verwerfen() override {
        echt->Verwerfen();
        *temporär = false;
    }
};

// The scripted host, which also looks at the temporary file when the write-error box comes up: the
// box's Cancel ends the program at once, without a destructor that could still remove it.
struct Ordnerhost : SkriptHost {
    std::function<void()> BeiMeldung;
    plattform::Antwort Meldung(const std::string& text, plattform::Knöpfe knöpfe, plattform::Symbol symbol,
                               const std::string& titel) override {
        if (BeiMeldung) BeiMeldung();
        return SkriptHost::Meldung(text, knöpfe, symbol, titel);
    }
};

TEST_F(Spielstandfenster, AFullDiskKeepsTheEarlierSaveUntilRetryWritesTheWholeFileAgain) {
    Ordnerhost host;
    plattform::HostSetzen(&host);
    bool temporär = false, temporärBeimDialog = false;
    host.BeiMeldung = [&] { temporärBeimDialog = temporär; };
    for (bool beimFestschreiben : {false, true})
        for (plattform::Antwort antwort : {plattform::Antwort::Wiederholen, plattform::Antwort::Abbrechen}) {
            const std::string fall = std::string(beimFestschreiben ? "commit" : "write") +
                                     (antwort == plattform::Antwort::Wiederholen ? ", retry" : ", cancel");
            host.Zurücksetzen();
            ArbeitslistenSchreiben(ErsteListen(spiel()));
            ordner.Schreiben("spiel.sav", "früher");
            int versuche = 0;
            SpeicherzielherstellerSetzen(
                [&](const std::filesystem::path& p) -> std::unique_ptr<Speicherziel> {
                    if (versuche++ > 0) return Dateiziel(p);
                    auto ziel = std::make_unique<Vollziel>();
                    ziel->echt = Dateiziel(p);
                    ziel->beimFestschreiben = beimFestschreiben;
                    ziel->temporär = &temporär;
                    return ziel;
                });
            host.Antworten.push_back(antwort);
            host.Dateinamen.push_back((ordner / "spiel.sav").string());
            if (antwort == plattform::Antwort::Abbrechen) {
                EXPECT_THROW(SpielSpeichern(), ProgrammBeendet) << fall;
                EXPECT_EQ(ordner.Lesen("spiel.sav"), "früher") << fall;
                EXPECT_FALSE(std::filesystem::exists(ordner / "handel.lst")) << fall;
            } else {
                SpielSpeichern();
                EXPECT_EQ(versuche, 2) << fall;
                EXPECT_TRUE(Gelesen("spiel.sav")) << fall;
            }
            EXPECT_EQ(host.Dateimanager.size(), 1u) << fall;
            ASSERT_EQ(host.Meldungen.size(), 1u) << fall;
            EXPECT_EQ(host.Meldungen[0].Titel, "Fehler beim Schreiben in Datei!") << fall;
            EXPECT_FALSE(temporärBeimDialog) << fall << ": the temporary file removed before the box";
            EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"spiel.sav"})) << fall;
        }
}

std::string Mal(int n, std::string_view zeichen) {
    std::string s;
    for (int i = 0; i < n; ++i) s += zeichen;
    return s;
}

// The file dialog counts characters, the system bytes: an "ä" is two of them, and a name has at most
// 255, the whole path fewer than 4096.
TEST_F(Spielstandfenster, ANameTooLongInBytesIsRefusedBeforeAnythingIsWrittenAndNothingChanges) {
    // Folders nested until a file name of 100 bytes takes the path past the limit.
    std::filesystem::path tief = ordner.Pfad();
    while (tief.native().size() + 1 + 100 < 4096) tief /= std::string(99, 'o');
    std::filesystem::create_directories(tief);
    struct Fall {
        std::filesystem::path gewählt, datei; // as the dialog gives it, as it is written
        const char* grund;                    // nullptr: it saves
    };
    const std::filesystem::path längster = ordner / (Mal(251, "a") + ".sav");
    const Fall fälle[] = {
        {längster, längster, nullptr},
        {ordner / (Mal(252, "a") + ".sav"), ordner / (Mal(252, "a") + ".sav"), "Der Name ist zu lang."},
        {ordner / Mal(130, "ä"), ordner / (Mal(130, "ä") + ".sav"), "Der Name ist zu lang."},
        {tief / (Mal(96, "a") + ".sav"), tief / (Mal(96, "a") + ".sav"), "Der Pfad ist zu lang."},
    };
    int ziele = 0;
    SpeicherzielherstellerSetzen([&](const std::filesystem::path& p) {
        ++ziele;
        return Dateiziel(p);
    });
    for (const Fall& f : fälle) {
        skript().Zurücksetzen();
        ziele = 0;
        meldungen().Leeren();
        for (const char* z : {"Holz-Kauf: 3", "Kohle-Kauf: 1"}) meldungen().Dazu(z);
        const Spielbild vorher = Bild();
        const std::set<std::string> inhalt = Ordnerinhalt();
        skript().Dateinamen.push_back(f.gewählt.string());
        SpielSpeichern();
        if (!f.grund) {
            // Saved twice: a name this near the limit is replaced by way of a short sibling.
            meldungen().Dazu("Holz-Kauf: 4");
            skript().Dateinamen.push_back(f.gewählt.string());
            SpielSpeichern();
            EXPECT_TRUE(skript().Meldungen.empty());
            EXPECT_TRUE(meldungen().Leer());
            EXPECT_EQ(Dateien()[1], "Holz-Kauf: 3\r\nKohle-Kauf: 1\r\nHolz-Kauf: 4\r\n");
            const Spielstandlesung lesung = Gelesen(f.datei.filename());
            ASSERT_TRUE(lesung) << lesung.Fehler.Grund;
            EXPECT_EQ(lesung.Stand->Listen[1].size(), 3u);
            std::set<std::string> erwartet = inhalt;
            erwartet.insert(f.datei.filename());
            EXPECT_EQ(Ordnerinhalt(), erwartet) << "no sibling left";
            std::filesystem::remove(f.datei);
            continue;
        }
        ASSERT_EQ(skript().Meldungen.size(), 1u) << f.datei.filename();
        EXPECT_EQ(skript().Meldungen[0].Titel, "Spiel speichern");
        EXPECT_EQ(skript().Meldungen[0].Text,
                  "Der Spielstand konnte nicht gespeichert werden: " + f.datei.string() + "\n\n" + f.grund);
        EXPECT_EQ(ziele, 0) << f.datei.filename() << ": refused before the temporary file";
        EXPECT_TRUE(skript().Dateimanager.empty()) << "no write-error dialog";
        EXPECT_TRUE(Bild() == vorher) << f.datei.filename();
        EXPECT_EQ(Ordnerinhalt(), inhalt);
        EXPECT_TRUE(std::filesystem::is_empty(tief));
    }
}

// The system has the last word: it may refuse the name only when the finished file is put in place.
TEST_F(Spielstandfenster, ACommitTheSystemRefusesIsToldAndOnlyAFullDiskOrADriveErrorOffersRetry) {
    struct Fall {
        int fehlernummer;
        std::string grund; // empty: the write-error dialog
    };
    const Fall fälle[] = {
        {ENAMETOOLONG, "Der Name ist zu lang."},
        {EACCES, "Sie dürfen in diesen Ordner oder diese Datei nicht schreiben."},
        {EXDEV, "Das System meldet: " + std::string(std::strerror(EXDEV)) + "."}, // in its own words
        {ENOSPC, ""},
        {EDQUOT, ""},
        {EIO, ""},
    };
    const std::string pfad = (ordner / "spiel.sav").string();
    bool temporär = false;
    for (const Fall& f : fälle) {
        skript().Zurücksetzen();
        ordner.Schreiben("spiel.sav", "früher");
        meldungen().Leeren();
        meldungen().Dazu("Holz-Kauf: 3");
        const Spielbild vorher = Bild();
        int versuche = 0;
        SpeicherzielherstellerSetzen([&](const std::filesystem::path& p) -> std::unique_ptr<Speicherziel> {
            if (versuche++ > 0) return Dateiziel(p);
            auto ziel = std::make_unique<Vollziel>();
            ziel->echt = Dateiziel(p);
            ziel->beimFestschreiben = true;
            ziel->fehlernummer = f.fehlernummer;
            ziel->temporär = &temporär;
            return ziel;
        });
        skript().Dateinamen.push_back(pfad);
        skript().Antworten.push_back(plattform::Antwort::Wiederholen);
        SpielSpeichern();
        ASSERT_EQ(skript().Meldungen.size(), 1u) << f.fehlernummer;
        if (!f.grund.empty()) {
            EXPECT_EQ(skript().Meldungen[0].Text,
                      "Der Spielstand konnte nicht gespeichert werden: " + pfad + "\n\n" + f.grund);
            EXPECT_TRUE(skript().Dateimanager.empty()) << f.fehlernummer << ": no write-error dialog";
            EXPECT_EQ(versuche, 1);
            EXPECT_TRUE(Bild() == vorher) << f.fehlernummer;
            EXPECT_EQ(ordner.Lesen("spiel.sav"), "früher");
        } else {
            EXPECT_EQ(skript().Meldungen[0].Titel, "Fehler beim Schreiben in Datei!") << f.fehlernummer;
            EXPECT_EQ(versuche, 2);
            EXPECT_TRUE(Gelesen("spiel.sav")) << f.fehlernummer;
            EXPECT_TRUE(meldungen().Leer());
            EXPECT_EQ(Dateien()[1], vorher.dateien[1] + "Holz-Kauf: 3\r\n") << "logged once, after the retry";
        }
        EXPECT_FALSE(temporär);
        EXPECT_EQ(Ordnerinhalt(), (std::set<std::string>{"spiel.sav"}));
    }
}

// ---- Loading ----

// A game that differs from the running one in every way the main window shows.
Spielzustand AnderesSpiel() {
    Spielzustand s = NeuesGespeichertesSpiel();
    s.Geld = 12345;
    s.Runde = 40;
    for (Feind e : Alle<Feind>()) s.FeindVorhanden[e] = s.FeindAktiv[e] = e == Feind::Braun ? 0 : 1;
    s.AngegriffenMilitär[Feind::Rot] = 1;
    s.Hintergrund = 0;
    s.Geräusche = 0;
    s.AutoSpeichern = 0;
    s.AutoSpeichernIntervall = 7;
    s.LaufLineTempo = 3;
    s.LagerbeständeAnzeigen = 0;
    s.AbteilungBesucht[Abteilung::Waren] = 1;
    s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 50; // far above the sawmill's capacity
    KarteBemessen(s, 20, 12);
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 12; ++y) s.Kartenfelder[x][y] = 1201 + 500 * ((x + y) % 4);
    return s;
}

Arbeitslisten AndereListen(const Spielzustand& s) {
    Arbeitslisten listen = ErsteListen(s);
    listen[1] = {"Der Feind (braun) ist ausgeschieden!"};
    listen[4].clear();
    for (int i = 1; i <= 40; ++i) listen[4].push_back(std::to_string(100 + i));
    return listen;
}

bool GleichesBild(const QLabel* l, int id) {
    return l->pixmap().toImage() == forms::Containerbild(id).toImage();
}

TEST_F(Spielstandfenster,
       ALoadOverARunningGameSetsTheMainWindowFromTheFileAndClosesTheWindowsOfTheFormerGame) {
    const Spielzustand anderes = AnderesSpiel();
    ordner.Schreiben("anders.sav", SpielstandText(anderes, AndereListen(anderes), code()));
    frmHaupt* h = forms::Show<frmHaupt>();
    forms::Show<frmKarte>();
    forms::Show<frmIndustrie>();
    forms::Show<frmWaren>();
    forms::Show<frmTransportwesen>();
    forms::Show<frmStatistik>();
    meldungen().Dazu("Holz-Kauf: 3");

    Wählen("anders.sav");
    Steuer(h).cmdLaden->click();
    EXPECT_TRUE(skript().Meldungen.empty());
    EXPECT_EQ(spiel().Geld, 12345);
    EXPECT_TRUE(spiel().Kartenfelder == anderes.Kartenfelder);
    EXPECT_EQ(spiel().Kursverlauf[1][25], 140);
    EXPECT_EQ(spiel().Kursverlauf[1][1], 116);
    EXPECT_EQ(Dateien()[1], "Der Feind (braun) ist ausgeschieden!\r\n");
    EXPECT_EQ(laufzeit().LadenLäuft, 0);
    EXPECT_EQ(forms::IfLoaded<frmKarte>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmWaren>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmTransportwesen>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmStatistik>(), nullptr);
    EXPECT_LE(spiel().Fabrikproduktion[Fabrikprodukt::Bauholz], spiel().Kapazität[Fabrik::Sägewerk]);

    const auto& c = Steuer(h);
    EXPECT_EQ(c.lblG->text(), "12345");
    EXPECT_EQ(c.lblR->text(), "40");
    for (Feind e : Alle<Feind>()) {
        EXPECT_EQ(c.cmdFAM[Nr(e)]->isEnabled(), e != Feind::Braun && e != Feind::Rot) << Nr(e);
        EXPECT_EQ(c.cmdFAS[Nr(e)]->isEnabled(), e != Feind::Braun) << Nr(e);
    }
    EXPECT_TRUE(c.CheckKH->isChecked());
    EXPECT_TRUE(c.CheckKG->isChecked());
    EXPECT_FALSE(c.CheckAS->isChecked());
    EXPECT_FALSE(c.txtAS->isEnabled());
    EXPECT_EQ(c.txtAS->text(), "7");
    EXPECT_EQ(c.lblLLG->text(), "Schnell");
    EXPECT_EQ(c.Timer->interval(), 50);
    EXPECT_TRUE(GleichesBild(c.imgHaupt[Nr(Abteilung::Waren)], 202));
    EXPECT_TRUE(GleichesBild(c.imgHaupt[Nr(Abteilung::Industrie)], 203));
    EXPECT_FALSE(c.Lagerbilder[0]->isVisibleTo(h));
    EXPECT_FALSE(c.Lagerzahlen[0]->isVisibleTo(h));
    EXPECT_TRUE(meldungen().Leer()) << "dropped, not logged";
    EXPECT_EQ(c.picKarte->Bild.width(), 20);
}

TEST_F(Spielstandfenster, ALoadThatLoadsNothingLeavesTheRunningGameAsItWas) {
    std::vector<std::string> z =
        Dateizeilen(SpielstandText(AnderesSpiel(), AndereListen(AnderesSpiel()), code()));
    z.resize(500);
    ordner.Schreiben("kaputt.sav", Dateitext(z));
    frmHaupt* h = forms::Show<frmHaupt>();
    forms::Show<frmKarte>();
    meldungen().Dazu("Holz-Kauf: 3");
    const Spielzustand vorher = spiel();
    const std::vector<std::string> dateien = Dateien();

    struct Fall {
        const char* name;
        std::function<void()> wählen;
        std::string meldung, thema;
    };
    const Fall fälle[] = {
        {"cancelled", [] {}, "", ""},
        {"no such file", [&] { Wählen("fehlt.sav"); }, "", "Datei existiert nicht"},
        {"a folder", [&] { std::filesystem::create_directory(Wählen("ordner.sav")); }, "",
         "Datei existiert nicht"},
        // A pipe without a writer: opening it to read would wait for good.
        {"a pipe", [&] { ASSERT_EQ(mkfifo(Wählen("rohr.sav").c_str(), 0600), 0); }, "",
         "Datei existiert nicht"},
        {"a cut file", [&] { Wählen("kaputt.sav"); },
         "Die Datei „kaputt.sav“ ist kein gültiger Spielstand (Zeile 501: die Datei endet vorzeitig). Es "
         "wurde "
         "nichts geladen.",
         ""},
    };
    for (const Fall& f : fälle) {
        skript().Zurücksetzen();
        f.wählen();
        Steuer(h).cmdLaden->click();
        EXPECT_EQ(skript().Meldungen.empty() ? "" : skript().Meldungen[0].Text, f.meldung) << f.name;
        EXPECT_EQ(skript().Hilfethemen().empty() ? "" : skript().Hilfethemen()[0], f.thema) << f.name;
        EXPECT_TRUE(spiel() == vorher) << f.name;
        EXPECT_EQ(Dateien(), dateien) << f.name;
        EXPECT_NE(forms::IfLoaded<frmKarte>(), nullptr) << f.name;
        EXPECT_EQ(meldungen().Anzahl(), 1u) << f.name;
        EXPECT_EQ(Steuer(h).lblG->text(), "200000") << f.name;
    }
}

TEST_F(Spielstandfenster, FromTheMenuAGameLoadsIntoTheMainWindowAndAFailedLoadKeepsTheMenu) {
    ordner.Schreiben("kaputt.sav", "kein Spielstand\r\n");
    Spielzustand älter = AnderesSpiel();
    älter.AutoSpeichern = 0;
    std::vector<std::string> z = Dateizeilen(SpielstandText(älter, AndereListen(älter), code()));
    z.erase(z.begin() + 903, z.begin() + 914);
    z.erase(z.begin());
    ordner.Schreiben("alt.sav", Dateitext(z));

    frmMenü* menü = forms::Show<frmMenü>();
    for (const char* name : {"", "kaputt.sav"}) {
        skript().Zurücksetzen();
        if (*name) Wählen(name);
        menü->cmdLaden_Click();
        EXPECT_EQ(forms::IfLoaded<frmMenü>(), menü) << name;
        EXPECT_EQ(menü->Tag, 0) << name;
        EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr) << name;
        EXPECT_EQ(skript().Meldungen.size(), *name ? 1u : 0u) << name;
    }

    Wählen("alt.sav");
    menü->cmdLaden_Click();
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
    frmHaupt* h = forms::IfLoaded<frmHaupt>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(laufzeit().Spielstandversion, "Testland");
    // The older layout has no autosave lines: autosave on, every 5 turns; no enemy battle due.
    EXPECT_EQ(spiel().AutoSpeichern, 1);
    EXPECT_EQ(spiel().SchlachtFeindSchiffe, -1);
    EXPECT_TRUE(Steuer(h).CheckAS->isChecked());
    EXPECT_TRUE(Steuer(h).txtAS->isEnabled());
    EXPECT_EQ(Steuer(h).txtAS->text(), "5");
    EXPECT_EQ(Steuer(h).lblG->text(), "12345");
}

} // namespace
