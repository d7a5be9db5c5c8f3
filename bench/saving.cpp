// Saving and rebuilding a large map: eight blocks to each creature and prop, with every template of them in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/temp_folder.h"
#include "frames.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/map_saves.h"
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
    // As the window's save button does it, so the slot is listed too.
    Require(saver.SaveFileWithExactName("Large"));
    if (!MapSaves::Of(play.game()).slots().Has("Large")) throw std::logic_error("the saved map is not listed");
    return saver;
}

void SaveMap(benchmark::State& state) {
    PlayedSandbox play;
    JsonSaveLoadController& saver = SaveLargeMap(play, state.range(0));
    for (auto _ : state) Require(saver.SaveFileWithExactName("Large"));
}
BENCHMARK(SaveMap)->Arg(1000)->Arg(4000)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Over the same map, the frame of the load, in which the whole map is made ("load_ms"), and the frames after it in
/// which the new objects start and their bodies are let go ("max_ms" is the worst of all). The whole rebuild's time
/// is "total_ms".
void RebuildMap(benchmark::State& state) {
    // The objects are made in the frame of the load, start in the next, and are let go by the one after.
    constexpr int kFramesToStart = 2;
    PlayedSandbox play;
    JsonSaveLoadController& saver = SaveLargeMap(play, state.range(0));
    play.Frames(3);
    FrameTimes frames, loading;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Within a frame, as a button does it: the old objects are then gone before the physics meets the new.
        saver.After(0, [&] { Require(saver.LoadFileWithExactName("Large")); });
        loading.Measure([&] { play.game().Step(); });
        for (int after = 0; after < kFramesToStart; ++after) frames.Measure([&] { play.game().Step(); });
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ReportFrames(state, frames);
    state.counters["max_ms"] = std::max(loading.Percentile(100), frames.Percentile(100));
    state.counters["load_ms"] = loading.Percentile(50);
    state.counters["total_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(RebuildMap)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(3)->Unit(benchmark::kMillisecond);

/// What each map's first frame pays for that many assets, whose icons are as large as those of a 1280 by 720 screen.
void OpenAssetLibrary(benchmark::State& state) {
    constexpr std::size_t kIconBytes = 400'000;
    const TempFolder folder;
    const std::filesystem::path path = folder.path() / "Assets.json";
    Log log([](Severity, std::string_view) {});
    Random random;
    PlayerAssetSaveData asset{.item{MapRecord()}};
    std::generate_n(std::back_inserter(asset.iconData.bytes), kIconBytes, [&] { return random.Int(0, 256); });
    AssetLibrary library;
    library.Open(path, log, {1280, 720});
    for (int count = 0; count < state.range(0); ++count) Require(library.Add(asset));
    for (auto _ : state) AssetLibrary().Open(path, log, {1280, 720});
}
BENCHMARK(OpenAssetLibrary)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
