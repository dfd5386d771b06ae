#include "trade/Börse.h"

#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "state/Spielzustand.h"

#include <algorithm>

namespace {

Kurspunkt Punkt(int stelle, int16_t kurs) {
    return {stelle == 1 ? 1 : 240 * (stelle - 1), KursflächeHöhe - 24 * kurs};
}

std::vector<std::string> Kursdatei(Firma f) {
    return plattform::ZeilenLesen(plattform::Datei("kurse" + plattform::Text(Nr(f)) + ".lst"))
        .value_or(std::vector<std::string>{});
}

} // namespace

std::vector<Kurspunkt> Kurspunkte(const Spielzustand& s, Firma f) {
    const auto& verlauf = s.Kursverlauf[f];
    if (s.Runde <= 1) return {{50, KursflächeHöhe - 24 * verlauf[1]}};
    std::vector<Kurspunkt> p = {Punkt(1, verlauf[1]), Punkt(2, verlauf[2])};
    for (int t = 3; t <= 25 && verlauf[2] != 0 && verlauf[t] != 0; ++t) p.push_back(Punkt(t, verlauf[t]));
    return p;
}

int64_t ErsteAchsenrunde(int32_t runde) {
    return std::max<int64_t>(runde, 25) - 24;
}

int16_t AktuellerKurs(const Spielzustand& s, Firma f) {
    int16_t kurs = 0;
    for (int16_t k : s.Kursverlauf[f]) {
        if (k == 0) break;
        kurs = k;
    }
    return kurs;
}

std::string Gebührentext(int64_t kurs) {
    // Five percent is a twentieth: the fraction is a multiple of 0,05.
    const int64_t hundertstel = std::abs(kurs) * Aktiengebühr;
    const std::string ganz = (kurs < 0 ? "-" : "") + plattform::Text(hundertstel / 100);
    if (hundertstel % 100 == 0) return ganz;
    std::string nachkomma = plattform::MitNullen(hundertstel % 100, 2);
    if (nachkomma.back() == '0') nachkomma.pop_back();
    return ganz + "," + nachkomma;
}

Kursrunde KursrundeLesen(std::string_view feld, int32_t runde) {
    const double zahl = plattform::Val(feld);
    if (zahl > runde) return {plattform::Text(runde), runde};
    if (zahl <= 1) return {"1", 1};
    return {std::string(feld), plattform::Runden(zahl)};
}

std::string KursNachschlagen(Firma f, int64_t n) {
    const std::vector<std::string> zeilen = Kursdatei(f);
    if (n < 1 || n > static_cast<int64_t>(zeilen.size())) return {};
    return zeilen[n - 1];
}

std::vector<std::string> Kursdruckzeilen(const Spielzustand& s, Firma f) {
    std::vector<std::string> z = {"",
                                  "",
                                  "Bankwesen: Kurse (Tarvo, Ausgabe für Linux):",
                                  "",
                                  "Aktienkurse des Unternehmens \"" + s.Firmennamen[f] + "\":",
                                  ""};
    int64_t n = 0;
    for (const std::string& zeile : Kursdatei(f)) {
        const std::string nummer = plattform::Text(++n);
        z.push_back("Runde " + std::string(nummer.size() < 10 ? 10 - nummer.size() : 0, ' ') + nummer + ": " +
                    zeile);
    }
    return z;
}
