// The page pictures of the tutorial, taken from the game's own windows. A seeded game is started on
// one map of the catalogue through the menu, the new-game window and the map choice, and played to
// the state each page explains; each window is opened through the registry, its timers stopped,
// and taken as it is drawn. The table at the end names the window of every picture.

#include "Tutorialbilder.h"

#include "Hilfefenster.h"
#include "forms/Fensterbau.h"
#include "forms/Programmordner.h"
#include "forms/Register.h"
#include "main/frmBMa.h"
#include "main/frmHaupt.h"
#include "map/frmFdÜä.h"
#include "map/frmKarte.h"
#include "map/frmÜbersicht.h"
#include "military/frmSEM.h"
#include "military/frmSES.h"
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
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <stdexcept>

namespace {

// The map every picture is taken on: small, with enemies, coast and oil.
constexpr const char* Tutorialkarte = "Seenplatte";

void Ruhig(QWidget& w) {
    for (auto* t : w.findChildren<QTimer*>()) t->stop();
    QCoreApplication::processEvents();
}

QImage Bild(QWidget& w) {
    Ruhig(w);
    return w.grab().toImage();
}

// The part of a window around one of its controls, with a margin in pixels.
QImage Ausschnitt(QWidget& w, QWidget* control, QMargins rand) {
    const QRect teil(control->mapTo(&w, QPoint(0, 0)), control->size());
    return Bild(w).copy(teil.marginsAdded(rand).intersected(w.rect()));
}

// Two windows as they stand on the screen: the second over the first's lower right.
QImage Nebeneinander(QWidget& erstes, QWidget& zweites) {
    const QImage a = Bild(erstes), b = Bild(zweites);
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
        liste.Image[i]->setPixmap(Containerbild(66));
        liste.Image[i]->show();
    }
}

template <class F> F& Offen() {
    F* f = forms::Show<F>();
    if (!f) throw std::runtime_error("ein Fenster ließ sich nicht öffnen");
    Ruhig(*f);
    return *f;
}

void Wählen(QListWidget* liste, const QString& name) {
    const auto treffer = liste->findItems(name, Qt::MatchExactly);
    if (treffer.isEmpty()) throw std::runtime_error("Karte " + name.toStdString() + " fehlt im Katalog");
    liste->setCurrentItem(treffer.front());
}

frmHaupt& Hauptfenster() {
    if (frmHaupt* h = forms::IfLoaded<frmHaupt>()) return *h;
    Offen<frmMenü>().cmdNeu_Click();
    Offen<frmNeu>().cmdKartewählen_Click();
    frmKartewählen& wahl = Offen<frmKartewählen>();
    Wählen(wahl.lstSK, Tutorialkarte);
    wahl.lstSK_Click();
    wahl.cmdKartestarten_Click();
    frmHaupt* h = forms::IfLoaded<frmHaupt>();
    if (!h) throw std::runtime_error("das Spiel ließ sich nicht starten");
    Ruhig(*h);
    return *h;
}

// The ticker takes a line at every tick; a few ticks put the queued lines in view and in the log.
void Laufen(frmHaupt& h, int ticks) {
    for (int i = 0; i < ticks; ++i) h.Timer_Timer();
}

void Runden(int n) {
    frmHaupt& h = Hauptfenster();
    for (int i = 0; i < n; ++i) {
        h.cmdRundebeenden_Click();
        Laufen(h, 40);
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
QImage HauptfensterNeu() {
    frmKartewählen& wahl = Offen<frmKartewählen>();
    Wählen(wahl.lstSK, Tutorialkarte);
    wahl.lstSK_Click();
    wahl.cmdKartestarten_Click();
    return Bild(Hauptfenster());
}
QImage HauptfensterAngriff() {
    frmHaupt& h = Hauptfenster();
    h.Infozeile("Feind angreifen: Ihre Einheiten greifen an.");
    return Bild(h);
}
QImage HauptfensterLaufLine() {
    Runden(1);
    return Bild(Hauptfenster());
}
QImage HauptfensterAbteilungen() {
    frmHaupt& h = Hauptfenster();
    spiel().AbteilungBesucht[Abteilung::Industrie] = 1;
    spiel().AbteilungBesucht[Abteilung::Transportwesen] = 1;
    h.AbteilungsmarkenZeigen();
    return Bild(h);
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
    Runden(2);
    return Bild(Offen<frmBMa>());
}
QImage BesondereEreignisse() {
    frmHaupt& h = Hauptfenster();
    return Ausschnitt(h, h.Steuerelemente().cmdBE, QMargins(8, 80, 220, 140));
}
QImage Rundenüberlauf() {
    frmHaupt& h = Hauptfenster();
    return Ausschnitt(h, h.Steuerelemente().lblR, QMargins(140, 40, 260, 160));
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
    return Nebeneinander(k, Offen<frmÜbersicht>());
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
QImage Hilfethema(const char* thema) {
    Hilfefenster fenster(forms::Datei("tarvo.dox"), thema, forms::Datei("doxhilfe.dox"));
    fenster.resize(720, 520);
    fenster.show();
    return Bild(fenster);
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

const std::vector<Aufnahme>& Aufnahmen() {
    // nullptr: the window is not part of the game yet, and its page shows a marked stand-in.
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
        {110, "frmIndustrie", nullptr},
        {111, "frmEa", nullptr},
        {112, "frmSägewerk", nullptr},
        {113, "frmSägewerk", nullptr},
        {114, "frmFE", nullptr},
        {115, "frmSägewerk", nullptr},
        {116, "frmMöbelfabrik", nullptr},
        {117, "frmTextilfabrik", nullptr},
        {118, "frmBekleidungsfabrik", nullptr},
        {119, "frmStahlwerk", nullptr},
        {120, "frmMetallwerke", nullptr},
        {121, "frmNahrungsmittelfabrik", nullptr},
        {122, "frmKapitol", nullptr},
        {123, "frmBerufsschule", nullptr},
        {124, "frmBerufsschule", nullptr},
        {125, "frmUniversität", nullptr},
        {126, "frmUniversität", nullptr},
        {127, "frmRangierbahnhof", nullptr},
        {128, "frmSchiffswerft", nullptr},
        {129, "frmSchiffswerft", nullptr},
        {130, "frmKarte", Ölfelder},
        {131, "frmGarnison", nullptr},
        {132, "frmGarnison", nullptr},
        {133, "frmGarnison", nullptr},
        {134, "frmGarnison", nullptr},
        {135, "frmLagerhaus", nullptr},
        {136, "frmTransportwesen", nullptr},
        {137, "frmTransportwesen", nullptr},
        {138, "frmWaren", nullptr},
        {139, "frmWaren", nullptr},
        {140, "frmTechnologien", nullptr},
        {141, "frmHandelsbuch", nullptr},
        {142, "frmHandelsbuch", nullptr},
        {143, "frmBankwesen", nullptr},
        {144, "frmBankwesen", nullptr},
        {145, "frmBankwesen", nullptr},
        {146, "frmSEM", Landschlacht},
        {147, "frmSES", Seeschlacht},
        {148, "frmStatistik", nullptr},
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
