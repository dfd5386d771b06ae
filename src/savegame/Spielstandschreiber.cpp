#include "savegame/Spielstandschreiber.h"

#include "platform/Zahlen.h"
#include "savegame/Code.h"
#include "savegame/Spielstandformat.h"

namespace {

class Schreiber {
public:
    Schreiber(std::string& text, Code& code) : text_(text), code_(code) {}

    void Kopf(const std::string& kartenname) {
        Verschlüsselt(Spielstandformat);
        Wert(kartenname);
    }
    void Wert(const int32_t& v) { Verschlüsselt(plattform::Text(v)); }
    void Wert(const int16_t& v) { Verschlüsselt(plattform::Text(v)); }
    void Wert(const Spielstand& v) { Wert(static_cast<int16_t>(v)); }
    // Texts lose their outer blanks.
    void Wert(const std::string& v) { Verschlüsselt(plattform::Trim(v)); }
    bool Zusatzwerte() const { return true; }
    void Klar(const int32_t& v) { Zeile(plattform::Text(v)); }
    void Karte(const Spielzustand& s) {
        std::string& t = text_;
        t.reserve(t.size() + size_t(Feldzeichen) * size_t(s.Kartenbreite) * size_t(s.Kartenhöhe) + 4);
        for (int32_t y = 1; y <= s.Kartenhöhe; ++y)
            for (int32_t x = 1; x <= s.Kartenbreite; ++x) {
                const int32_t wert = s.Kartenfelder[x][y];
                if (wert < 10000) t += '0';
                t += plattform::Text(wert);
            }
        t += "\r\n";
        Zeile("");
    }
    void Zeile(std::string_view zeile) {
        text_ += zeile;
        text_ += "\r\n";
    }

private:
    void Verschlüsselt(std::string_view klartext) { Zeile(code_.Codieren(klartext, Codierungszahl)); }

    std::string& text_;
    Code& code_;
};

} // namespace

std::string SpielstandText(const Spielzustand& s, const Arbeitslisten& listen, Code& code) {
    std::string text;
    Schreiber schreiber(text, code);
    Spielstandwerte(s, schreiber);
    for (size_t i = 0; i < Blockenden.size(); ++i) {
        if (i == Handelsbuchblock && listen[i].empty()) schreiber.Zeile("");
        for (const std::string& zeile : listen[i]) schreiber.Zeile(zeile);
        schreiber.Zeile(Blockenden[i]);
    }
    return text;
}
