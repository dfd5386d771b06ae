#include "Spielstandhilfe.h"

#include "forms/Zahlen.h"
#include "forms/Zufall.h"
#include "state/Startwerte.h"

Spielzustand NeuesGespeichertesSpiel() {
    Spielzustand s;
    Laufzeit l;
    forms::Uhrzufall zufall(7);
    NeuesSpielStartwerte(s, l, zufall);
    s.Kartenname = "Testland";
    for (int k = 1; k <= 5; ++k) s.Firmennamen[k] = "Firma " + std::to_string(k);
    KarteBemessen(s, 15, 10);
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 10; ++y) s.Kartenfelder[x][y] = 10201;
    s.Kartenfelder[1][1] = 1201;
    s.FeindVorhanden[1] = s.FeindAktiv[1] = 1;
    return s;
}

Arbeitslisten ErsteListen(const Spielzustand& s) {
    Arbeitslisten listen;
    for (int k = 1; k <= 5; ++k) listen[size_t(3 + k)] = {forms::Text(s.Kursverlauf[k][1])};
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
