/*
 * Times each iteration of a benchmark as one played frame, the caller's `act` first and then the
 * game's step, and reports the median, 99th percentile and slowest frame.
 */
#include "frames.h"

#include "engine/game.h"

namespace rubble {

void ReportFrames(benchmark::State& state, const FrameTimes& times) {
    state.counters["p50_ms"] = times.Percentile(50);
    state.counters["p99_ms"] = times.Percentile(99);
    state.counters["max_ms"] = times.Percentile(100);
}

void PlayFrames(benchmark::State& state, Game& game, const std::function<void(int)>& act) {
    FrameTimes times;
    for (auto _ : state) {
        times.Measure([&] {
            if (act) act(times.count());
            game.Step();
        });
    }
    ReportFrames(state, times);
}

}  // namespace rubble
