// How long saving and loading take for the busy game on the largest map after 200 turn ends: the
// text in memory, the whole save with its file put in place, the reader, and the whole load with the
// working lists written anew.

#include "Betriebsspiel.h"

#include "platform/Ausgabedatei.h"
#include "platform/Programmordner.h"
#include "savegame/Code.h"
#include "savegame/Speichervorgang.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"
#include "savegame/Spielstandübernahme.h"
#include "services/Meldungen.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Played once for all four; the log holds every message of the 200 turns.
Betriebsspiel& Gespielt() {
    static Betriebsspiel spiel;
    static const bool gespielt = [] {
        for (int i = 0; i < 200; ++i) {
            if (!spiel.Rundenende()) throw std::runtime_error("the benchmark's game ended early");
            WarteschlangeProtokollieren(spiel.ListLauf);
        }
        return true;
    }();
    (void)gespielt;
    return spiel;
}

void Dateigröße(benchmark::State& state, size_t bytes) {
    state.counters["Bytes"] = double(bytes);
}

void BM_SpielstandText(benchmark::State& state) {
    const Betriebsspiel& spiel = Gespielt();
    const Arbeitslisten listen = ArbeitslistenLesen();
    size_t bytes = 0;
    for (auto _ : state) bytes = SpielstandText(spiel.s, listen, code()).size();
    Dateigröße(state, bytes);
}

void BM_SpielSpeichern(benchmark::State& state) {
    spiel() = Gespielt().s;
    laufzeit().AutoSpeichernLäuft = 1; // no dialog
    for (auto _ : state) SpielSpeichernAusführen(Gespielt().ListLauf);
    Dateigröße(state, plattform::Länge(plattform::Datei(Autospeicherdatei)));
}

std::string Datei() {
    const Betriebsspiel& spiel = Gespielt();
    return SpielstandText(spiel.s, ArbeitslistenLesen(), code());
}

void BM_SpielstandLesen(benchmark::State& state) {
    const std::string text = Datei();
    for (auto _ : state) {
        Spielstandlesung lesung = SpielstandLesen(text, code());
        if (!lesung) throw std::runtime_error(lesung.Fehler.Grund);
        benchmark::DoNotOptimize(lesung);
    }
    Dateigröße(state, text.size());
}

void BM_SpielLaden(benchmark::State& state) {
    plattform::Löschen(plattform::Datei("laden.sav"));
    const std::string text = Datei();
    {
        auto datei = plattform::Ausgabedatei::Öffnen(plattform::Datei("laden.sav"), plattform::Modus::Output);
        datei->Schreiben(text);
    }
    Spielzustand s;
    Laufzeit l;
    for (auto _ : state) {
        const auto inhalt = plattform::DateiLesen(plattform::Datei("laden.sav"));
        Spielstandlesung lesung = SpielstandLesen(*inhalt, code());
        if (!lesung) throw std::runtime_error(lesung.Fehler.Grund);
        SpielstandÜbernehmen(std::move(*lesung.Stand), s, l);
    }
    Dateigröße(state, text.size());
}

} // namespace

BENCHMARK(BM_SpielstandText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpielSpeichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpielstandLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpielLaden)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
