// The free-play maps as a player meets them. The argument is the map's place among the cards.
#include "content/maps.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <optional>
#include <thread>

#include "driver/driver.h"
#include "engine/render/graphics.h"
#include "frames.h"

namespace rubble {
namespace {

constexpr int kMaps = 3;
/// Past the build of the whole navigation mesh, which starts 6 s in.
constexpr float kSettlingSeconds = 8;

std::string MapOf(benchmark::State& state) {
    const std::string name = content::Maps().at(state.range(0)).name;
    state.SetLabel(name);
    return name;
}

void EachMap(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, kMaps - 1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// From a new game, with nothing cached, until every model has its mesh.
void LoadMap(benchmark::State& state) {
    constexpr int kMeshingFrames = 5;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Driver> play(std::in_place);
        state.ResumeTiming();
        play->Load(MapOf(state));
        play->Frames(kMeshingFrames);
        state.PauseTiming();
        play.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadMap)->Apply(EachMap)->Iterations(3);

void MapAtRest(benchmark::State& state) {
    Driver play({.jobTiming = JobTiming::Free});
    play.Load(MapOf(state));
    play.Wait(kSettlingSeconds);
    PlayFrames(state, play.game());
}
BENCHMARK(MapAtRest)->Apply(EachMap)->Iterations(600);

/// The slowest frame is the one that counts. Frames keep their pace here, as the workers need the time between them.
void BuildMapNavigation(benchmark::State& state) {
    Driver play({.jobTiming = JobTiming::Free});
    play.Load(MapOf(state));
    play.Wait(5.9f);
    FrameTimes times;
    for (auto _ : state) {
        times.Measure([&] { play.game().Step(); });
        std::this_thread::sleep_for(std::chrono::duration<float>(Clock::kFrameTime));
    }
    ReportFrames(state, times);
}
BENCHMARK(BuildMapNavigation)->Apply(EachMap)->Iterations(90);

/// With the HUD, at 1280x720, until the last pixel is done.
void DrawOpeningView(benchmark::State& state) {
    Driver play({.pictures = true});
    play.Load(MapOf(state));
    play.Wait(1);
    const auto draw = [&] {
        play.game().graphics().DrawFrame();
        glFinish();
    };
    // The first frame compiles the shaders and uploads the meshes.
    draw();
    for (auto _ : state) draw();
}
BENCHMARK(DrawOpeningView)->Apply(EachMap)->Iterations(30);

}  // namespace
}  // namespace rubble
