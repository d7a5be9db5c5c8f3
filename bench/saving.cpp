// Saving and rebuilding a large map: eight blocks to each creature and prop, with every template of them in turn.
#include <benchmark/benchmark.h>

#include "frames.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

/// Fills the map, and saves it as the slot "Large".
JsonSaveLoadController& SaveLargeMap(PlayedSandbox& play, int objects) {
    constexpr int kColumns = 64;
    constexpr float kSpacing = 5;
    JsonSaveLoadController& saver = *play.game().Find<JsonSaveLoadController>();
    const MobsController::List props = play.sandbox().ShelfOf(content::Shelf::Props).children();
    const auto record = std::make_shared<MapRecord>();
    for (int i = 0; i < objects; ++i) {
        const auto nameIn = [i](const MobsController::List& templates) {
            return templates[i / 10 % templates.size()]->name();
        };
        const Vec3 position = Vec3(i % kColumns - kColumns / 2, 0, i / kColumns - kColumns / 2) * kSpacing;
        switch (i % 10) {
            case 0: record->enemies.push_back({nameIn(saver.mobs_for_spawn_script->enemies), position}); break;
            case 1: record->buildings.push_back({nameIn(props), position}); break;
            default: record->build_blocks.push_back({nameIn(saver.build_blocks), position + kUp * 2.0f, {}, Vec3(4)});
        }
    }
    saver.SpawnAndSetUpObjs(record, false, {});
    Require(saver.SaveFileWithExactName("Large"));
    return saver;
}

void SaveMap(benchmark::State& state) {
    PlayedSandbox play;
    JsonSaveLoadController& saver = SaveLargeMap(play, state.range(0));
    for (auto _ : state) Require(saver.SaveFileWithExactName("Large"));
}
BENCHMARK(SaveMap)->Arg(1000)->Arg(4000)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Over the same map. The counters are of the frames after it, in which the old objects go and the new ones start.
void RebuildMap(benchmark::State& state) {
    PlayedSandbox play;
    JsonSaveLoadController& saver = SaveLargeMap(play, state.range(0));
    play.Frames(2);
    FrameTimes after;
    for (auto _ : state) {
        Require(saver.LoadFileWithExactName("Large"));
        state.PauseTiming();
        for (int frame = 0; frame < 3; ++frame) after.Measure([&] { play.game().Step(); });
        state.ResumeTiming();
    }
    ReportFrames(state, after);
}
BENCHMARK(RebuildMap)->Arg(1000)->Arg(4000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
