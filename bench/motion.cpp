// Crowds that chase, meshes that are built again, and figures that run or rest.
#include "content/kit/clips.h"
#include "engine/nav/nav_surface.h"
#include "frames.h"
#include "support/nav_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

/// Every agent sets its destination every frame. The prey circles the town, on the ground or over the roofs.
void Chase(benchmark::State& state, float preyHeight) {
    TestGame game;
    AddTown(game);
    game.Create("Surface").Add<NavSurface>().Build();
    std::vector<Ref<NavAgent>> agents;
    while (std::ssize(agents) < state.range()) {
        const float street = 40.0f * game.random().Int(-4, 5);
        agents.push_back(AddWalker(game, {street, 0, game.random().Float(-170, 170)}, 12));
    }
    // Setting the destinations is timed along with the step. The prey's place follows from the
    // frame number alone, so it takes the same path on a slow machine as on a fast one, 100 units
    // out from the centre.
    PlayFrames(state, game, [&](int frame) {
        const Vec3 prey = Euler(0, frame * 0.2f, 0) * Vec3(0, preyHeight, 100);
        for (const Ref<NavAgent>& agent : agents) agent->SetDestination(prey);
    });
}
BENCHMARK_CAPTURE(Chase, OnTheGround, 2)->Arg(200)->Arg(800)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Chase, OutOfReach, 22)->Arg(200)->Iterations(1200)->Unit(benchmark::kMillisecond);

void BuildTownMesh(benchmark::State& state) {
    TestGame game;
    AddTown(game);
    NavSurface& surface = game.Create("Surface").Add<NavSurface>();
    for (auto _ : state) {
        surface.Build();
        // The surface is switched off and on again between builds, and that is timed too.
        // `RebuildTownMeshForOneBlock` leaves it on, and so builds over the mesh that it already
        // has.
        surface.SetEnabled(false);
        surface.SetEnabled(true);
    }
}
BENCHMARK(BuildTownMesh)->Iterations(5)->Unit(benchmark::kMillisecond);

void RebuildTownMeshForOneBlock(benchmark::State& state) {
    TestGame game;
    AddTown(game);
    Object& block = AddSolid(game, {}, Vec3(4));
    NavSurface& surface = game.Create("Surface").Add<NavSurface>();
    // The first build, of the whole town, stays out of the timing.
    surface.Build();
    for (auto _ : state) {
        // The block shifts one step further each time, so that no build meets the same town as the
        // one before it.
        block.Move(kRight);
        surface.Build();
    }
}
BENCHMARK(RebuildTownMeshForOneBlock)->Iterations(20)->Unit(benchmark::kMillisecond);

void AnimateFigures(benchmark::State& state, bool running) {
    TestGame game;
    Object& figure = game.Create("Figure");
    Object& torso = figure.AddChild("Torso");
    for (const char* part : {"Head", "ArmL", "ArmR"}) torso.AddChild(part);
    for (const char* part : {"LegL", "LegR"}) figure.AddChild(part);
    figure.Add<Animator>(AnimatorController().LoopWhile("run", content::clips::Run({}))).SetBool("run", running);
    // Counts from 1 because the original is one of the crowd: an argument of 200 makes 199 copies.
    // Copying comes last, when the figure has its limbs and its animator, so that the copies are
    // whole figures too.
    for (int count = 1; count < state.range(); ++count) figure.Copy();
    PlayFrames(state, game);
}
BENCHMARK_CAPTURE(AnimateFigures, Running, true)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnimateFigures, AtRest, false)->Arg(10000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
