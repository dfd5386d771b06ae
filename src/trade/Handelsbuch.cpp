#include "trade/Handelsbuch.h"

#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "services/Listendateien.h"
#include "services/Sättigung.h"
#include "services/Zeilenschreiber.h"
#include "state/Spielzustand.h"

#include <filesystem>

namespace {

constexpr size_t Eintragslänge = 92;

int32_t Zahl(const std::string& zeile) {
    return plattform::Auf32(plattform::Runden(plattform::Val(zeile)));
}

// The record whose "R:" line stands at `i`, if it has its full shape.
std::optional<Handelsbucheintrag> EintragAb(const std::vector<std::string>& d, size_t i) {
    if (d.size() - i < Eintragslänge - 1 || d[i + 1] != "G:" || d[i + 44] != "V:") return std::nullopt;
    Handelsbucheintrag e;
    e.Runde = Zahl(d[i].substr(2));
    for (int r = 0; r < Handelsbuchreihen; ++r) {
        e.Zeilen[r].Kaufpreis = Zahl(d[i + 2 + 2 * r]);
        e.Zeilen[r].Kaufmenge = Zahl(d[i + 3 + 2 * r]);
        e.Zeilen[r].Verkaufpreis = Zahl(d[i + 45 + 2 * r]);
        e.Zeilen[r].Verkaufmenge = Zahl(d[i + 46 + 2 * r]);
    }
    e.UnterhaltMilitär = Zahl(d[i + 87]);
    e.UnterhaltSchiffe = Zahl(d[i + 88]);
    e.Zinstext = d[i + 89];
    e.Sonstiges = Zahl(d[i + 90]);
    return e;
}

bool IstRundenzeile(const std::string& zeile) {
    return zeile.rfind("R:", 0) == 0;
}

} // namespace

int64_t Kosten(const Handelsbuchzeile& z) {
    return -(int64_t{z.Kaufpreis} * z.Kaufmenge);
}

int64_t Gewinn(const Handelsbuchzeile& z) {
    return int64_t{z.Verkaufpreis} * z.Verkaufmenge;
}

Handelsbuchsummen Summen(const Handelsbucheintrag& e) {
    Handelsbuchsummen s;
    for (const Handelsbuchzeile& z : e.Zeilen) {
        s.Gekauft = SummeDazu(s.Gekauft, Kosten(z));
        s.Verkauft = SummeDazu(s.Verkauft, Gewinn(z));
    }
    s.Handel = s.Gekauft + s.Verkauft;
    // The interest text of a damaged file may read as any 64-bit number.
    if (e.Zinstext != "0") s.Zinsbetrag = plattform::Runden(plattform::Val(e.Zinstext));
    s.Gesamt = Summe(s.Handel + e.UnterhaltMilitär + e.UnterhaltSchiffe + e.Sonstiges, s.Zinsbetrag);
    return s;
}

std::string Zinstext(int32_t zinsen, int16_t zinssatz) {
    if (zinsen == 0) return "0";
    return plattform::Text(-int64_t{zinsen}) + " (" + plattform::Text(zinssatz) + "%)";
}

Handelsbucheintrag Abschlusseintrag(Spielzustand& s) {
    Handelsbucheintrag e;
    e.Runde = s.Runde;
    for (int r = 0; r < Handelsbuchreihen; ++r) {
        Handelsbuchzeile& z = e.Zeilen[r];
        if (r <= 9) {
            z.Kaufpreis = z.Verkaufpreis = s.FPreis[r];
            z.Kaufmenge = s.FKauf[r];
            z.Verkaufmenge = s.FVerkauf[r];
        } else {
            z.Kaufpreis = z.Verkaufpreis = s.NPreis[r - 10];
            z.Kaufmenge = s.NKauf[r - 10];
            z.Verkaufmenge = s.NVerkauf[r - 10];
        }
    }
    e.UnterhaltMilitär = s.UnterhaltMilitär;
    e.UnterhaltSchiffe = s.UnterhaltSchiffe;
    e.Zinstext = Zinstext(s.Zinsen, s.Zinssatz);
    e.Sonstiges = s.SonstigerSaldo;
    Setzen(s.Handelssaldo, Summen(e).Handel);
    return e;
}

std::vector<std::string> Handelsbuchzeilen(const Handelsbucheintrag& e) {
    std::vector<std::string> z;
    z.reserve(Eintragslänge);
    z.push_back("R:" + plattform::Text(e.Runde));
    z.push_back("G:");
    for (const Handelsbuchzeile& r : e.Zeilen) {
        z.push_back(plattform::Text(r.Kaufpreis));
        z.push_back(plattform::Text(r.Kaufmenge));
    }
    z.push_back("V:");
    for (const Handelsbuchzeile& r : e.Zeilen) {
        z.push_back(plattform::Text(r.Verkaufpreis));
        z.push_back(plattform::Text(r.Verkaufmenge));
    }
    z.push_back(plattform::Text(e.UnterhaltMilitär));
    z.push_back(plattform::Text(e.UnterhaltSchiffe));
    z.push_back(e.Zinstext);
    z.push_back(plattform::Text(e.Sonstiges));
    z.push_back("");
    return z;
}

std::optional<Handelsbucheintrag> EintragLesen(const std::vector<std::string>& datei,
                                               std::string_view runde) {
    const std::string kopf = "R:" + std::string(runde);
    for (size_t i = 0; i < datei.size(); ++i)
        if (datei[i] == kopf) return EintragAb(datei, i);
    return std::nullopt;
}

std::vector<std::string> RundeEntfernen(const std::vector<std::string>& datei, std::string_view runde) {
    const std::string kopf = "R:" + std::string(runde);
    std::vector<std::string> bleibt;
    bleibt.reserve(datei.size());
    bool weg = false;
    for (const std::string& z : datei) {
        if (z == kopf) weg = true;
        if (!weg)
            bleibt.push_back(z);
        else if (z.empty())
            weg = false;
    }
    return bleibt;
}

std::optional<int32_t> NächsteRunde(const std::vector<std::string>& datei, int64_t beginn, int richtung,
                                    int32_t runde) {
    const int64_t letzte = int64_t{runde} - 1;
    if (letzte < 1) return std::nullopt;
    // What the file holds, per turn: only the first record of a turn counts, as when it is shown.
    enum : char { Ungesehen, Lesbar, Beschädigt };
    std::vector<char> stand(static_cast<size_t>(letzte) + 1, Ungesehen);
    for (size_t i = 0; i < datei.size(); ++i) {
        if (!IstRundenzeile(datei[i])) continue;
        const std::string_view text = std::string_view(datei[i]).substr(2);
        const int64_t t = plattform::Runden(plattform::Val(text));
        if (t < 1 || t > letzte || plattform::Text(t) != text || stand[t] != Ungesehen) continue;
        stand[t] = EintragAb(datei, i) ? Lesbar : Beschädigt;
    }
    if (beginn < 1 || beginn > letzte) beginn = richtung < 0 ? letzte : 1;
    int64_t t = beginn;
    for (int64_t n = 0; n < letzte; ++n) {
        if (stand[t] == Lesbar) return static_cast<int32_t>(t);
        t += richtung < 0 ? -1 : 1;
        if (t < 1) t = letzte;
        if (t > letzte) t = 1;
    }
    return std::nullopt;
}

void EintragAnhängen(const Handelsbucheintrag& e) {
    ZeilenAnhängen("handel.lst", Handelsbuchzeilen(e));
}

std::vector<std::string> HandelsbuchLesen() {
    return plattform::ZeilenLesen(plattform::Datei("handel.lst")).value_or(std::vector<std::string>{});
}

void EintragLöschen(std::string_view runde) {
    const auto liste = plattform::Datei("handel.lst");
    const auto kopie = plattform::Datei("handel.tmp");
    std::error_code fehler;
    if (plattform::Vorhanden(liste))
        std::filesystem::copy_file(liste, kopie, std::filesystem::copy_options::overwrite_existing, fehler);
    const auto zeilen = plattform::ZeilenLesen(kopie).value_or(std::vector<std::string>{});
    if (auto neu = ListeÖffnen("handel.lst", plattform::Modus::Output)) {
        ZeilenSchreiben(*neu, RundeEntfernen(zeilen, runde));
        neu->Schließen();
    }
    plattform::Löschen(kopie);
}
