// The interface's share of a frame, with a head-up display shown and twenty windows hidden.
#include <benchmark/benchmark.h>

#include "content/kit/screen.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "support/kit_sampler.h"
#include "support/test_game.h"

namespace rubble {
namespace {

Object& BuildHud(Game& game) {
    Object& screen = content::AddScreen(game.scenes().active(), "Screen");
    AddHudSampler(screen);
    Object& windows = content::AddArea(screen, "Windows").SetActive(false);
    for (int i = 0; i < 20; ++i) AddWindowSampler(windows);
    return screen;
}

/// The argument is whether the player walks and looks around.
void StepHud(benchmark::State& state) {
    TestGame game;
    BuildHud(game);
    const bool playing = state.range(0);
    if (playing) game.input().PressKey(Key::W);
    for (auto _ : state) {
        if (playing) game.input().MoveMouse({}, {1, 0});
        game.Step();
    }
}
BENCHMARK(StepHud)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PaintHud(benchmark::State& state) {
    TestGame game;
    Canvas& canvas = *BuildHud(game).Get<Canvas>();
    for (auto _ : state) {
        DrawList list;
        canvas.Paint(list);
    }
}
BENCHMARK(PaintHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rubble
