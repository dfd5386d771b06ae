// The page pictures of the tutorial, taken from the game's own windows in the seeded game, each in
// the state its page explains: the start and the main window, the map, the battles, the records and
// the help here, the departments in TutorialAbteilungen.cpp. The table at the end names the window
// of every picture, in the order they are taken.

#include "Tutorialbilder.h"

#include "Abteilungsaufnahmen.h"
#include "Aufnahmehilfen.h"

#include "Hilfefenster.h"
#include "forms/Fensterbau.h"
#include "forms/QtHost.h"
#include "forms/Register.h"
#include "industry/frmSägewerk.h"
#include "main/frmBMa.h"
#include "main/frmHaupt.h"
#include "map/frmFdÜä.h"
#include "map/frmKarte.h"
#include "map/frmÜbersicht.h"
#include "military/frmSEM.h"
#include "military/frmSES.h"
#include "military/frmStatistik.h"
#include "platform/Programmordner.h"
#include "services/Abbaugebiete.h"
#include "shell/Punkteliste.h"
#include "shell/Punktewertung.h"
#include "shell/Schrittfenster.h"
#include "shell/Spielstarten.h"
#include "shell/frmEnde.h"
#include "shell/frmInfo.h"
#include "shell/frmKartewählen.h"
#include "shell/frmMenü.h"
#include "shell/frmNeu.h"
#include "shell/frmPunkte.h"
#include "shell/frmStart.h"
#include "state/Feldwert.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QApplication>
#include <QPainter>
#include <stdexcept>

namespace {

using namespace aufnahme;

// The part of a window around one of its controls, with a margin in pixels.
QImage Ausschnitt(QWidget& w, QWidget* control, QMargins rand) {
    const QRect teil(control->mapTo(&w, QPoint(0, 0)), control->size());
    return Bild(w).copy(teil.marginsAdded(rand).intersected(w.rect()));
}

// Two windows as they stand on the screen: the second over the first's lower right.
QImage Nebeneinander(const QImage& a, const QImage& b) {
    QImage bild(a.width() + b.width() / 2, a.height() + b.height() / 3, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.drawImage(0, 0, a);
    p.drawImage(bild.width() - b.width(), bild.height() - b.height(), b);
    return bild;
}

// The splash and the closing window tick off their steps with picture 66.
void Haken(Schrittliste& liste, int bis) {
    for (int i = 1; i <= bis; ++i) {
        liste.Image[i]->setPixmap(forms::Containerbild(66));
        liste.Image[i]->show();
    }
}

// A field of the map of that kind, owned by the player when asked.
std::optional<Feld> FeldSuchen(bool (*passt)(const Feldinhalt&)) {
    const Spielzustand& s = spiel();
    for (int y = 1; y <= s.Kartenhöhe; ++y)
        for (int x = 1; x <= s.Kartenbreite; ++x)
            if (auto f = FeldwertZerlegen(s.Kartenfelder[x][y]); f && passt(*f)) return Feld{x, y};
    return std::nullopt;
}

frmKarte& Karte() {
    Hauptfenster();
    return Offen<frmKarte>();
}

int KachelVon(frmKarte& k, Feld f) {
    k.Springen(std::max(1, f.x - 7), std::max(1, f.y - 4));
    if (auto i = k.ansicht.KachelMitFeld(f)) return *i;
    throw std::runtime_error("ein Feld ist nicht in der Ansicht");
}

QImage Hilfethema(const char* thema) {
    Hilfefenster fenster(plattform::Datei("tarvo.dox"), thema, plattform::Datei("doxhilfe.dox"));
    fenster.resize(720, 520);
    fenster.show();
    return Bild(fenster);
}

// ---- The pictures, in page order ----

QImage Intro() {
    frmStart* start = forms::Load<frmStart>();
    start->Timer->stop();
    start->show();
    return Bild(*start);
}
QImage Startmarken() {
    frmStart* start = forms::Load<frmStart>();
    Haken(*start, 3);
    QImage bild = Bild(*start);
    start->Timer->stop();
    forms::Unload(*start);
    return bild;
}
QImage Anfangsmenü() {
    return Bild(Offen<frmMenü>());
}
QImage NeuesSpiel() {
    Offen<frmMenü>().cmdNeu_Click();
    return Bild(Offen<frmNeu>());
}
QImage Kartenwahl() {
    Offen<frmNeu>().cmdKartewählen_Click();
    return Bild(Offen<frmKartewählen>());
}
// The main window's parts, each at its own size: the pages point at their controls one by one.
QImage HauptfensterNeu() {
    frmKartewählen& wahl = Offen<frmKartewählen>();
    Wählen(wahl.lstSK, Tutorialkarte);
    wahl.lstSK_Click();
    wahl.cmdKartestarten_Click();
    // The left column: money, turn, help and the settings.
    return Bild(Hauptfenster()).copy(0, 0, 254, 366);
}
// The info line across the top, and below its right end the attack buttons, the statistics and
// the column of the back, save, load and map buttons.
QImage HauptfensterAngriff() {
    frmHaupt& h = Hauptfenster();
    h.Nahrungszahl_Click(Nahrungsart::Getreide);
    const QImage ganz = Bild(h);
    const QRect infozeile(259, 21, 761, 25), rechts(747, 46, 281, 340);
    QImage bild(infozeile.width(), infozeile.height() + 12 + rechts.height(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.drawImage(0, 0, ganz.copy(infozeile));
    p.drawImage(bild.width() - rechts.width(), infozeile.height() + 12, ganz.copy(rechts));
    return bild;
}
// The strip along the bottom: the stocks, and the ticker with the lines of the sawmill's first
// orders and of the turn end that books them.
QImage HauptfensterLaufLine() {
    frmHaupt& h = Hauptfenster();
    frmSägewerk& säge = Gebäudeöffnen<frmSägewerk>(Gebäude::Sägewerk);
    Bestellen(säge, 0, 1);
    Bestellen(säge, 1, 1);
    Runden(1);
    return Bild(h).copy(3, 676, 1018, 88);
}
// The department buttons with their marks, two departments visited.
QImage HauptfensterAbteilungen() {
    frmHaupt& h = Hauptfenster();
    spiel().AbteilungBesucht[Abteilung::Industrie] = 1;
    spiel().AbteilungBesucht[Abteilung::Transportwesen] = 1;
    h.AbteilungsmarkenZeigen();
    return Bild(h).copy(372, 100, 320, 490);
}
QImage Ölfelder() {
    frmKarte& k = Karte();
    const auto öl =
        FeldSuchen([](const Feldinhalt& f) { return AbbaugebietVon(f.Art) == Abbaugebiet::Ölvorkommen; });
    if (!öl) throw std::runtime_error("die Karte hat kein Ölvorkommen");
    k.Img_MouseMove(KachelVon(k, *öl));
    return Bild(k);
}
// The first enemy still in the game.
int ErsterFeind() {
    for (Feind e : Alle<Feind>())
        if (spiel().FeindAktiv[e] == 1) return Nr(e);
    throw std::runtime_error("kein Feind mehr im Spiel");
}
QImage Landschlacht() {
    spiel().Einheiten[Einheitentyp::Infanterie] = 40;
    spiel().Einheiten[Einheitentyp::Plänkler] = 25;
    Hauptfenster().cmdFAM_Click(ErsterFeind());
    return Bild(Offen<frmSEM>());
}
QImage Seeschlacht() {
    spiel().Schiffe[Schiffstyp::Fregatten] = 12;
    Hauptfenster().cmdFAS_Click(ErsterFeind());
    return Bild(Offen<frmSES>());
}
QImage Meldungsverlauf() {
    forms::Unload<frmStatistik>();
    Runden(2);
    return Bild(Offen<frmBMa>());
}
QImage BesondereEreignisse() {
    frmHaupt& h = Hauptfenster();
    // Down to the auto-save row: the ticker speed's label below it would be cut in half.
    return Ausschnitt(h, h.Steuerelemente().cmdBE, QMargins(8, 80, 220, 126));
}
// What a counter at its limit brings up at the turn end: the name prompt in front of the help
// topic that tells what is recorded.
QImage Rundenüberlauf() {
    const QImage hilfe = Hilfethema("Überlauf");
    const auto frage = forms::Eingabefenster("Geben Sie Ihren Namen ein.", "Namen eingeben.", "");
    frage->setTextValue("Tutor");
    frage->show();
    return Nebeneinander(hilfe, Bild(*frage));
}
QImage Punkte() {
    PunktezeileAnhängen(Punktezeile(18450, "Anna", false));
    PunktezeileAnhängen(Punktezeile(12020, "Bert", false));
    PunktezeileAnhängen(Punktezeile(25310, "Clara", true));
    return Bild(Offen<frmPunkte>());
}
QImage Info() {
    frmInfo& info = Offen<frmInfo>();
    for (int i = 0; i < 240; ++i) info.Timer_Timer();
    return Bild(info);
}
QImage KarteTeil1() {
    frmKarte& k = Karte();
    k.tabKarte->setCurrentIndex(0);
    const Spielzustand& s = spiel();
    k.Img_MouseMove(KachelVon(k, {s.HauptstadtX, s.HauptstadtY}));
    return Bild(k);
}
QImage KarteTeil2() {
    frmKarte& k = Karte();
    k.tabKarte->setCurrentIndex(1);
    const Spielzustand& s = spiel();
    k.picGleis_Click(0);
    for (int dx = 1; dx <= 3; ++dx) k.Img_Click(KachelVon(k, {s.HauptstadtX + dx, s.HauptstadtY}));
    return Bild(k);
}
QImage KarteTeil3() {
    frmKarte& k = Karte();
    k.cmdÜbersicht_Click();
    frmÜbersicht& ü = Offen<frmÜbersicht>();
    const QImage karte = Bild(k);
    return Nebeneinander(karte, Bild(ü));
}
QImage Übersicht() {
    return Bild(Offen<frmÜbersicht>());
}
QImage Farbeditor() {
    Offen<frmÜbersicht>().cmdFarbenändern_Click();
    frmFdÜä& f = Offen<frmFdÜä>();
    f.lstFelder->setCurrentRow(5);
    f.lstFelder_Click();
    return Bild(f);
}
QImage Karteninfo() {
    forms::Unload<frmÜbersicht>();
    frmKartewählen& wahl = Offen<frmKartewählen>();
    Wählen(wahl.lstSkK, "Ottos Archipel");
    wahl.lstSkK_Click();
    return Bild(wahl);
}
QImage GleiseUndRückgängig() {
    frmKarte& k = Karte();
    k.tabKarte->setCurrentIndex(1);
    const Spielzustand& s = spiel();
    k.picGleis_Click(2);
    k.Img_Click(KachelVon(k, {s.HauptstadtX, s.HauptstadtY + 1}));
    return Bild(k);
}
QImage NeueKarteGesperrt() {
    frmNeu& neu = *forms::Load<frmNeu>();
    neu.show();
    return Ausschnitt(neu, neu.cmdNeueKarteerstellen, QMargins(12, 12, 12, 12));
}
QImage KartenknöpfeGesperrt() {
    frmKartewählen& wahl = Offen<frmKartewählen>();
    const QRect knöpfe = wahl.cmdZurück->geometry().united(wahl.cmdKarteimportieren->geometry());
    return Bild(wahl).copy(
        QRect(wahl.cmdZurück->mapTo(&wahl, QPoint(0, 0)), knöpfe.size()).adjusted(-12, -12, 12, 12));
}
QImage GitterUndTempo() {
    frmKarte& k = Karte();
    k.tabKarte->setCurrentIndex(0);
    k.CheckGN->setChecked(true);
    k.CheckGN_Click();
    k.optSchnell->setChecked(true);
    k.optSchnell_Click();
    return Bild(k);
}
QImage Feindverteilung() {
    Karte().cmdÜbersicht_Click();
    frmÜbersicht& ü = Offen<frmÜbersicht>();
    ü.optFeindverteilung->setChecked(true);
    ü.optFeindverteilung_Click();
    return Bild(ü);
}
QImage KeineHauptstadt() {
    return Hilfethema("Keine Hauptstadt");
}
QImage Feldinformation() {
    frmKarte& k = Karte();
    k.tabKarte->setCurrentIndex(0);
    const auto wald = FeldSuchen([](const Feldinhalt& f) { return f.Besitzer != Spieler; });
    if (wald) k.Img_MouseMove(KachelVon(k, *wald));
    return Bild(k);
}
QImage Kartengröße() {
    forms::Unload<frmÜbersicht>();
    frmKartewählen& wahl = Offen<frmKartewählen>();
    Wählen(wahl.lstSK, "Große Ebene");
    wahl.lstSK_Click();
    wahl.cmdÜbersichtanzeigen_Click();
    return Bild(Offen<frmÜbersicht>());
}
QImage Beenden() {
    frmEnde* ende = forms::Load<frmEnde>();
    ende->Timer->stop();
    Haken(*ende, 1);
    ende->show();
    return Bild(*ende);
}
QImage Hilfe() {
    return Hilfethema("Haupt - Menü");
}

} // namespace

using namespace aufnahme;

const std::vector<Aufnahme>& Aufnahmen() {
    static const std::vector<Aufnahme> tabelle = {
        {101, "frmStart", Intro},
        {102, "frmStart", Startmarken},
        {103, "frmMenü", Anfangsmenü},
        {104, "frmNeu", NeuesSpiel},
        {105, "frmKartewählen", Kartenwahl},
        {106, "frmHaupt", HauptfensterNeu},
        {107, "frmHaupt", HauptfensterAngriff},
        {108, "frmHaupt", HauptfensterLaufLine},
        {109, "frmHaupt", HauptfensterAbteilungen},
        {110, "frmIndustrie", IndustrieÜbersicht},
        {111, "frmEa", Auflösen},
        {112, "frmSägewerk", Fabrikfenster},
        {113, "frmSägewerk", Fehlmarken},
        {114, "frmFE", Erweitern},
        {115, "frmSägewerk", Sägewerk},
        {116, "frmMöbelfabrik", Möbelfabrik},
        {117, "frmTextilfabrik", Textilfabrik},
        {118, "frmBekleidungsfabrik", Bekleidungsfabrik},
        {119, "frmStahlwerk", Stahlwerk},
        {120, "frmMetallwerke", Metallwerke},
        {121, "frmNahrungsmittelfabrik", Nahrungsmittelfabrik},
        {122, "frmKapitol", Kapitol},
        {123, "frmBerufsschule", Berufsschule},
        {124, "frmBerufsschule", Arbeitswert},
        {125, "frmUniversität", Universität},
        {126, "frmUniversität", UniversitätVorhanden},
        {127, "frmRangierbahnhof", Rangierbahnhof},
        {128, "frmSchiffswerft", Schiffswerft},
        {129, "frmSchiffswerft", Geleitschutz},
        {130, "frmKarte", Ölfelder},
        {131, "frmGarnison", GarnisonEinheiten},
        {132, "frmGarnison", GarnisonUnterhalt},
        {133, "frmGarnison", GarnisonOrdnung},
        {134, "frmGarnison", GarnisonBedarf},
        {135, "frmLagerhaus", Lagerhaus},
        {136, "frmTransportwesen", Transport},
        {137, "frmTransportwesen", TransportZeilen},
        {138, "frmWaren", Fertigwaren},
        {139, "frmWaren", Rohwaren},
        {140, "frmTechnologien", Technologien},
        {141, "frmHandelsbuch", Abschluss},
        {142, "frmHandelsbuch", Handelsbuch},
        {143, "frmBankwesen", Börse},
        {144, "frmBankwesen", Börsendetail},
        {145, "frmBankwesen", Kredit},
        {146, "frmSEM", Landschlacht},
        {147, "frmSES", Seeschlacht},
        {148, "frmStatistik", Statistik},
        {149, "frmBMa", Meldungsverlauf},
        {150, "frmHaupt", BesondereEreignisse},
        {151, "frmHaupt", Rundenüberlauf},
        {152, "frmPunkte", Punkte},
        {153, "frmInfo", Info},
        {154, "frmKarte", KarteTeil1},
        {155, "frmKarte", KarteTeil2},
        {156, "frmKarte", KarteTeil3},
        {157, "frmÜbersicht", Übersicht},
        {158, "frmFdÜä", Farbeditor},
        {159, "frmKartewählen", Karteninfo},
        {160, "frmKarte", GleiseUndRückgängig},
        {161, "frmNeu", NeueKarteGesperrt},
        {162, "frmKartewählen", KartenknöpfeGesperrt},
        {163, "frmKarte", GitterUndTempo},
        {164, "frmÜbersicht", Feindverteilung},
        {165, "Hilfefenster", KeineHauptstadt},
        {166, "frmKarte", Feldinformation},
        {167, "frmÜbersicht", Kartengröße},
        {168, "frmEnde", Beenden},
        {169, "Hilfefenster", Hilfe},
    };
    return tabelle;
}
