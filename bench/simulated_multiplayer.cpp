// The bots' island at its busiest: after they have been filling it for ten minutes.
#include "content/modes/simulated_multiplayer/simulated_multiplayer.h"

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "frames.h"

namespace rubble {
namespace {

void BotsAfterTenMinutes(benchmark::State& state) {
    Driver play({.jobTiming = JobTiming::Free});
    play.Load(content::PartyIslandMap().name);
    play.Wait(600);
    PlayFrames(state, play.game());
}
BENCHMARK(BotsAfterTenMinutes)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
}  // namespace rubble
