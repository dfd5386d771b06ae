// The help: every topic the game opens has a text in the built tarvo.dox, and the viewer finds a
// topic, says clearly when there is none and reads the command line the game gives it.

#include "Testumgebung.h"

#include "Hilfefenster.h"
#include "Themenwahl.h"
#include "platform/Hilfedatei.h"
#include "platform/Programmordner.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>

namespace {

// Every topic the game opens: the windows' F1 topics, the refusals and the events, spelled as the
// game spells them ("ausßer" included).
std::vector<std::string> ThemenDesSpiels() {
    std::vector<std::string> t = {
        // F1 of the windows
        "Anfangs - Menü", "Neu", "Karte wählen", "Haupt - Menü", "Verloren", "Gewonnen", "Punktewertung",
        "Punkte", "Info", "Bisherige Meldungen anzeigen", "Karte", "Übersicht", "Farben der Übersicht ändern",
        "Transportwesen", "Warenankauf / Warenverkauf", "Handelsbuch", "Bankwesen", "Industrie", "Sägewerk",
        "Textilfabrik", "Stahlwerk", "Möbelfabrik", "Bekleidungsfabrik", "Metallwerke", "Fabrik erweitern",
        "Nahrungsmittelfabrik", "Kapitol", "Rangierbahnhof", "Lagerhaus", "Universität", "Berufsschule",
        "Technologien", "Einheit auflösen", "Garnison", "Schiffswerft",
        "Schlachtergebnis (Militär oder Schiffe)", "Statistik",
        // the main window's help buttons
        "Inhalt", "Index",
        // refusals
        "Keine Karte angewählt", "Kein Feind", "Keine Hauptstadt", "Nicht genügend Geld (Gleise)",
        "Datei existiert nicht", "Handelsbucheintrag nicht gefunden",
        "Keine Einträge im Handelsbuch vorhanden", "Wert der Anleihe zu hoch", "Zu viele Anleihen",
        "Keine Anleihen in dieser Höhe", "Nicht zurückzahlbar", "Nicht genügend Geld (Anleihe)",
        "Anleihen: 3 Fehler", "Anleihen: 2 Fehler (1)", "Anleihen: 2 Fehler (2)", "Anleihen: 2 Fehler (3)",
        "Nicht genügend Geld (Technologien)", "Nicht genügend verfügbare Arbeitskräfte",
        "Keine eigenen Einheiten mehr", "Keine eigenen Schiffe mehr",
        // events of the turn end
        "Erweiterung des Rangierbahnhofs auf 10", "Erweiterung des Rangierbahnhofs auf 20",
        "Ein Arbeiter gestorben", "Mehrere Arbeiter gestorben", "Aufstand ausgebrochen",
        "Aufstand ausßer Kontrolle", "Aufstand unter Kontrolle", "Handelskrieg ausgebrochen",
        "Handelskrieg außer Kontrolle", "Handelskrieg unter Kontrolle", "Überlauf",
        "Über 32000 Meldungen in Warteschlange", "Zu viele Meldungen"};
    for (const char* farbe : {"schwarz", "violett", "rot", "orange", "braun"}) {
        t.push_back(std::string("Keine feindlichen (") + farbe + ") Einheiten mehr");
        t.push_back(std::string("Keine feindlichen (") + farbe + ") Schiffe mehr");
    }
    return t;
}

std::vector<plattform::Hilfethema> Gebaut(const std::string& name) {
    return plattform::HilfedateiLesen(GebauterProgrammordner() / name);
}

} // namespace

TEST(Hilfetexte, EveryTopicTheGameOpensHasAText) {
    const auto themen = Gebaut("tarvo.dox");
    ASSERT_FALSE(themen.empty()) << "tarvo.dox is missing from " << GebauterProgrammordner();
    for (const auto& name : ThemenDesSpiels()) {
        const auto text = plattform::HilfetextSuchen(themen, name); // exactly as the game asks
        ASSERT_TRUE(text) << "no topic [" << name << "]";
        EXPECT_GT(text->size(), 80u) << "[" << name << "] is too short to help";
    }
    EXPECT_EQ(themen.front().Name, "Inhalt"); // the viewer starts there
}

TEST(Hilfetexte, EveryReferenceLeadsToATopicAndTheIndexNamesThemAll) {
    for (const char* datei : {"tarvo.dox", "doxhilfe.dox"}) {
        const auto themen = Gebaut(datei);
        ASSERT_FALSE(themen.empty()) << datei;
        std::vector<std::string> namen;
        for (const auto& t : themen) {
            EXPECT_EQ(std::count_if(themen.begin(), themen.end(), [&](auto& u) { return u.Name == t.Name; }),
                      1)
                << datei << ": [" << t.Name << "] twice";
            for (const auto& ziel : Verweise(t.Text))
                EXPECT_TRUE(ThemaFinden(themen, ziel)) << datei << ": [" << t.Name << "] → " << ziel;
            if (t.Name != "Index") namen.push_back(t.Name);
        }
        if (std::string(datei) != "tarvo.dox") continue;
        auto index = Verweise(*plattform::HilfetextSuchen(themen, "Index"));
        std::sort(index.begin(), index.end());
        std::sort(namen.begin(), namen.end());
        EXPECT_EQ(index, namen);
    }
    const auto readme = plattform::DateiLesen(GebauterProgrammordner() / "doxhilfe.txt");
    ASSERT_TRUE(readme);
    EXPECT_NE(readme->find("doxhilfe.exe"), std::string::npos);
    EXPECT_NE(readme->find("\r\n"), std::string::npos);
}

TEST(Hilfeaufruf, ReadsTheCommandLineOfTheGame) {
    struct Fall {
        std::vector<std::string> argumente;
        std::string datei, thema;
    };
    const std::string p = "/spiel/tarvo.dox";
    const Fall fälle[] = {
        {{p + ",", "Anfangs - Menü"}, p, "Anfangs - Menü"}, // as the game starts it
        {{p + ", Anfangs - Menü"}, p, "Anfangs - Menü"},    // the old single command line
        {{p + ",", "Nicht", "genügend", "Geld", "(Gleise)"}, p, "Nicht genügend Geld (Gleise)"},
        {{p}, p, ""},                  // the file's first topic
        {{}, "/ordner/tarvo.dox", ""}, // the game's file of its own folder
        {{"/mit leer/tarvo.dox,", " Karte "}, "/mit leer/tarvo.dox", "Karte"},
    };
    for (const auto& f : fälle) {
        const Aufruf a = AufrufAuswerten(f.argumente, "/ordner");
        EXPECT_EQ(a.Datei, f.datei);
        EXPECT_EQ(a.Thema, f.thema);
    }
}

TEST(Hilfeaufruf, FindsATopicAndNamesOneThatIsMissing) {
    const std::vector<plattform::Hilfethema> themen = {{"Haupt - Menü", "Das Hauptfenster."},
                                                       {"Übersicht", "Die ganze Karte."},
                                                       {"Karte", "Schienen bauen."}};
    EXPECT_EQ(ThemaFinden(themen, "Karte")->Text, "Schienen bauen.");
    EXPECT_EQ(ThemaFinden(themen, "haupt - MENÜ ")->Name, "Haupt - Menü");
    EXPECT_EQ(ThemaFinden(themen, "Kart"), nullptr);
    EXPECT_EQ(ThemaFinden(themen, ""), nullptr);
    EXPECT_EQ(KeineHilfe("Kart"), "Zum Thema „Kart“ gibt es keine Hilfe.");

    auto namen = [](const std::vector<const plattform::Hilfethema*>& v) {
        std::vector<std::string> n;
        for (auto* t : v) n.push_back(t->Name);
        return n;
    };
    EXPECT_EQ(namen(ThemenSuchen(themen, "ÜBER")), (std::vector<std::string>{"Übersicht"}));
    EXPECT_EQ(namen(ThemenSuchen(themen, "karte")), (std::vector<std::string>{"Übersicht", "Karte"}));
    EXPECT_EQ(ThemenSuchen(themen, " ").size(), 3u);
    EXPECT_LT(Sortierschlüssel("Übersicht"), Sortierschlüssel("Universität"));
}

class Hilfefenstertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        ordner.Schreiben("tarvo.dox",
                         "[Inhalt]\r\nAlles über das Spiel.\r\n→ Karte\r\n\r\n[Karte]\r\nDie Karte.\r\n"
                         "[Index]\r\n→ Inhalt\r\n");
        ordner.Schreiben("doxhilfe.dox", "[Hilfe zur Hilfe]\r\nSo benutzen Sie dieses Fenster.\r\n");
    }
    std::unique_ptr<Hilfefenster> Öffnen(const std::string& datei, const std::string& thema) {
        return std::make_unique<Hilfefenster>(ordner / datei, thema, ordner / "doxhilfe.dox");
    }
};

TEST_F(Hilfefenstertest, ShowsTheTopicAndFollowsItsReferences) {
    auto f = Öffnen("tarvo.dox", "Inhalt");
    EXPECT_EQ(f->Titel(), "Inhalt");
    EXPECT_NE(f->Text().find("Alles über das Spiel."), std::string::npos);
    EXPECT_EQ(f->Hinweis(), "");
    EXPECT_EQ(f->Verweisziele(), (std::vector<std::string>{"Karte"}));
    EXPECT_EQ(f->Liste(), (std::vector<std::string>{"Index", "Inhalt", "Karte"}));

    f->ThemaZeigen("Karte");
    EXPECT_EQ(f->Titel(), "Karte");
    f->Zurück();
    EXPECT_EQ(f->Titel(), "Inhalt");

    f->Suchen("karte");
    EXPECT_EQ(f->Liste(), (std::vector<std::string>{"Inhalt", "Karte"}));
    f->ThemaZeigen("Karte");
    EXPECT_EQ(f->Markiert(), "Karte");
    f->ThemaZeigen("Index"); // not in the searched list: the old highlight goes
    EXPECT_EQ(f->Titel(), "Index");
    EXPECT_EQ(f->Markiert(), "");
}

// A topic file in a Windows code page: the row shows a replaced character, but opens its topic.
TEST_F(Hilfefenstertest, ARowWhoseNameIsNotUtf8OpensItsTopic) {
    ordner.Schreiben("alt.dox", "[Gr\xF6\xDF"
                                "e]\r\nIm alten Zeichensatz.\r\n");
    auto f = Öffnen("alt.dox", "Karte");
    auto* liste = f->findChild<QListWidget*>();
    ASSERT_TRUE(liste && liste->count() == 1);
    emit liste->itemClicked(liste->item(0));
    EXPECT_EQ(f->Hinweis(), "");
    EXPECT_NE(f->Text().find("Im alten Zeichensatz."), std::string::npos);
    EXPECT_EQ(f->Markiert(), "Gr\xF6\xDF"
                             "e");
}

TEST_F(Hilfefenstertest, UnknownTopicOpensTheListWithALineSayingSo) {
    auto f = Öffnen("tarvo.dox", "Gibt es nicht");
    EXPECT_EQ(f->Hinweis(), "Zum Thema „Gibt es nicht“ gibt es keine Hilfe.");
    EXPECT_EQ(f->Liste().size(), 3u);
    f->ThemaZeigen("Karte");
    EXPECT_EQ(f->Hinweis(), "");
}

TEST_F(Hilfefenstertest, MissingTopicFileIsToldClearly) {
    auto f = Öffnen("fehlt.dox", "Karte");
    EXPECT_EQ(f->Hinweis(), DateiFehlt(ordner / "fehlt.dox"));
    EXPECT_TRUE(f->Liste().empty());
    f->Zurück(); // nothing to go back to
    EXPECT_EQ(f->Hinweis(), DateiFehlt(ordner / "fehlt.dox"));
}

TEST_F(Hilfefenstertest, F1OpensTheViewersOwnHelp) {
    auto f = Öffnen("tarvo.dox", "Karte");
    f->EigeneHilfeZeigen();
    Hilfefenster* eigene = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = dynamic_cast<Hilfefenster*>(w); h && h != f.get()) eigene = h;
    ASSERT_TRUE(eigene);
    EXPECT_EQ(eigene->Titel(), "Hilfe zur Hilfe");
    delete eigene;
}
