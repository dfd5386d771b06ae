// How long the workforce takes: 100,000 moves of a training slider with random requests and stocks
// through the order rule, and opening and closing the university and the technologies window
// offscreen with the built pictures.

#include "Fensterbench.h"

#include "forms/Register.h"
#include "platform/Zufall.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"
#include "workforce/Ausbildung.h"
#include "workforce/frmTechnologien.h"
#include "workforce/frmUniversität.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int Züge = 100000;

struct Zug {
    int zeile;
    int32_t meister, arbeitskräfte, papier, geld;
    int wunsch;
};

std::vector<Zug> Zufallszüge() {
    std::mt19937 zufall(13);
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    std::vector<Zug> züge(Züge);
    for (Zug& z : züge)
        z = {zahl(0, 10), zahl(0, 12), zahl(0, 60), zahl(0, 30), zahl(-2000, 30000), zahl(0, 10)};
    return züge;
}

Spielzustand Neuspiel() {
    Spielzustand s;
    Laufzeit l;
    plattform::Uhrzufall zufall(7);
    NeuesSpielStartwerte(s, l, zufall);
    return s;
}

void Auftragsregel(benchmark::State& state) {
    const std::vector<Zug> züge = Zufallszüge();
    Spielzustand s = Neuspiel();
    Meldungen ListLauf;
    for (auto _ : state) {
        for (const Zug& z : züge) {
            const Studiengang& st = Studiengänge[z.zeile];
            s.Arbeiter[Ausbildungsstufe::Meister] = z.meister;
            s.VerfügbareArbeitskräfte = z.arbeitskräfte;
            s.Lagerbestand[Ware::Papier] = z.papier;
            s.Geld = z.geld;
            const int32_t gebucht = s.Rohstoffarbeiterausbildung[st.Gruppe];
            benchmark::DoNotOptimize(RohstoffarbeiterAusbilden(s, ListLauf, st, z.wunsch, gebucht));
        }
        ListLauf.Leeren();
    }
    state.counters["Zug"] = benchmark::Counter(double(state.iterations()) * Züge,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Auftragsregel)->Unit(benchmark::kMillisecond);

template <class F> void ÖffnenUndSchließen(benchmark::State& state) {
    spiel() = Neuspiel();
    spiel().Runde = 40;
    FensterÖffnenUndSchließen<F>(state);
}
BENCHMARK(ÖffnenUndSchließen<frmUniversität>)->Name("Universität")->Unit(benchmark::kMillisecond);
BENCHMARK(ÖffnenUndSchließen<frmTechnologien>)->Name("Technologien")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterbenchmarksAusführen(argc, argv);
}
