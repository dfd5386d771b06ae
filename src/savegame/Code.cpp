#include "savegame/Code.h"

#include "platform/Zahlen.h"

#include <optional>

namespace {

constexpr const char* Codierungsbereich = "Codierungszahl außerhalb des gültigen Bereichs (0 - 8991)!";
constexpr const char* Decodierungsbereich = "Decodierungszahl außerhalb des gültigen Bereichs (0 - 8991)!";
constexpr const char* Dekodierfehler =
    "Fehler beim dekodieren: Ungültige Zeichenfolge oder falsche Decodierungszahl!";
constexpr const char* Längenfehler = "Text zu lang zum Codieren (höchstens 32766 Zeichen)!";

// The largest value a character can have once the wrap bound is taken off.
constexpr int GrößterWert() {
    int größter = 0;
    for (int zeichen = 0; zeichen <= 255; ++zeichen)
        for (int salz = 1; salz <= Code::Salzspanne; ++salz) {
            int wert = zeichen + Code::Zeichenversatz + salz;
            if (wert > Code::Umbruchgrenze) wert -= Code::Umbruchgrenze;
            if (wert > größter) größter = wert;
        }
    return größter;
}

// What keeps the round trip exact: a wrapped value turns negative in the decoder, every
// remainder and the salt fit three digits, every quotient is one digit for any code number.
static_assert(Code::Umbruchgrenze > 255);
static_assert(Code::Zeichenversatz >= 0);
static_assert(Code::Teiler <= 1000);
static_assert(Code::Salzspanne >= 1 && Code::Salzspanne <= 999);
static_assert(Code::HöchsteZahl + GrößterWert() < 10 * Code::Teiler);
static_assert(Codierungszahl >= 0 && Codierungszahl <= Code::HöchsteZahl);

// The leading number of a few characters of the line, in 16 bits; nothing when it does not fit.
std::optional<int64_t> Zahl16(std::string_view text) {
    const int64_t wert = plattform::Runden(plattform::Val(text));
    if (wert < INT16_MIN || wert > INT16_MAX) return std::nullopt;
    return wert;
}

// Up to n characters from the 1-based position; what lies past the end is absent.
std::string_view Stück(std::string_view text, size_t position, size_t n) {
    if (position > text.size()) return {};
    return text.substr(position - 1, n);
}

} // namespace

Code::Code() : salzquelle_(eigene_) {
    eigene_.Randomize();
}

Code::Code(plattform::Zufall& salzquelle) : salzquelle_(salzquelle) {}

std::string Code::Codieren(std::string_view Zeichen, int16_t Zahl) {
    if (Zeichen.empty()) return "";
    if (Zahl < 0 || Zahl > HöchsteZahl) return Codierungsbereich;
    if (Zeichen.size() > static_cast<size_t>(HöchsteLänge)) return Längenfehler;

    const int salz = salzquelle_.Ziehen(Salzspanne, 1);
    std::string gruppen;
    gruppen.reserve(4 * Zeichen.size());
    for (unsigned char zeichen : Zeichen) {
        int wert = zeichen + Zeichenversatz + salz;
        if (wert > Umbruchgrenze) wert -= Umbruchgrenze;
        const int summe = Zahl + wert;
        const int quotient = summe / Teiler;
        gruppen += plattform::MitNullen(summe - quotient * Teiler, 3);
        gruppen += plattform::Text(quotient);
    }

    // The salt's digits go between the first three group digits.
    const std::string salztext = plattform::MitNullen(salz, 3);
    std::string zeile;
    zeile.reserve(gruppen.size() + 3);
    for (int i = 0; i < 3; ++i) {
        zeile += gruppen[i];
        zeile += salztext[i];
    }
    zeile.append(gruppen, 3);
    return zeile;
}

std::string Code::Decodieren(std::string_view Zeichen, int16_t Zahl) const {
    if (!Zeichen.empty() && (Zahl < 0 || Zahl > HöchsteZahl)) return Decodierungsbereich;
    return Entschlüsseln(Zeichen, Zahl).value_or(Dekodierfehler);
}

std::optional<std::string> Code::Entschlüsseln(std::string_view Zeichen, int16_t Zahl) const {
    if (Zeichen.empty()) return "";
    if (Zahl < 0 || Zahl > HöchsteZahl) return std::nullopt;

    std::string salztext, rest;
    for (size_t position : {2, 4, 6}) salztext += Stück(Zeichen, position, 1);
    for (size_t position : {1, 3, 5}) rest += Stück(Zeichen, position, 1);
    rest += Stück(Zeichen, 7, std::string_view::npos);

    const auto salz = Zahl16(salztext);
    const int64_t anzahl = plattform::Runden(static_cast<double>(rest.size()) / 4.0);
    if (!salz || anzahl > HöchsteLänge) return std::nullopt;

    std::string text;
    text.reserve(static_cast<size_t>(anzahl));
    for (int64_t k = 1; k <= anzahl; ++k) {
        const size_t p = static_cast<size_t>(4 * k - 3);
        const auto rest3 = Zahl16(Stück(rest, p, 3));
        const auto quotient = Zahl16(Stück(rest, p + 3, 1));
        if (!rest3 || !quotient) return std::nullopt;
        int64_t wert = *quotient * Teiler + *rest3 - Zahl - *salz - Zeichenversatz;
        if (wert < 0) wert += Umbruchgrenze;
        if (wert < 0 || wert > 255) return std::nullopt;
        text += static_cast<char>(static_cast<unsigned char>(wert));
    }
    return text;
}

Code& code() {
    static Code instanz;
    return instanz;
}
