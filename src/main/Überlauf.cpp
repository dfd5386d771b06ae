#include "main/Überlauf.h"

#include "main/Fensterdienste.h"
#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "savegame/Code.h"
#include "services/Listendateien.h"
#include "services/Zeilenschreiber.h"
#include "state/Bezeichnungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

std::string spielername;

constexpr int32_t Großgrenze = 2000000000, Großabzug = 1000000000;
constexpr int32_t Grenze = 30000, Abzug = 15000;

// The endings of the loss counters' labels, declined as the records have always spelt them.
constexpr std::string_view EinheitenverlustWort[24] = {"Plänklern",
                                                       "Scharfschützen",
                                                       "Elitetruppen",
                                                       "Infanterie",
                                                       "SchützenInfanterie",
                                                       "Infanterie (verbessert)",
                                                       "Grenadiere",
                                                       "GardeInfanterie",
                                                       "MG - Schützen",
                                                       "Pioniere",
                                                       "Gefechtspioniere",
                                                       "Saboteure",
                                                       "Husaren",
                                                       "Aufklärer",
                                                       "Mechanischer Infanterie",
                                                       "Kürassiere",
                                                       "Karabinerkavalerie",
                                                       "Panzertruppen",
                                                       "Leichter Artillerie",
                                                       "Feldartillerie",
                                                       "Mechanischer Artillerie",
                                                       "Artillerie",
                                                       "Belagerungsartillerie",
                                                       "Eisenbahngeschütze"};
constexpr std::string_view SchiffsverlustWort[8] = {"Fregatten",
                                                    "Linienschiffe",
                                                    "gepanzerten Schiffen",
                                                    "Kaperschiffen",
                                                    "stark gepanzerten Schiffen",
                                                    "Panzerkreuzern",
                                                    "Schlachtkreuzern",
                                                    "Schlachtschiffen"};
constexpr std::string_view FeindschiffWort[8] = {
    "Fregatten",     "Linienschiffe",   "gepanzerte Schiffe", "Kaperschiffen", "stark gepanzerte Schiffe",
    "Panzerkreuzer", "Schlachtkreuzer", "Schlachtschiffe"};
constexpr std::string_view SchlachtWort[4] = {"Militärschlachten gewonnen", "Schiffsschlachten gewonnen",
                                              "Militärschlachten verloren", "Schiffsschlachten verloren"};

void RecordsAnhängen(const std::string& mitName, const std::string& ohneName) {
    ZeilenAnhängen("sonderer.lst", {code().Codieren(mitName, Codierungszahl)});
    ZeilenAnhängen("überlauf.lst", {code().Codieren(ohneName, Codierungszahl)});
}

// ÜberlaufMelden: the name, the help topic, one record in each file.
void Melden(Fensterdienste& fenster, bool groß, const std::string& bezeichnung) {
    spielername = fenster.NamenErfragen();
    fenster.HilfeZeigen("Überlauf");
    const std::string betrag = groß ? ": 1000000000" : ": 15000";
    RecordsAnhängen(bezeichnung + betrag + " (" + spielername + ")", bezeichnung + betrag);
}

// The lines a pull drops would go to "überrest.lst" while ÜberlaufKopieren is 1; nothing sets it.
void Verwerfen(const Laufzeit& l, const std::vector<std::string>& zeilen) {
    auto rest = ListeÖffnen("überrest.lst", plattform::Modus::Append);
    if (!rest) return;
    if (l.ÜberlaufKopieren == 1) ZeilenSchreiben(*rest, zeilen);
    rest->Schließen();
}

// Reads a list through its scratch copy, writes it anew with what `kürzen` keeps, deletes the copy.
template <class Kürzen> void ListeUmschreiben(const Laufzeit& l, const std::string& name, Kürzen kürzen) {
    const auto liste = plattform::Datei(name);
    const auto kopie = plattform::Datei(name.substr(0, name.size() - 4) + ".tmp");
    std::error_code fehler;
    if (plattform::Vorhanden(liste))
        std::filesystem::copy_file(liste, kopie, std::filesystem::copy_options::overwrite_existing, fehler);
    std::vector<std::string> zeilen = plattform::ZeilenLesen(kopie).value_or(std::vector<std::string>{});
    std::vector<std::string> verworfen;
    kürzen(zeilen, verworfen);
    Verwerfen(l, verworfen);
    if (auto neu = ListeÖffnen(name, plattform::Modus::Output)) {
        ZeilenSchreiben(*neu, zeilen);
        neu->Schließen();
    }
    plattform::Löschen(kopie);
}

// The records of turns up to 1000000000 go; the later ones stay, their turn numbers lowered.
void HandelsbuchKürzen(std::vector<std::string>& zeilen, std::vector<std::string>& verworfen) {
    std::vector<std::string> bleibt;
    bool behalten = false;
    for (const std::string& z : zeilen) {
        const bool rundenzeile = z.rfind("R:", 0) == 0;
        if (rundenzeile) {
            const auto runde = plattform::Int(plattform::Val(std::string_view(z).substr(2)));
            behalten = runde > Großabzug;
            if (behalten) {
                bleibt.push_back("R:" + plattform::Text(runde - Großabzug));
                continue;
            }
        }
        (behalten ? bleibt : verworfen).push_back(z);
    }
    zeilen = std::move(bleibt);
}

// The first 1000000000 lines go; a shorter history goes whole.
void KursverlaufKürzen(std::vector<std::string>& zeilen, std::vector<std::string>& verworfen) {
    const auto n = static_cast<std::ptrdiff_t>(std::min<size_t>(zeilen.size(), Großabzug));
    verworfen.assign(zeilen.begin(), zeilen.begin() + n);
    zeilen.erase(zeilen.begin(), zeilen.begin() + n);
}

void RundenzählerZurücknehmen(Spielzustand& s, const Laufzeit& l, Fensterdienste& fenster) {
    spielername = fenster.NamenErfragen();
    fenster.HilfeZeigen("Überlauf");
    fenster.Sanduhr();
    RecordsAnhängen("Runden: 1000000000 (" + spielername + ")", "Runden: 1000000000");
    s.Runde -= Großabzug;
    ListeUmschreiben(l, "handel.lst", HandelsbuchKürzen);
    for (Firma k : Alle<Firma>())
        ListeUmschreiben(l, "kurse" + std::to_string(Nr(k)) + ".lst", KursverlaufKürzen);
    fenster.Normalzeiger();
}

// Visits every guarded counter, in the order they are tested, with its value and a maker of its label:
// the labels are made only for a counter at the limit, not at every turn end.
template <class R, class F, class Wort> void ReiheBesuchen(R& reihe, F& f, Wort wort) {
    for (int i = R::Anfang; i <= R::Ende; ++i) f(reihe[i], [&wort, i] { return std::string(wort(i)); });
}

template <class F> void SpielerzählerBesuchen(Spielzustand& s, F&& f) {
    constexpr std::string_view arbeiter[] = {"Ungelehrte Arbeiter", "Fracharbeiter", "Meister"};
    ReiheBesuchen(s.Arbeiter, f, [&](int i) { return arbeiter[i]; });
    ReiheBesuchen(s.Lagerbestand, f, [](int i) { return Warenname(static_cast<Ware>(i)); });
    ReiheBesuchen(s.Einheiten, f, [](int i) { return Einheitenname(static_cast<Einheitentyp>(i)); });
    ReiheBesuchen(s.Schiffe, f, [](int i) { return Schiffsname(static_cast<Schiffstyp>(i)); });
    ReiheBesuchen(s.Rohstoffarbeiter, f,
                  [](int i) { return Arbeitergruppenname(static_cast<Arbeitergruppe>(i)); });
    ReiheBesuchen(s.Kapazität, f, [](int i) { return Kapazitätsbezeichnung(static_cast<Fabrik>(i)); });
    ReiheBesuchen(s.Einheitenverlust, f,
                  [](int i) { return "Eigener Verlust von " + std::string(EinheitenverlustWort[i]); });
    ReiheBesuchen(s.Schiffsverlust, f,
                  [](int i) { return "Eigener Verlust von " + std::string(SchiffsverlustWort[i]); });
    int32_t* schlachten[] = {&s.MilitärschlachtenGewonnen, &s.SchiffsschlachtenGewonnen,
                             &s.MilitärschlachtenVerloren, &s.SchiffsschlachtenVerloren};
    for (int i = 0; i < 4; ++i) f(*schlachten[i], [i] { return "Eigener " + std::string(SchlachtWort[i]); });
}

template <class F> void FeindzählerBesuchen(Spielzustand& s, int e, F&& f) {
    const auto feindliche = [e](std::string_view rest) {
        return "Feindliche (" + plattform::Text(e) + ") " + std::string(rest);
    };
    const auto feindlicher = [e](std::string_view rest) {
        return "Feindlicher (" + plattform::Text(e) + ") " + std::string(rest);
    };
    for (Einheitentyp t : Alle<Einheitentyp>())
        f(s.Feindeinheiten[t][e], [&, t] { return feindliche(Einheitenname(t)); });
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>())
        f(s.Feindschiffe[t][e], [&, t] { return feindliche(FeindschiffWort[Nr(t)]); });
    for (Einheitentyp t : Alle<Einheitentyp>())
        f(s.FeindEinheitenverlust[t][e],
          [&, t] { return feindlicher("Verlust von " + std::string(EinheitenverlustWort[Nr(t)])); });
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>())
        f(s.FeindSchiffsverlust[t][e],
          [&, t] { return feindlicher("Verlust von " + std::string(SchiffsverlustWort[Nr(t)])); });
    int32_t* schlachten[] = {&s.FeindMilitärschlachtenGewonnen[e], &s.FeindSchiffsschlachtenGewonnen[e],
                             &s.FeindMilitärschlachtenVerloren[e], &s.FeindSchiffsschlachtenVerloren[e]};
    for (int i = 0; i < 4; ++i) f(*schlachten[i], [&, i] { return feindlicher(SchlachtWort[i]); });
}

template <class Besuchen> std::vector<Überlaufzähler> Auflisten(Besuchen besuchen) {
    std::vector<Überlaufzähler> z;
    besuchen([&z](int32_t& wert, auto bezeichnung) { z.push_back({bezeichnung(), &wert}); });
    return z;
}

} // namespace

const std::string& Spielername() {
    return spielername;
}

std::vector<Überlaufzähler> Spielerzähler(Spielzustand& s) {
    return Auflisten([&s](auto f) { SpielerzählerBesuchen(s, f); });
}

std::vector<Überlaufzähler> Feindzähler(Spielzustand& s, int e) {
    return Auflisten([&s, e](auto f) { FeindzählerBesuchen(s, e, f); });
}

void ÜberlaufPrüfen(Spielzustand& s, Laufzeit& l, Fensterdienste& fenster) {
    if (s.Geld >= Großgrenze) {
        Melden(fenster, true, "Geld");
        s.Geld -= Großabzug;
    }
    if (s.Runde >= Großgrenze) RundenzählerZurücknehmen(s, l, fenster);

    // A value at the limit is lowered once per turn end; one of 45000 is still above it afterwards.
    auto prüfen = [&fenster](int32_t& wert, auto bezeichnung) {
        if (wert < Grenze) return;
        Melden(fenster, false, bezeichnung());
        wert -= Abzug;
    };
    SpielerzählerBesuchen(s, prüfen);
    for (Feind e : Alle<Feind>()) FeindzählerBesuchen(s, Nr(e), prüfen);
}
