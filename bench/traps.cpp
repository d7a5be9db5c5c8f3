// The trap fair at its busiest.
#include <benchmark/benchmark.h>

#include "frames.h"
#include "sandbox/player/player_manager.h"
#include "support/trap_fair_play.h"

namespace rubble {
namespace {

using namespace content::sites;

/// Every machine is set off as fast as a player can get round them. The argument is how many creatures and crates of
/// the spawn menu each has on top of its first helping.
void AllTrapsRunning(benchmark::State& state) {
    constexpr int kFramesApart = 45;
    const content::MachineSite sites[] = {kMixer, kCrusher, kFreezer, kZapper, kMace, kGuillotine, kCatapult, kExpress};
    TrapFairPlay play({.jobTiming = JobTiming::Free});
    for (const content::MachineSite& site : sites) {
        for (int i = 0; i < state.range(0); ++i) {
            play.Feed(site, "Knight", {0, 0, 3});
            play.Feed(site, "Crate", {0, 6, 0});
        }
    }
    play.Wait(8);
    Object& player = play.player().object();
    PlayFrames(state, play.game(), [&](int frame) {
        const content::MachineSite& site = sites[frame / kFramesApart % std::size(sites)];
        const int step = frame % kFramesApart;
        if (step == 0) player.SetPosition(site.PointAt(site.desk + Vec3(0, PlayerManager::kEyeHeight, 2.5f)));
        if (step == 5) play.game().input().PressKey(Key::E);
        if (step == 6) play.game().input().ReleaseKey(Key::E);
    });
}
BENCHMARK(AllTrapsRunning)->Arg(0)->Arg(1)->Iterations(720)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
