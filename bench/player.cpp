// What the player, the HUD and the pickups cost on bare ground.
#include "frames.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

void PlayerAtRest(benchmark::State& state) {
    PlayedSandbox play({.map = {}});
    play.Wait(1);
    PlayFrames(state, play.game());
}
BENCHMARK(PlayerAtRest)->Iterations(600);

void PlayerRunningInCircles(benchmark::State& state) {
    PlayedSandbox play({.map = {}});
    play.Tap("View");
    play.KeyDown(Key::W);
    play.Wait(1);
    Input& input = play.game().input();
    PlayFrames(state, play.game(), [&](int) { input.MoveMouse({}, {4, 0}); });
}
BENCHMARK(PlayerRunningInCircles)->Iterations(600);

}  // namespace
}  // namespace rubble
