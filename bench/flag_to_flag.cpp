#include "driver/driver.h"
#include "frames.h"
#include "modes/flag_to_flag/match.h"
#include "sandbox/combat/firearms.h"

namespace rubble {
namespace {

/// Two minutes of matches in which nobody lets go of the trigger.
void FlagMatchAllFiring(benchmark::State& state) {
    Driver play({.logSink = [](Severity, std::string_view) {}});
    play.Load("Flag Forts");
    play.game().Find<flag_to_flag::FlagToFlagGameController>()->needed_num_of_points_to_win = 1000;
    play.Wait(7);
    PlayFrames(state, play.game(), [&](int) {
        for (const Ref<ShootBehaviour>& gun : play.game().FindAll<ShootBehaviour>()) {
            gun->Refill();
            gun->Shoot();
        }
    });
}
BENCHMARK(FlagMatchAllFiring)->Iterations(7200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
