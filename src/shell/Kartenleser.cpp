#include "shell/Kartenleser.h"

#include "platform/Zufall.h"
#include "state/Spielzustand.h"

namespace {

void MarkenLöschen(Spielzustand& s) {
    for (Feind e : Alle<Feind>()) s.FeindVorhanden[e] = 0;
}

Kartenlesung Einlesen(Spielzustand& s, const Kartenprüfung& prüfung) {
    MarkenLöschen(s);
    if (!prüfung) return {0, prüfung.Fehler};
    const Kartenmarken m = KarteÜbernehmen(s, *prüfung.Gelesen);
    return {static_cast<int16_t>(m.Hauptstadt ? 1 : 0), {}};
}

Kartenlesung Unlesbar() {
    return {0, KatalogFehlerText};
}

} // namespace

Kartenmarken KarteÜbernehmen(Spielzustand& s, const Karte& karte) {
    KarteBemessen(s, karte.Breite, karte.Höhe);
    s.KartenZusatzwert = karte.Zusatzwert;
    for (int32_t y = 1; y <= karte.Höhe; ++y)
        for (int32_t x = 1; x <= karte.Breite; ++x) s.Kartenfelder[x][y] = karte.Feld(x, y);
    const Kartenmarken m = MarkenVon(karte);
    for (Feind e : Alle<Feind>()) s.FeindVorhanden[e] = m.Feind[Nr(e)] ? 1 : 0;
    return m;
}

Kartenlesung KarteEinlesen(Spielzustand& s, const Kartenkatalog& katalog, std::string_view name) {
    return Einlesen(s, katalog.KarteNachName(name));
}

Kartenlesung KarteEinlesen(Spielzustand& s, const Kartenkatalog& katalog, int nummer) {
    Kartenlesung l = Einlesen(s, katalog.KarteNachNummer(nummer));
    if (l.Gelesen()) s.Kartenname = katalog.NachNummer(nummer)->Name;
    return l;
}

Kartenlesung KarteEinlesen(Spielzustand& s, std::string_view name) {
    auto katalog = KatalogLesen();
    if (!katalog) {
        MarkenLöschen(s);
        return Unlesbar();
    }
    return KarteEinlesen(s, *katalog, name);
}

Kartenliste KartenAuflisten() {
    Kartenliste liste;
    auto katalog = KatalogLesen();
    if (!katalog) return liste;
    for (const auto& e : katalog->Einträge()) {
        if (e.Art == Kartenart::Standard) liste.Standard.push_back(e.Name);
        if (e.Art == Kartenart::Selbstgemacht) liste.Selbstgemacht.push_back(e.Name);
    }
    return liste;
}

std::optional<Kartenkatalog::Größentext> KartengrößeSuchen(std::string_view name) {
    auto katalog = KatalogLesen();
    if (!katalog) return std::nullopt;
    return katalog->Größe(name);
}

std::optional<Kartenlesung> ZufallskarteEinlesen(Spielzustand& s, const Kartenkatalog& katalog,
                                                 plattform::Zufall& zufall) {
    // Without a playable entry the draw of the old game went on for ever.
    const int n = katalog.KartenZählen();
    bool spielbar = false;
    for (int k = 1; k <= n && !spielbar; ++k) {
        const Kartenprüfung p = katalog.KarteNachNummer(k);
        spielbar = p && MarkenVon(*p.Gelesen).Spielbar();
    }
    if (!spielbar) return std::nullopt;
    for (;;) {
        Kartenlesung l = KarteEinlesen(s, katalog, zufall.Ziehen(n, 1));
        bool feind = false;
        for (Feind e : Alle<Feind>()) feind = feind || s.FeindVorhanden[e] == 1;
        if (feind && l.HauptstadtVorhanden == 1) return l;
    }
}

std::string KartenfehlerText(const Kartenlesung& lesung) {
    return "Diese Karte kann nicht gelesen werden:\n\n" + lesung.Fehler;
}
