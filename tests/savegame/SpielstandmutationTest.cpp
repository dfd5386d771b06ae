// Damaged copies of saved files, made by seeded random changes: the reader must refuse each with a
// line inside the file or hand over a game that saves and reads back as it is. Run under the
// sanitizers, this also shows that no input makes the reader read out of bounds.

#include "Spielstandhilfe.h"

#include "platform/Zahlen.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"
#include "state/Feldwert.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Files of both layouts, with a trade book of two records and a message log.
std::vector<std::string> Vorlagen() {
    Spielzustand s = NeuesGespeichertesSpiel();
    Arbeitslisten listen = ErsteListen(s);
    listen[0] = {"R: 1", "Bauholz-Kauf: 3", "", "R: 2", ""};
    listen[1] = {"Bauholz-Produktion: 2", "Waffen-Kauf: 1"};
    const std::string neu = SpielstandText(s, listen, code());
    std::vector<std::string> z = Dateizeilen(neu);
    z.erase(z.begin() + 903, z.begin() + 914);
    z.erase(z.begin());
    return {neu, Dateitext(z)};
}

class Mutierer {
public:
    explicit Mutierer(uint64_t saat) : gen_(saat) {}

    std::string Ändern(std::string text) {
        for (int n = 1 + Zahl(3); n > 0 && !text.empty(); --n) {
            const size_t stelle = Zahl(text.size());
            switch (Zahl(7)) {
            case 0:
                text[stelle] = char(Zahl(256));
                break;
            case 1:
                text[stelle] = char('0' + Zahl(10));
                break;
            case 2:
                text.erase(stelle, 1 + Zahl(8));
                break;
            case 3:
                text.insert(stelle, std::string(1 + Zahl(4), char(Zahl(256))));
                break;
            case 4:
                text.resize(stelle);
                break;
            case 5:
                Zeilentausch(text, false);
                break;
            case 6:
                Zeilentausch(text, true);
                break;
            }
        }
        return text;
    }

private:
    size_t Zahl(size_t n) { return size_t(gen_() % n); }

    // One line dropped, or put again after another.
    void Zeilentausch(std::string& text, bool doppeln) {
        std::vector<std::string> z = Dateizeilen(text);
        if (z.size() < 2) return;
        const size_t i = Zahl(z.size());
        if (doppeln)
            z.insert(z.begin() + long(Zahl(z.size())), z[i]);
        else
            z.erase(z.begin() + long(i));
        text = Dateitext(z);
    }

    std::mt19937_64 gen_;
};

TEST(Spielstandmutation, EveryDamagedCopyIsRefusedWithinTheFileOrReadsBackAsItIs) {
    const std::vector<std::string> vorlagen = Vorlagen();
    int abgelehnt = 0, gelesen = 0;
    for (uint64_t saat = 1; saat <= 10000; ++saat) {
        Mutierer mutierer(saat);
        const std::string text = mutierer.Ändern(vorlagen[saat % vorlagen.size()]);
        const Spielstandlesung lesung = SpielstandLesen(text, code());
        if (!lesung) {
            ++abgelehnt;
            const int64_t zeilen = std::count(text.begin(), text.end(), '\n') + 1;
            ASSERT_GE(lesung.Fehler.Zeile, 1) << "Saat " << saat;
            ASSERT_LE(lesung.Fehler.Zeile, zeilen + 1) << "Saat " << saat;
            ASSERT_FALSE(lesung.Fehler.Grund.empty()) << "Saat " << saat;
            continue;
        }
        ++gelesen;
        const Spielstandinhalt& stand = *lesung.Stand;
        for (int32_t x = 1; x <= stand.Zustand.Kartenbreite; ++x)
            for (int32_t y = 1; y <= stand.Zustand.Kartenhöhe; ++y)
                ASSERT_TRUE(IstFeldwert(stand.Zustand.Kartenfelder[x][y])) << "Saat " << saat;

        const Spielstandlesung wieder =
            SpielstandLesen(SpielstandText(stand.Zustand, stand.Listen, code()), code());
        ASSERT_TRUE(wieder) << "Saat " << saat << ": " << wieder.Fehler.Grund;
        Spielzustand erwartet = stand.Zustand;
        erwartet.Kartenname = plattform::Trim(erwartet.Kartenname);
        for (std::string& name : erwartet.Firmennamen) name = plattform::Trim(name);
        ASSERT_TRUE(wieder.Stand->Zustand == erwartet) << "Saat " << saat;
        ASSERT_EQ(wieder.Stand->Listen, stand.Listen) << "Saat " << saat;
    }
    // Both ways out are taken often enough to mean something.
    EXPECT_GT(abgelehnt, 5000);
    EXPECT_GT(gelesen, 200);
}

} // namespace
