// The page pictures of the departments: the industry overview and its buildings, the disbanding
// dialog, transport, market, technologies, trade book, bank and the statistics, each in the state its
// page explains.

#include "Abteilungsaufnahmen.h"

#include "Aufnahmehilfen.h"
#include "forms/Hauptfenster.h"
#include "forms/Konventionen.h"
#include "forms/Twips.h"
#include "industry/frmBekleidungsfabrik.h"
#include "industry/frmFE.h"
#include "industry/frmKapitol.h"
#include "industry/frmLagerhaus.h"
#include "industry/frmMetallwerke.h"
#include "industry/frmMöbelfabrik.h"
#include "industry/frmNahrungsmittelfabrik.h"
#include "industry/frmRangierbahnhof.h"
#include "industry/frmStahlwerk.h"
#include "industry/frmSägewerk.h"
#include "industry/frmTextilfabrik.h"
#include "main/frmHaupt.h"
#include "military/frmGarnison.h"
#include "military/frmSchiffswerft.h"
#include "military/frmStatistik.h"
#include "state/Auflösungskennung.h"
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

#include <QMenu>
#include <QPainter>
#include <QTabWidget>

namespace aufnahme {

namespace {

// The workforce of a game some turns on, so that every building of these pages gets its labour.
void Belegschaft() {
    Spielzustand& s = spiel();
    s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter] = 12;
    s.Arbeiter[Ausbildungsstufe::Facharbeiter] = 7;
    s.Arbeiter[Ausbildungsstufe::Meister] = 4;
    s.VerfügbareArbeitskräfte = 12 + 2 * 7 + 4 * 4;
}

template <class F> QImage Fabrik(Gebäude g, std::initializer_list<int> aufträge) {
    F& fenster = Gebäudeöffnen<F>(g);
    int regler = 0;
    for (int wert : aufträge) Bestellen(fenster, regler++, wert);
    return Bild(fenster);
}

frmGarnison& Garnison(int karte) {
    forms::Unload<frmSchiffswerft>();
    frmGarnison& garnison = Gebäudeöffnen<frmGarnison>(Gebäude::Garnison);
    garnison.Tabs->setCurrentIndex(karte);
    garnison.cmdOK->setFocus();
    return garnison;
}

frmTransportwesen& Transportwesen() {
    forms::Unload<frmIndustrie>();
    Hauptfenster().cmdTransportwesen_Click();
    return Offen<frmTransportwesen>();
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

frmBankwesen& Bank(int karte) {
    forms::Unload<frmHandelsbuch>();
    Hauptfenster().cmdBankwesen_Click();
    frmBankwesen& b = Offen<frmBankwesen>();
    b.SSTabBankwesen->setCurrentIndex(karte);
    return b;
}

} // namespace

QImage IndustrieÜbersicht() {
    Belegschaft();
    Industrie();
    forms::Unload(Gebäudeöffnen<frmSägewerk>(Gebäude::Sägewerk));
    forms::Unload(Gebäudeöffnen<frmKapitol>(Gebäude::Kapitol));
    forms::Unload(Gebäudeöffnen<frmLagerhaus>(Gebäude::Lagerhaus));
    return Bild(Industrie());
}

// The overview with the menu that a right click on a worker icon opens, and the dialog beside it.
QImage Auflösen() {
    frmIndustrie& industrie = Industrie();
    const QImage links = Bild(industrie);
    QMenu menü;
    menü.addAction("Auflösen");
    const QImage eintrag = menü.grab().toImage();
    laufzeit().Auflösungskennung = AuflösungskennungVon(Ausbildungsstufe::UngelernteArbeiter);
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
    frmSägewerk& säge = Gebäudeöffnen<frmSägewerk>(Gebäude::Sägewerk);
    Bestellen(säge, 0, 1);
    Bestellen(säge, 1, 1);
    return Bild(säge);
}

// The top of the sawmill: an order beyond the capacity steps back and marks it; an expansion is
// ordered and its sign shows.
QImage Fehlmarken() {
    frmSägewerk& säge = Gebäudeöffnen<frmSägewerk>(Gebäude::Sägewerk);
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
    return Bild(Gebäudeöffnen<frmSägewerk>(Gebäude::Sägewerk));
}

QImage Möbelfabrik() {
    return Fabrik<frmMöbelfabrik>(Gebäude::Möbelfabrik, {1});
}

// The window has no room for the cloth at the end of the recipe row and sets it below the row; the
// page shows the recipe in one line, its pictures drawn closer together, "oder" before the wool.
QImage Textilfabrik() {
    frmTextilfabrik& fabrik = Gebäudeöffnen<frmTextilfabrik>(Gebäude::Textilfabrik);
    Bestellen(fabrik, 0, 2);
    const int top = 5280, abstand = 120, ersteWolle = 5;
    int left = 360;
    for (size_t i = 0; i < fabrik.pic.size(); ++i) {
        if (i == ersteWolle) {
            forms::Platzieren(fabrik.lbl, left, top + 120, 375, 255);
            left += 375 + abstand;
        }
        forms::Platzieren(fabrik.pic[i], left, top, 480, 480);
        left += 480 + abstand;
    }
    return Bild(fabrik);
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
    frmNahrungsmittelfabrik& f = Gebäudeöffnen<frmNahrungsmittelfabrik>(Gebäude::Nahrungsmittelfabrik);
    Ziehen(f.Slider, 2, [&] { f.Slider_Change(); });
    return Bild(f);
}

QImage Kapitol() {
    return Fabrik<frmKapitol>(Gebäude::Kapitol, {2});
}

QImage Berufsschule() {
    frmBerufsschule& schule = Gebäudeöffnen<frmBerufsschule>(Gebäude::Berufsschule);
    Ziehen(schule.Slider1, 2, [&] { schule.Slider1_Change(); });
    Ziehen(schule.Slider2, 1, [&] { schule.Slider2_Change(); });
    return Bild(schule);
}

// The school's rows of what each kind of worker is worth, right of its picture.
QImage Arbeitswert() {
    frmBerufsschule& schule = Gebäudeöffnen<frmBerufsschule>(Gebäude::Berufsschule);
    const int links = forms::Px(6360) + 2;
    return Bild(schule).copy(links, 0, schule.width() - links, forms::Px(2520) - 2);
}

QImage Universität() {
    frmUniversität& uni = Gebäudeöffnen<frmUniversität>(Gebäude::Universität);
    uni.SSTabUniversität->setCurrentIndex(0);
    constexpr size_t förster = 9;
    Ziehen(uni.Slider[förster], 1, [&] { uni.Slider_Change(förster); });
    uni.cmdName_Click(förster);
    return Bild(uni);
}

QImage UniversitätVorhanden() {
    frmUniversität& uni = Gebäudeöffnen<frmUniversität>(Gebäude::Universität);
    uni.SSTabUniversität->setCurrentIndex(1);
    uni.cmdOK->setFocus();
    return Bild(uni);
}

QImage Rangierbahnhof() {
    return Fabrik<frmRangierbahnhof>(Gebäude::Rangierbahnhof, {3});
}

// The shipyard: a frigate's figures and an order for one.
QImage Schiffswerft() {
    frmSchiffswerft& werft = Gebäudeöffnen<frmSchiffswerft>(Gebäude::Schiffswerft);
    werft.Tabs->setCurrentIndex(0);
    Ziehen(werft.SliderSchiff[Schiffstyp::Fregatten], 1,
           [&] { werft.SliderSchiff_Change(Schiffstyp::Fregatten); });
    return Bild(werft);
}

QImage Geleitschutz() {
    frmSchiffswerft& werft = Gebäudeöffnen<frmSchiffswerft>(Gebäude::Schiffswerft);
    werft.Tabs->setCurrentIndex(1);
    werft.cmdOK->setFocus();
    return Bild(werft);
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
    return Bild(Gebäudeöffnen<frmLagerhaus>(Gebäude::Lagerhaus));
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

// The player's record after the two battles.
QImage Statistik() {
    Hauptfenster().cmdStatistik_Click();
    frmStatistik& st = Offen<frmStatistik>();
    st.optStatistiken[0]->setChecked(true);
    st.optStatistiken_Click(0);
    return Bild(st);
}

} // namespace aufnahme
