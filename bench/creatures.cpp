// What crowds of creatures cost a frame.
#include "frames.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

/// Two armies, too sturdy to thin out, that march at each other for five seconds and fight for ten.
void CreaturesFight(benchmark::State& state, bool destructibleGround) {
    constexpr int kRanks = 5;
    constexpr float kSpacing = 9;
    PlayedSandbox play({.map = {.start = {0, 0, -140}, .destructibleGround = destructibleGround, .pickups = false}});
    const int files = static_cast<int>(state.range()) / 2 / kRanks;
    const auto muster = [&](std::vector<const char*> names, SpawnKind kind, float side) {
        for (int i = 0; i < files * kRanks; ++i) {
            const Vec3 place{(i % files - files / 2) * kSpacing, 0, side * (30 + i / files * kSpacing)};
            play.Place(names[i % names.size()], place, kind).Get<MobBasicBehavior>()->_health = 1e6f;
        }
    };
    muster({"Bruiser", "Digger", "Clanker", "Tuskmaw", "Walloper", "Bruiser", "Boomtoad"}, SpawnKind::Enemy, 1);
    muster({"Knight", "Kangaroo", "Zebra", "Pig", "Giraffe", "Knight", "Scarecrow"}, SpawnKind::Ally, -1);
    play.Wait(1);
    play.registry().TurnOnSmthActive();
    PlayFrames(state, play.game());
    state.counters["alive"] = play.registry().creatureCount();
}
BENCHMARK_CAPTURE(CreaturesFight, OnFirmGround, false)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(900)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreaturesFight, OnDiggableGround, true)->Arg(100)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
