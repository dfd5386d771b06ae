// How long the trade windows take, offscreen: opening each (the bank with its five charts), one
// market and one transport slider move with their booking and labels, and the worst browse search
// of the trade book (2000 records, 1000 turns without one before the newest).

#include "Fensterbench.h"

#include "forms/QtHost.h"
#include "forms/Register.h"
#include "platform/Zufall.h"
#include "services/Listendateien.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"
#include "trade/Handelsbuch.h"
#include "trade/frmBankwesen.h"
#include "trade/frmHandelsbuch.h"
#include "trade/frmTransportwesen.h"
#include "trade/frmWaren.h"

#include <benchmark/benchmark.h>

namespace {

// A new game with railed food fields and share prices for 25 turns.
void Spiel() {
    Spielzustand& s = spiel();
    Laufzeit l;
    plattform::Uhrzufall zufall(17);
    NeuesSpielStartwerte(s, l, zufall);
    s.Runde = 30;
    for (Firma k : Alle<Firma>())
        for (int t = 1; t <= 25; ++t) s.Kursverlauf[k][t] = static_cast<int16_t>(20 + 7 * t % 200);
    for (Abbaugebiet a : Alle<Abbaugebiet>()) {
        s.Gleisfelder[a] = 6;
        s.TransportLimit[a] = 6;
    }
    laufzeit().Warenbilder = 1;
}

template <class F> void Öffnen(benchmark::State& state) {
    Spiel();
    FensterÖffnenUndSchließen<F>(state);
}

void BM_TransportÖffnen(benchmark::State& state) {
    Öffnen<frmTransportwesen>(state);
}
void BM_MarktÖffnen(benchmark::State& state) {
    Öffnen<frmWaren>(state);
}
void BM_HandelsbuchÖffnen(benchmark::State& state) {
    Öffnen<frmHandelsbuch>(state);
}
void BM_BankÖffnen(benchmark::State& state) {
    Öffnen<frmBankwesen>(state);
}

void BM_Transportbewegung(benchmark::State& state) {
    Spiel();
    spiel().Lagerbestand[Ware::Waggons] = 100;
    frmTransportwesen* t = forms::Show<frmTransportwesen>();
    bool hoch = true;
    for (auto _ : state) {
        t->Slider[0]->triggerAction(hoch ? QAbstractSlider::SliderPageStepAdd
                                         : QAbstractSlider::SliderPageStepSub);
        hoch = !hoch;
        meldungen().Leeren();
    }
    forms::AlleEntladen();
}

void BM_Marktbewegung(benchmark::State& state) {
    Spiel();
    frmWaren* w = forms::Show<frmWaren>();
    w->Zeilen[8].optK->click();
    bool hoch = true;
    for (auto _ : state) {
        w->Zeilen[8].Slider->triggerAction(hoch ? QAbstractSlider::SliderPageStepAdd
                                                : QAbstractSlider::SliderPageStepSub);
        hoch = !hoch;
        meldungen().Leeren();
    }
    forms::AlleEntladen();
}

void BM_HandelsbuchSuche(benchmark::State& state) {
    Spiel();
    Spielzustand& s = spiel();
    std::vector<std::string> datei;
    for (int32_t r = 1; r <= 2000; ++r) {
        s.Runde = r;
        const auto z = Handelsbuchzeilen(Abschlusseintrag(s));
        datei.insert(datei.end(), z.begin(), z.end());
    }
    if (auto f = ListeÖffnen("handel.lst", plattform::Modus::Output)) {
        for (const std::string& z : datei) f->Schreiben(z + "\r\n");
        f->Schließen();
    }
    s.Runde = 3001; // turns 2001..3000 hold no record
    frmHandelsbuch* b = forms::Show<frmHandelsbuch>();
    b->BrowsenEinrichten(true);
    for (auto _ : state) {
        b->txtR->clear();
        b->cmdL_Click();
    }
    if (b->txtR->text() != "2000") state.SkipWithError("the search did not find turn 2000");
    forms::AlleEntladen();
}

} // namespace

BENCHMARK(BM_TransportÖffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarktÖffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandelsbuchÖffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankÖffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Transportbewegung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Marktbewegung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandelsbuchSuche)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    forms::QtHost host;
    return FensterbenchmarksAusführen(argc, argv, [&] { plattform::HostSetzen(&host); });
}
