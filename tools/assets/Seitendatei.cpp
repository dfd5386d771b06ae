#include "Seitendatei.h"

#include "forms/Twips.h"
#include "tutorial/Schrift.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace seitenbau {

namespace {

constexpr int Seitenbreite = 15360, Seitenhöhe = 10110;
// How far a line's end may lie outside its label's box.
constexpr int Linienspiel = 90;

constexpr Soll Sollwerte[tutorial::Seitenzahl] = {
    {"1. Intro", 1, 1, 0},
    {"2. Starten und Anfangsmenü", 2, 6, 5},
    {"3. Neues Spiel", 1, 4, 4},
    {"4. Karte wählen", 1, 9, 12},
    {"5. Haupt - Menü (Teil 1)", 1, 9, 11},
    {"6. Haupt - Menü (Teil 2)", 1, 8, 8},
    {"7. Haupt - Menü (Teil 3)", 1, 3, 2},
    {"8. Haupt - Menü (Teil 4)", 1, 8, 9},
    {"9. Industrie (Teil 1)", 1, 6, 14},
    {"10. Einheit auflösen", 1, 1, 0},
    {"11. Industrie (Teil 2)", 3, 7, 7},
    {"12. Sägewerk", 1, 1, 0},
    {"13. Möbelfabrik", 1, 1, 0},
    {"14. Textilfabrik", 1, 1, 0},
    {"15. Bekleidungsfabrik", 1, 1, 0},
    {"16. Stahlwerk", 1, 1, 0},
    {"17. Metallwerke", 1, 1, 0},
    {"18. Nahrungsmittelfabrik", 1, 1, 0},
    {"19. Kapitol", 1, 1, 0},
    {"20. Berufsschule (Teil 1)", 1, 1, 0},
    {"21. Berufsschule (Teil 2)", 1, 1, 0},
    {"22. Universität (Teil 1)", 1, 1, 0},
    {"23. Universität (Teil 2)", 1, 1, 0},
    {"24. Rangierbahnhof", 1, 1, 0},
    {"25. Schiffswerft (Teil 1)", 1, 2, 0},
    {"26. Schiffswerft (Teil 2)", 1, 2, 0},
    {"27. Ölraffinerie", 1, 1, 0},
    {"28. Garnison (Teil 1)", 1, 1, 0},
    {"29. Garnison (Teil 2)", 1, 1, 0},
    {"30. Garnison (Teil 3)", 1, 1, 0},
    {"31. Garnison (Teil 4)", 1, 1, 0},
    {"32. Lagerhaus", 1, 1, 0},
    {"33. Transportwesen (Teil 1)", 1, 3, 3},
    {"34. Transportwesen (Teil 2)", 1, 4, 2},
    {"35. Warenkauf / Warenverkauf (Teil 1)", 1, 1, 0},
    {"36. Warenkauf / Warenverkauf (Teil 2)", 1, 1, 0},
    {"37. Technologien", 1, 1, 0},
    {"38. Handelsbuch (Teil 1)", 1, 1, 0},
    {"39. Handelsbuch (Teil 2)", 1, 2, 2},
    {"40. Bankwesen (Teil 1)", 1, 1, 0},
    {"41. Bankwesen (Teil 2)", 1, 7, 7},
    {"42. Bankwesen (Teil 3)", 1, 1, 0},
    {"43. Schlachtergebnis (Einheiten)", 1, 1, 0},
    {"44. Schlachtergebnis (Schiffe)", 1, 1, 0},
    {"45. Statistik", 1, 1, 0},
    {"46. Bisherige Meldungen anzeigen", 1, 1, 0},
    {"47. Besondere Ereignisse", 1, 1, 0},
    {"48. Gespeichertes beim Rundenüberlauf", 1, 1, 0},
    {"49. Punkte", 1, 1, 0},
    {"50. Info", 1, 1, 0},
    {"51. Karte (Teil 1)", 1, 1, 0},
    {"52. Karte (Teil 2)", 1, 1, 0},
    {"53. Karte (Teil 3)", 1, 1, 0},
    {"54. Übersicht", 1, 1, 0},
    {"55. Farben der Übersichtskarte ändern", 1, 1, 0},
    {"56. Höhe und Breite", 1, 1, 0},
    {"57. Editor", 1, 1, 0},
    {"58. Editor - Menüs (Teil 1)", 2, 2, 0},
    {"59. Editor - Menüs (Teil 2)", 2, 2, 0},
    {"60. Karte prüfen", 1, 1, 0},
    {"61. Felder ersetzen", 1, 1, 0},
    {"62. Größe ändern", 1, 1, 0},
    {"63. Tarvo beenden", 1, 1, 0},
    {"64. Hilfe zu Tarvo", 1, 1, 0},
};

enum class Ausrichtung { Mittig, Gemischt, Links };

Ausrichtung AusrichtungVon(int n) {
    if (n == 2 || n == 11) return Ausrichtung::Gemischt;
    const bool mittig = n == 1 || n == 7 || (n >= 21 && n <= 23) || n == 28 || n == 29 ||
                        (n >= 31 && n <= 33) || n == 39 || n == 49 || n >= 51;
    return mittig ? Ausrichtung::Mittig : Ausrichtung::Links;
}

std::string Wo(int seite, const char* was, size_t i) {
    return "Seite " + std::to_string(seite) + ", " + was + " " + std::to_string(i + 1) + ": ";
}

bool ZahlenLesen(std::istringstream& ein, std::initializer_list<int*> ziele) {
    for (int* z : ziele)
        if (!(ein >> *z)) return false;
    return true;
}

std::string Rest(std::istringstream& ein) {
    std::string r;
    std::getline(ein, r);
    return r;
}

// "\n" in a text is a line break.
std::string Umbrüche(std::string text) {
    for (size_t p; (p = text.find("\\n")) != std::string::npos;) text.replace(p, 2, "\n");
    return text;
}

bool AufSeite(const tutorial::Kasten& k) {
    return k.breite > 0 && k.höhe > 0 && k.left >= 0 && k.top >= 0 && k.left + k.breite <= Seitenbreite &&
           k.top + k.höhe <= Seitenhöhe;
}

bool Innen(const tutorial::Kasten& k, int x, int y, int spiel) {
    return x >= k.left - spiel && x <= k.left + k.breite + spiel && y >= k.top - spiel &&
           y <= k.top + k.höhe + spiel;
}

std::string Größe(QSize s) {
    return std::to_string(s.width()) + " × " + std::to_string(s.height());
}

} // namespace

const Soll& SollVon(int nummer) {
    return Sollwerte[nummer - 1];
}

std::vector<int> BildIds(int nummer) {
    int erste = 101;
    for (int n = 1; n < nummer; ++n) erste += SollVon(n).bilder;
    std::vector<int> ids;
    for (int i = 0; i < SollVon(nummer).bilder; ++i) ids.push_back(erste + i);
    return ids;
}

Seite Lesen(int nummer, const std::string& inhalt, std::vector<std::string>& fehler) {
    Seite s;
    s.nummer = nummer;
    std::istringstream zeilen(inhalt);
    std::string zeile;
    Text* offen = nullptr; // the text whose lines follow, indented
    int nr = 0;
    auto fehlt = [&](const std::string& was) {
        fehler.push_back("Seite " + std::to_string(nummer) + ", Zeile " + std::to_string(nr) + ": " + was);
    };
    while (std::getline(zeilen, zeile)) {
        ++nr;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (!zeile.empty() && (zeile[0] == ' ' || zeile[0] == '\t')) {
            const auto anfang = zeile.find_first_not_of(" \t");
            if (anfang == std::string::npos) continue;
            if (!offen) {
                fehlt("eingerückte Zeile ohne Text davor");
                continue;
            }
            if (!offen->text.empty()) offen->text += ' ';
            offen->text += Umbrüche(zeile.substr(anfang));
            continue;
        }
        offen = nullptr;
        if (zeile.empty() || zeile[0] == '#') continue;
        std::string wort = zeile.substr(0, zeile.find_first_of(" :"));
        if (wort != "Titel") // a colon stands apart from the numbers around it
            for (size_t p; (p = zeile.find(':')) != std::string::npos;) zeile.replace(p, 1, " \x01 ");
        std::istringstream ein(zeile);
        ein >> wort;
        if (wort == "Titel:") {
            std::string t = Rest(ein);
            t.erase(0, t.find_first_not_of(' '));
            s.titel = t;
        } else if (wort == "Bild") {
            tutorial::Seitenbild b{};
            std::string doppelpunkt;
            if (!(ein >> b.id >> doppelpunkt) || doppelpunkt != "\x01" ||
                !ZahlenLesen(ein, {&b.kasten.left, &b.kasten.top, &b.kasten.breite, &b.kasten.höhe}))
                fehlt("„Bild <id> : left top breite höhe“ erwartet");
            s.bilder.push_back(b);
        } else if (wort == "Text") {
            Text t;
            std::string art, ende;
            ein >> art;
            if (art != "links" && art != "mittig") fehlt("„links“ oder „mittig“ erwartet");
            t.mittig = art == "mittig";
            if (!ZahlenLesen(ein, {&t.kasten.left, &t.kasten.top, &t.kasten.breite, &t.kasten.höhe}) ||
                !(ein >> ende) || ende != "\x01")
                fehlt("„Text links|mittig left top breite höhe :“ erwartet");
            s.texte.push_back(t);
            offen = &s.texte.back();
        } else if (wort == "Linie") {
            tutorial::Seitenlinie l{0, 0, 0, 0, 4};
            if (!ZahlenLesen(ein, {&l.x1, &l.y1, &l.x2, &l.y2}))
                fehlt("„Linie x1 y1 x2 y2 [Pixel]“ erwartet");
            int pixel;
            if (ein >> pixel) l.pixel = pixel;
            s.linien.push_back(l);
        } else {
            fehlt("unbekannter Eintrag „" + wort + "“");
        }
    }
    return s;
}

void Prüfen(Seite& s, std::vector<std::string>& fehler) {
    const int n = s.nummer;
    const Soll& soll = SollVon(n);
    const std::string seite = "Seite " + std::to_string(n) + ": ";
    if (s.titel != soll.titel) fehler.push_back(seite + "Titel „" + s.titel + "“ statt „" + soll.titel + "“");

    // The title: left 480 (page 47: 600), top 480; one line 615 high, or two lines in 4695 x 1095.
    const bool zweizeilig = n == 35 || n == 36;
    const QFont titelschrift = tutorial::Titelschrift();
    const QString titel = QString::fromStdString(s.titel);
    s.titelkasten = {n == 47 ? 600 : 480, 480, 0, zweizeilig ? 1095 : 615};
    if (zweizeilig) {
        // The box was made for a narrower and lower face: it grows until the title takes two lines.
        auto größe = [&](int breite) {
            return tutorial::Textgröße(titelschrift, forms::Px(breite), false, titel);
        };
        const int zeile = tutorial::Textgröße(titelschrift, 1 << 20, false, titel).height();
        int breite = 4695;
        while (größe(breite).height() > 2 * zeile && breite < Seitenbreite - s.titelkasten.left) breite += 15;
        const QSize g = größe(breite);
        s.titelkasten.breite = breite;
        s.titelkasten.höhe = std::max(1095, forms::Tw(g.height()));
        if (g.height() != 2 * zeile)
            fehler.push_back(seite + "Titel steht nicht in zwei Zeilen (braucht " + Größe(g) + " Pixel)");
    } else {
        const QSize g = tutorial::Textgröße(titelschrift, 1 << 20, false, titel);
        s.titelkasten.breite = forms::Tw(g.width() + 4);
        if (g.height() > forms::Px(615) || s.titelkasten.left + s.titelkasten.breite > Seitenbreite)
            fehler.push_back(seite + "Titel passt nicht in eine Zeile (braucht " + Größe(g) + " Pixel)");
    }

    const std::vector<int> ids = BildIds(n);
    if (s.bilder.size() != ids.size())
        fehler.push_back(seite + std::to_string(s.bilder.size()) + " Bilder statt " +
                         std::to_string(ids.size()));
    for (size_t i = 0; i < s.bilder.size(); ++i) {
        const auto& b = s.bilder[i];
        if (i < ids.size() && b.id != ids[i])
            fehler.push_back(Wo(n, "Bild", i) + "Id " + std::to_string(b.id) + " statt " +
                             std::to_string(ids[i]));
        if (!AufSeite(b.kasten)) fehler.push_back(Wo(n, "Bild", i) + "liegt nicht auf der Seite");
    }

    if (static_cast<int>(s.texte.size()) != soll.texte)
        fehler.push_back(seite + std::to_string(s.texte.size()) + " Texte statt " +
                         std::to_string(soll.texte));
    const QFont textschrift = tutorial::Textschrift();
    size_t mittige = 0;
    for (size_t i = 0; i < s.texte.size(); ++i) {
        const Text& t = s.texte[i];
        mittige += t.mittig;
        if (t.text.empty()) fehler.push_back(Wo(n, "Text", i) + "ist leer");
        if (!AufSeite(t.kasten)) {
            fehler.push_back(Wo(n, "Text", i) + "liegt nicht auf der Seite");
            continue;
        }
        const QSize g = tutorial::Textgröße(textschrift, forms::Px(t.kasten.breite), t.mittig,
                                            QString::fromStdString(t.text));
        if (g.width() > forms::Px(t.kasten.breite) || g.height() > forms::Px(t.kasten.höhe))
            fehler.push_back(Wo(n, "Text", i) + "passt nicht in seinen Kasten (braucht " + Größe(g) +
                             " Pixel, hat " +
                             Größe(QSize(forms::Px(t.kasten.breite), forms::Px(t.kasten.höhe))) + ")");
    }
    switch (AusrichtungVon(n)) {
    case Ausrichtung::Mittig:
        if (mittige != s.texte.size()) fehler.push_back(seite + "alle Texte stehen mittig");
        break;
    case Ausrichtung::Links:
        if (mittige != 0) fehler.push_back(seite + "alle Texte stehen links");
        break;
    case Ausrichtung::Gemischt:
        if (mittige == 0 || mittige == s.texte.size())
            fehler.push_back(seite + "Texte stehen teils links, teils mittig");
        break;
    }

    if (static_cast<int>(s.linien.size()) != soll.linien)
        fehler.push_back(seite + std::to_string(s.linien.size()) + " Linien statt " +
                         std::to_string(soll.linien));
    int dünne = 0;
    for (size_t i = 0; i < s.linien.size(); ++i) {
        const auto& l = s.linien[i];
        dünne += l.pixel == 3;
        if (l.pixel != 4 && l.pixel != 3) fehler.push_back(Wo(n, "Linie", i) + "ist 4 (oder 3) Pixel breit");
        auto amText = [&](int x, int y) {
            return std::any_of(s.texte.begin(), s.texte.end(),
                               [&](const Text& t) { return Innen(t.kasten, x, y, Linienspiel); });
        };
        auto imBild = [&](int x, int y) {
            return std::any_of(s.bilder.begin(), s.bilder.end(),
                               [&](const tutorial::Seitenbild& b) { return Innen(b.kasten, x, y, 0); });
        };
        const bool verbunden =
            (amText(l.x1, l.y1) && imBild(l.x2, l.y2)) || (amText(l.x2, l.y2) && imBild(l.x1, l.y1));
        if (!verbunden) fehler.push_back(Wo(n, "Linie", i) + "verbindet keinen Text mit einem Bild");
    }
    if (dünne != (n == 11 ? 1 : 0))
        fehler.push_back(seite +
                         (n == 11 ? "genau eine Linie ist 3 Pixel breit" : "die Linien sind 4 Pixel breit"));
}

std::vector<Seite> OrdnerLesen(const std::filesystem::path& ordner, std::vector<std::string>& fehler) {
    std::vector<Seite> seiten;
    for (int n = 1; n <= tutorial::Seitenzahl; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.seite", n);
        std::ifstream ein(ordner / name, std::ios::binary);
        if (!ein) {
            fehler.push_back("Seite " + std::to_string(n) + ": " + (ordner / name).string() + " fehlt");
            seiten.push_back({});
            continue;
        }
        std::stringstream inhalt;
        inhalt << ein.rdbuf();
        seiten.push_back(Lesen(n, inhalt.str(), fehler));
        Prüfen(seiten.back(), fehler);
    }
    return seiten;
}

namespace {

std::string Zeichenkette(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        if (c == '\n') {
            r += "\\n";
            continue;
        }
        r += c;
    }
    return r + "\"";
}

std::string KastenText(const tutorial::Kasten& k) {
    return "{" + std::to_string(k.left) + ", " + std::to_string(k.top) + ", " + std::to_string(k.breite) +
           ", " + std::to_string(k.höhe) + "}";
}

} // namespace

std::string Tabellenquelle(const std::vector<Seite>& seiten) {
    std::ostringstream q;
    q << "// Made by seiten_bauen from data/tutorial; change the page files, not this file.\n\n"
         "#include \"tutorial/Seitentabelle.h\"\n\n"
         "namespace tutorial {\n\nnamespace {\n\nusing namespace std::string_view_literals;\n\n";
    for (const Seite& s : seiten) {
        const int n = s.nummer;
        q << "constexpr Seitenbild bilder" << n << "[] = {";
        for (const auto& b : s.bilder) q << "{" << b.id << ", " << KastenText(b.kasten) << "}, ";
        q << "};\nconstexpr Seitentext texte" << n << "[] = {\n";
        for (const auto& t : s.texte)
            q << "    {" << (t.mittig ? "true" : "false") << ", " << KastenText(t.kasten) << ", "
              << Zeichenkette(t.text) << "sv},\n";
        q << "};\n";
        if (s.linien.empty()) {
            q << "constexpr std::span<const Seitenlinie> linien" << n << ";\n\n";
            continue;
        }
        q << "constexpr Seitenlinie linien" << n << "[] = {";
        for (const auto& l : s.linien)
            q << "{" << l.x1 << ", " << l.y1 << ", " << l.x2 << ", " << l.y2 << ", " << l.pixel << "}, ";
        q << "};\n\n";
    }
    q << "} // namespace\n\nconst std::array<Seitendaten, Seitenzahl>& Seitentabelle() {\n"
         "    static constexpr std::array<Seitendaten, Seitenzahl> tabelle = {{\n";
    for (const Seite& s : seiten)
        q << "        {" << s.nummer << ", " << Zeichenkette(s.titel) << "sv, " << KastenText(s.titelkasten)
          << ", bilder" << s.nummer << ", texte" << s.nummer << ", linien" << s.nummer << "},\n";
    q << "    }};\n    return tabelle;\n}\n\n} // namespace tutorial\n";
    return q.str();
}

} // namespace seitenbau
