#include "Spielstandhilfe.h"

#include "platform/Zahlen.h"
#include "platform/Zufall.h"
#include "savegame/Spielstandformat.h"
#include "state/Feldwert.h"
#include "state/Startwerte.h"

Spielzustand NeuesGespeichertesSpiel() {
    Spielzustand s;
    Laufzeit l;
    plattform::Uhrzufall zufall(7);
    NeuesSpielStartwerte(s, l, zufall);
    s.Kartenname = "Testland";
    for (int k = 1; k <= 5; ++k) s.Firmennamen[k] = "Firma " + std::to_string(k);
    KarteBemessen(s, 15, 10);
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 10; ++y) s.Kartenfelder[x][y] = 10201;
    s.Kartenfelder[1][1] = 1201;
    s.FeindVorhanden[1] = s.FeindAktiv[1] = 1;
    s.Feindeinheiten[Einheitentyp::Infanterie][1] = 6;
    s.Feindschiffe[Kriegsschiffstyp::Fregatten][1] = 3;
    return s;
}

Arbeitslisten ErsteListen(const Spielzustand& s) {
    Arbeitslisten listen;
    for (int k = 1; k <= 5; ++k) listen[size_t(3 + k)] = {plattform::Text(s.Kursverlauf[k][1])};
    return listen;
}

std::vector<std::string> Dateizeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    for (size_t anfang = 0; anfang < text.size();) {
        const size_t ende = text.find("\r\n", anfang);
        if (ende == std::string_view::npos) {
            zeilen.emplace_back(text.substr(anfang));
            break;
        }
        zeilen.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return zeilen;
}

std::string Dateitext(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

std::string Verschlüsselt(std::string_view text) {
    return code().Codieren(text, Codierungszahl);
}

std::string Klartext(std::string_view zeile) {
    return code().Decodieren(zeile, Codierungszahl);
}

std::string Zufallswerte::Text() {
    std::string t(size_t(gen() % 12), ' ');
    for (char& c : t) c = char(gen() % 256);
    if (!t.empty()) t.front() = t.back() = 'x'; // the writer drops outer blanks
    return t;
}

void Zufallswerte::Karte(Spielzustand& s) {
    static const std::vector<int32_t> werte = AlleFeldwerte();
    KarteBemessen(s, int32_t(15 + gen() % 30), int32_t(10 + gen() % 20));
    for (int32_t x = 1; x <= s.Kartenbreite; ++x)
        for (int32_t y = 1; y <= s.Kartenhöhe; ++y) s.Kartenfelder[x][y] = werte[gen() % werte.size()];
}

Arbeitslisten Zufallswerte::Listen() {
    Arbeitslisten listen;
    for (size_t i = 0; i < listen.size(); ++i)
        for (size_t n = gen() % 30; n > 0; --n) {
            if (i >= ErsterKursblock) listen[i].push_back(plattform::Text(Zahl<int16_t>()));
            // A record's separator; a trade book begins with a record.
            else if (i == 0 && !listen[i].empty() && gen() % 4 == 0)
                listen[i].push_back("");
            else
                listen[i].push_back("Zeile " + std::to_string(gen() % 1000) + " äöü");
        }
    return listen;
}
