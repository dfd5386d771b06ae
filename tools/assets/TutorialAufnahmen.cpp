// The page pictures of the tutorial, taken from the game's own windows. A seeded game is started on
// one map of the catalogue through the menu, the new-game window and the map choice, and played to
// the state each page explains; each window is opened through the registry, its timers stopped,
// and taken as it is drawn. The table at the end names the window of every picture.

#include "Tutorialbilder.h"

#include "Hilfefenster.h"
#include "forms/Fensterbau.h"
#include "forms/Programmordner.h"
#include "forms/Register.h"
#include "forms/Twips.h"
#include "industry/frmBekleidungsfabrik.h"
#include "industry/frmFE.h"
#include "industry/frmIndustrie.h"
#include "industry/frmKapitol.h"
#include "industry/frmLagerhaus.h"
#include "industry/frmMetallwerke.h"
#include "industry/frmMöbelfabrik.h"
#include "industry/frmNahrungsmittelfabrik.h"
#include "industry/frmRangierbahnhof.h"
#include "industry/frmStahlwerk.h"
#include "industry/frmSägewerk.h"
#include "industry/frmTextilfabrik.h"
#include "main/frmBMa.h"
#include "main/frmHaupt.h"
#include "map/frmFdÜä.h"
#include "map/frmKarte.h"
#include "map/frmÜbersicht.h"
#include "military/frmGarnison.h"
#include "military/frmSEM.h"
#include "military/frmSES.h"
#include "military/frmSchiffswerft.h"
#include "military/frmStatistik.h"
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
#include "trade/frmBankwesen.h"
#include "trade/frmHandelsbuch.h"
#include "trade/frmTransportwesen.h"
#include "trade/frmWaren.h"
#include "workforce/frmBerufsschule.h"
#include "workforce/frmEa.h"
#include "workforce/frmTechnologien.h"
#include "workforce/frmUniversität.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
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

frmIndustrie& Industrie() {
    Hauptfenster().cmdIndustrie_Click();
    return Offen<frmIndustrie>();
}

// A building opened through its button in the overview, as the player does: it is marked visited.
template <class F> F& Gebäudefenster(Gebäude g) {
    Industrie().cmdGebäude_Click(g);
    return Offen<F>();
}

// A slider moved by the player: the value, then the window's handler.
template <class H> void Ziehen(forms::Auftragsregler* regler, int wert, H handler) {
    regler->Value(wert);
    handler();
}

template <class F> void Bestellen(F& fenster, int regler, int wert) {
    Ziehen(fenster.Slider[regler], wert, [&] { fenster.Slider_Change(regler); });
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
    frmSägewerk& säge = Gebäudefenster<frmSägewerk>(Gebäude::Sägewerk);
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
// ---- The departments ----

// The workforce of a game some turns on, so that every building of these pages gets its labour.
void Belegschaft() {
    Spielzustand& s = spiel();
    s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter] = 12;
    s.Arbeiter[Ausbildungsstufe::Facharbeiter] = 7;
    s.Arbeiter[Ausbildungsstufe::Meister] = 4;
    s.VerfügbareArbeitskräfte = 12 + 2 * 7 + 4 * 4;
}
QImage IndustrieÜbersicht() {
    Belegschaft();
    Industrie();
    forms::Unload(Gebäudefenster<frmSägewerk>(Gebäude::Sägewerk));
    forms::Unload(Gebäudefenster<frmKapitol>(Gebäude::Kapitol));
    forms::Unload(Gebäudefenster<frmLagerhaus>(Gebäude::Lagerhaus));
    return Bild(Industrie());
}
// The overview with the menu that a right click on a worker icon opens, and the dialog beside it.
QImage Auflösen() {
    frmIndustrie& industrie = Industrie();
    const QImage links = Bild(industrie);
    QMenu menü;
    menü.addAction("Auflösen");
    const QImage eintrag = menü.grab().toImage();
    laufzeit().Auflösungskennung = "I1";
    forms::ShowModal<frmEa>();
    frmEa& ea = Offen<frmEa>();
    Ziehen(ea.SliderAE, 2, [&] { ea.SliderAE_Change(); });
    const QImage dialog = Bild(ea);
    ea.cmdAbbrechen_Click();

    const QRect symbol(industrie.pic[2]->mapTo(&industrie, QPoint(0, 0)), industrie.pic[2]->size());
    const int abstand = 40;
    QImage bild(links.width() + abstand + dialog.width(), links.height(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.drawImage(0, 0, links);
    p.drawImage(symbol.center() + QPoint(6, 6), eintrag);
    p.drawImage(links.width() + abstand, symbol.top(), dialog);
    return bild;
}
QImage Fabrikfenster() {
    frmSägewerk& säge = Gebäudefenster<frmSägewerk>(Gebäude::Sägewerk);
    Bestellen(säge, 0, 1);
    Bestellen(säge, 1, 1);
    return Bild(säge);
}
// The top of the sawmill: an order beyond the capacity steps back and marks it; an expansion is
// ordered and its sign shows.
QImage Fehlmarken() {
    frmSägewerk& säge = Gebäudefenster<frmSägewerk>(Gebäude::Sägewerk);
    Bestellen(säge, 0, 2);
    // The dialog stays in view for the next picture; the main window's Tag answers for it.
    if (forms::Hauptfensteransicht* h = forms::Hauptfenster()) h->Tag() = 1;
    säge.cmdErweitern_Click();
    const QRect oben = säge.lblKapazität->geometry().united(säge.cmdErweitern->geometry());
    const QPoint fläche = säge.lblKapazität->parentWidget()->mapTo(&säge, QPoint(0, 0));
    return Bild(säge).copy(oben.translated(fläche).adjusted(-16, -12, 16, 4));
}
QImage Erweitern() {
    return Bild(Offen<frmFE>());
}
QImage Sägewerk() {
    forms::Unload<frmFE>();
    forms::Unload<frmSägewerk>();
    return Bild(Gebäudefenster<frmSägewerk>(Gebäude::Sägewerk));
}
template <class F> QImage Fabrik(Gebäude g, std::initializer_list<int> aufträge) {
    F& fenster = Gebäudefenster<F>(g);
    int regler = 0;
    for (int wert : aufträge) Bestellen(fenster, regler++, wert);
    return Bild(fenster);
}
QImage Möbelfabrik() {
    return Fabrik<frmMöbelfabrik>(Gebäude::Möbelfabrik, {1});
}
QImage Textilfabrik() {
    return Fabrik<frmTextilfabrik>(Gebäude::Textilfabrik, {2});
}
QImage Bekleidungsfabrik() {
    return Fabrik<frmBekleidungsfabrik>(Gebäude::Bekleidungsfabrik, {1});
}
QImage Stahlwerk() {
    return Fabrik<frmStahlwerk>(Gebäude::Stahlwerk, {2});
}
QImage Metallwerke() {
    return Fabrik<frmMetallwerke>(Gebäude::Metallwerke, {0, 1});
}
QImage Nahrungsmittelfabrik() {
    frmNahrungsmittelfabrik& f = Gebäudefenster<frmNahrungsmittelfabrik>(Gebäude::Nahrungsmittelfabrik);
    Ziehen(f.Slider, 2, [&] { f.Slider_Change(); });
    return Bild(f);
}
QImage Kapitol() {
    return Fabrik<frmKapitol>(Gebäude::Kapitol, {2});
}
QImage Berufsschule() {
    frmBerufsschule& schule = Gebäudefenster<frmBerufsschule>(Gebäude::Berufsschule);
    Ziehen(schule.Slider1, 2, [&] { schule.Slider1_Change(); });
    Ziehen(schule.Slider2, 1, [&] { schule.Slider2_Change(); });
    return Bild(schule);
}
// The school's rows of what each kind of worker is worth, right of its picture.
QImage Arbeitswert() {
    frmBerufsschule& schule = Gebäudefenster<frmBerufsschule>(Gebäude::Berufsschule);
    const int links = forms::Px(6360) + 2;
    return Bild(schule).copy(links, 0, schule.width() - links, forms::Px(2520) - 2);
}
QImage Universität() {
    frmUniversität& uni = Gebäudefenster<frmUniversität>(Gebäude::Universität);
    uni.SSTabUniversität->setCurrentIndex(0);
    constexpr size_t förster = 9;
    Ziehen(uni.Slider[förster], 1, [&] { uni.Slider_Change(förster); });
    uni.cmdName_Click(förster);
    return Bild(uni);
}
QImage UniversitätVorhanden() {
    frmUniversität& uni = Gebäudefenster<frmUniversität>(Gebäude::Universität);
    uni.SSTabUniversität->setCurrentIndex(1);
    uni.cmdOK->setFocus();
    return Bild(uni);
}
QImage Rangierbahnhof() {
    return Fabrik<frmRangierbahnhof>(Gebäude::Rangierbahnhof, {3});
}
// The shipyard: a frigate's figures and an order for one.
QImage Schiffswerft() {
    frmSchiffswerft& werft = Gebäudefenster<frmSchiffswerft>(Gebäude::Schiffswerft);
    werft.Tabs->setCurrentIndex(0);
    Ziehen(werft.SliderSchiff[Schiffstyp::Fregatten], 1,
           [&] { werft.SliderSchiff_Change(Schiffstyp::Fregatten); });
    return Bild(werft);
}
QImage Geleitschutz() {
    frmSchiffswerft& werft = Gebäudefenster<frmSchiffswerft>(Gebäude::Schiffswerft);
    werft.Tabs->setCurrentIndex(1);
    werft.cmdOK->setFocus();
    return Bild(werft);
}
frmGarnison& Garnison(int karte) {
    forms::Unload<frmSchiffswerft>();
    frmGarnison& garnison = Gebäudefenster<frmGarnison>(Gebäude::Garnison);
    garnison.Tabs->setCurrentIndex(karte);
    garnison.cmdOK->setFocus();
    return garnison;
}
// Infantry's figures and an order for two.
QImage GarnisonEinheiten() {
    frmGarnison& g = Garnison(0);
    Ziehen(g.SliderEinheit[Einheitentyp::Infanterie], 2,
           [&] { g.SliderEinheit_Change(Einheitentyp::Infanterie); });
    return Bild(g);
}
// The cuirassiers' costs and upkeep.
QImage GarnisonUnterhalt() {
    frmGarnison& g = Garnison(0);
    g.cmdEinheit_Click(Einheitentyp::Kürassiere);
    return Bild(g);
}
QImage GarnisonOrdnung() {
    return Bild(Garnison(1));
}
// The infantry keeps order too: nothing missing any more.
QImage GarnisonBedarf() {
    frmGarnison& g = Garnison(1);
    Ziehen(g.Slider[Einheitentyp::Infanterie], 1, [&] { g.Slider_Change(Einheitentyp::Infanterie); });
    return Bild(g);
}
QImage Lagerhaus() {
    forms::Unload<frmGarnison>();
    forms::Unload<frmIndustrie>();
    return Bild(Gebäudefenster<frmLagerhaus>(Gebäude::Lagerhaus));
}
frmTransportwesen& Transportwesen() {
    forms::Unload<frmIndustrie>();
    Hauptfenster().cmdTransportwesen_Click();
    return Offen<frmTransportwesen>();
}
QImage Transport() {
    // The foresters of the university are at work after the turn end.
    Runden(1);
    frmTransportwesen& t = Transportwesen();
    for (size_t i = 0; i < t.Slider.size(); ++i)
        if (t.Slider[i]->Max() > 0) Bestellen(t, static_cast<int>(i), t.Slider[i]->Max());
    return Bild(t);
}
// The left column of rows at their own size: coal to horses.
QImage TransportZeilen() {
    return Bild(Transportwesen()).copy(16, 54, 402, 436);
}
frmWaren& Markt(int karte) {
    forms::Unload<frmTransportwesen>();
    Hauptfenster().cmdWaren_Click();
    frmWaren& w = Offen<frmWaren>();
    w.SSTabWaren->setCurrentIndex(karte);
    return w;
}
void Auftrag(frmWaren& w, size_t zeile, Marktoption option, int menge) {
    w.Zeilen[zeile].optK->setChecked(option == Marktoption::Kaufen);
    w.Zeilen[zeile].optV->setChecked(option == Marktoption::Verkaufen);
    w.Option_Click(zeile, option);
    Ziehen(w.Zeilen[zeile].Slider, menge, [&] { w.Slider_Change(zeile); });
}
QImage Fertigwaren() {
    frmWaren& w = Markt(0);
    Auftrag(w, 1, Marktoption::Verkaufen, 4);
    Auftrag(w, 8, Marktoption::Kaufen, 3);
    return Bild(w);
}
QImage Rohwaren() {
    frmWaren& w = Markt(1);
    Auftrag(w, 9 + 3, Marktoption::Kaufen, 2);
    return Bild(w);
}
// The first technology bought when it came up, the second on offer since.
QImage Technologien() {
    forms::Unload<frmWaren>();
    Runden(4);
    Hauptfenster().cmdTechnologien_Click();
    Offen<frmTechnologien>().cmdTech_Click(0);
    forms::Unload<frmTechnologien>();
    Runden(6);
    Hauptfenster().cmdTechnologien_Click();
    return Bild(Offen<frmTechnologien>());
}
QImage Abschluss() {
    forms::Unload<frmTechnologien>();
    Hauptfenster().cmdRundebeenden_Click();
    return Bild(Offen<frmHandelsbuch>());
}
QImage Handelsbuch() {
    forms::Unload<frmHandelsbuch>();
    Laufen(Hauptfenster(), 40);
    Hauptfenster().cmdHandelsbuch_Click();
    frmHandelsbuch& buch = Offen<frmHandelsbuch>();
    buch.cmdL_Click();
    // The sums, the summary and the arrows at their own size.
    return Bild(buch).copy(0, 470, buch.width(), buch.height() - 470);
}
frmBankwesen& Bank(int karte) {
    forms::Unload<frmHandelsbuch>();
    Hauptfenster().cmdBankwesen_Click();
    frmBankwesen& b = Offen<frmBankwesen>();
    b.SSTabBankwesen->setCurrentIndex(karte);
    return b;
}
QImage Börse() {
    return Bild(Bank(0));
}
// The controls under the chart of the second company at their own size, with the price of an
// earlier turn looked up.
QImage Börsendetail() {
    frmBankwesen& b = Bank(0);
    b.SSTabBörse->setCurrentIndex(1);
    b.Börse[1].txtKR->setText("3");
    b.cmdKdR_Click(1);
    return Bild(b).copy(20, 515, 614, 105);
}
QImage Kredit() {
    frmBankwesen& b = Bank(1);
    b.txtAa->setText("20000");
    b.cmdAa_Click();
    return Bild(b);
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
// The player's record after the two battles.
QImage Statistik() {
    Hauptfenster().cmdStatistik_Click();
    frmStatistik& st = Offen<frmStatistik>();
    st.optStatistiken[0]->setChecked(true);
    st.optStatistiken_Click(0);
    return Bild(st);
}
QImage Meldungsverlauf() {
    forms::Unload<frmStatistik>();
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
