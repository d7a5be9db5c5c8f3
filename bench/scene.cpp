// The cost of the scene layer itself.
#include <benchmark/benchmark.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "frames.h"
#include "support/played_game.h"

namespace rubble {
namespace {

void ObjectsAtRest(benchmark::State& state) {
    TestGame game;
    // The cubes lie in rows of 100, one unit apart, so that no two share a spot: cube 250 is at
    // (50, 0, 2).
    for (int i = 0; i < state.range(0); ++i) game.Create("Cube", {i % 100, 0, i / 100}).Add<MeshRenderer>(UnitCube());
    PlayFrames(state, game);
}
BENCHMARK(ObjectsAtRest)->Arg(10'000)->Iterations(600)->Unit(benchmark::kMicrosecond);

void CopyTemplate(benchmark::State& state) {
    constexpr int kLimbs = 5;
    TestGame game;
    Object& original = game.scenes().active().AddTemplate("Figure");
    std::vector<Object*> parts{&original};
    while (std::ssize(parts) < state.range(0)) {
        // Part n hangs from part n / 5, which already exists, so the tree branches at several
        // levels: parts 1 to 4 go under the root, 5 to 9 under part 1.
        parts.push_back(&parts[parts.size() / kLimbs]->AddChild("Part"));
        parts.back()->Add<MeshRenderer>(UnitCube());
    }
    for (auto _ : state) {
        Object& copy = original.Copy();
        // Clearing up is off the clock, so that only the copying is measured, and each copy is
        // told to go before the next is made.
        state.PauseTiming();
        copy.Destroy();
        game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplate)->Arg(30)->Unit(benchmark::kMicrosecond);

/// From nothing to the menu's first picture, without the boot scene's pause of 0.4 s.
void LaunchToMenu(benchmark::State& state) {
    for (auto _ : state) {
        PlayedGame play({.pictures = true});
        play.Load("Menu");
        play.Shot(play.game().dataFolder() / "menu.png");
    }
}
BENCHMARK(LaunchToMenu)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
