#include "KartenBauen.h"

#include "KartenBesitz.h"
#include "KartenGleise.h"
#include "KartenRohstoffe.h"
#include "platform/Programmordner.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <set>

std::vector<Kartenrezept> RezepteLesen(const std::filesystem::path& ordner) {
    std::vector<std::filesystem::path> dateien;
    std::error_code f;
    for (auto it = std::filesystem::directory_iterator(ordner, f);
         !f && it != std::filesystem::directory_iterator(); it.increment(f))
        if (it->path().extension() == ".karte") dateien.push_back(it->path());
    if (f) throw Kartenbaufehler(ordner.string() + ": " + f.message());
    std::sort(dateien.begin(), dateien.end());
    std::vector<Kartenrezept> rezepte;
    for (const auto& d : dateien) {
        auto text = plattform::DateiLesen(d);
        if (!text) throw Kartenbaufehler(d.string() + ": nicht lesbar");
        auto r = RezeptLesen(*text, d.filename().string());
        if (!r.Rezept) throw Kartenbaufehler(r.Fehler);
        rezepte.push_back(std::move(*r.Rezept));
    }
    return rezepte;
}

Entwurf EntwurfBauen(const Kartenrezept& r) {
    Entwurf e(r.Breite, r.Höhe);
    Feldpunkt hauptstadt;
    if (r.Gezeichnet()) {
        hauptstadt = GeländeZeichnen(e, r);
    } else {
        GeländeErzeugen(e, r);
        hauptstadt = HauptstadtWählen(e, r);
        const auto sitze = FeindsitzeWählen(e, r, hauptstadt);
        ReicheAufteilen(e, r, hauptstadt, sitze);
        HauptstadtSetzen(e, r, hauptstadt);
        StädteSetzen(e, r, hauptstadt, sitze);
        HäfenSetzen(e, hauptstadt, sitze);
        RohstoffeSichern(e, r, hauptstadt);
    }
    try {
        StartgleiseLegen(e, hauptstadt);
    } catch (const Kartenbaufehler& f) {
        throw Kartenbaufehler(r.Datei + ": " + f.what());
    }
    auto fehlt = FehlendeRohstoffe(e, hauptstadt);
    if (!fehlt.empty()) {
        std::string liste;
        for (const auto& n : fehlt) liste += (liste.empty() ? "" : ", ") + n;
        throw Kartenbaufehler(r.Datei + ": von der Hauptstadt aus nicht zu erreichen: " + liste);
    }
    return e;
}

Karte KarteAusEntwurf(const Kartenrezept& r, const Entwurf& e) {
    Karte k;
    k.Name = r.Name;
    k.Art = r.Art;
    k.Breite = e.Breite();
    k.Höhe = e.Höhe();
    k.Zusatzwert = r.Zusatzwert;
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x)
            k.Felder.push_back(FeldwertBilden({e.Besitzer(x, y), e.Art(x, y), GleiszustandVon(e, x, y)}));
    return k;
}

Karte KarteBauen(const Kartenrezept& r) {
    Karte k = KarteAusEntwurf(r, EntwurfBauen(r));
    // What the game will read back must be what was built.
    auto zurück = Kartenkatalog::AusText(EintragText(k)).KarteNachNummer(1);
    if (!zurück) throw Kartenbaufehler(r.Datei + ": " + zurück.Fehler);
    if (!MarkenVon(*zurück.Gelesen).Spielbar())
        throw Kartenbaufehler(r.Datei + ": ohne Feind oder Hauptstadt");
    return k;
}

std::string KatalogBauen(const std::vector<Kartenrezept>& rezepte) {
    std::set<std::string> namen;
    std::string text;
    for (const auto& r : rezepte) {
        if (!namen.insert(r.Name).second)
            throw Kartenbaufehler(r.Datei + ": der Name \"" + r.Name + "\" ist vergeben");
        text += EintragText(KarteBauen(r));
    }
    return text;
}
