// Benchmarks of played frames, where the slowest frames matter as much as the mean.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "driver/frame_times.h"

namespace rubble {

class Game;

/// Reports the counters "p50_ms", "p99_ms" and "max_ms".
void ReportFrames(benchmark::State& state, const FrameTimes& times);

/// Plays and reports one frame an iteration, so `->Iterations(600)` is ten seconds of play. `act` is what the player
/// does at the start of a frame, given its number; its time counts.
void PlayFrames(benchmark::State& state, Game& game, const std::function<void(int)>& act = {});

}  // namespace rubble
