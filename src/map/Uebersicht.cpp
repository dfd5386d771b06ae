#include "map/Uebersicht.h"

#include "platform/Zahlen.h"
#include "state/Feldwert.h"
#include "state/Spielzustand.h"

namespace {

// The last three digits of a value below the top band, taken from its text with one leading
// blank: from the third character for a four-digit value, from the fourth for a five-digit one.
int Ziffern(int32_t Feld) {
    const std::string text = " " + std::to_string(Feld);
    const size_t ab = Feld < 10000 ? 2 : 3;
    return ab < text.size() ? static_cast<int>(plattform::Val(text.substr(ab))) : 0;
}

// The kind index of a value, by the class's own reading: the top four rail states by their band
// of 200, everything below by the last three digits, less 500 when they are above 500. For every
// valid field value this agrees with FeldwertZerlegen; an invalid value may still name a kind
// (10701 reads as "Land"), as the colour and the name always did.
int Artindex(int32_t Feld) {
    if (Feld < 0) return -1; // no field value is negative
    int art;
    if (Feld > 31900) {
        int versatz = 0;
        if (Feld > 32100) versatz = 200;
        if (Feld > 32300) versatz = 400;
        if (Feld > 32500) versatz = 600;
        art = Feld - 31700 - versatz;
    } else {
        const int d = Ziffern(Feld);
        art = d > 500 ? d - 500 : d;
    }
    return FeldartIndex(art);
}

} // namespace

Uebersicht::Uebersicht(const Spielzustand& zustand) : zustand_(zustand) {}

std::optional<int32_t> Uebersicht::Farbe(int32_t Feld) const {
    const int i = Artindex(Feld);
    if (i < 0) return std::nullopt;
    return zustand_.Übersichtsfarbe[i];
}

std::string Uebersicht::Beschreibung(int32_t Feld) const {
    const int i = Artindex(Feld);
    return i < 0 ? std::string() : std::string(FeldartName(i));
}

Uebersicht& uebersicht() {
    static Uebersicht u(spiel());
    return u;
}
