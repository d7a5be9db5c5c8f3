// A map's opening view at 1280x720, until the last pixel is done. The argument is the number of loose pieces.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "support/test_game.h"
#include "support/toy_town.h"

namespace rubble {
namespace {

void DrawTown(benchmark::State& state) {
    const auto window = Window::OpenOffscreen();
    if (!window) return state.SkipWithError("There is no OpenGL ES context");
    TestGame game;
    game.graphics().UseCurrentContext();
    BuildToyTown(game, static_cast<int>(state.range(0)));
    const auto draw = [&] {
        game.graphics().DrawFrame();
        glFinish();
    };
    // The first frame compiles the shaders and uploads the meshes.
    draw();
    for (auto _ : state) draw();
}
BENCHMARK(DrawTown)->Arg(0)->Arg(1000)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
