#include "frames.h"
#include "support/cliff_play.h"

namespace rubble {
namespace {

/// Three boats that nobody steers, from the docks through every crash to the sea.
void CliffThreeBoats(benchmark::State& state) {
    CliffPlay play;
    play.GoToDock(0);
    play.Tap("RaftCard");
    play.GoToDock(2);
    play.Tap("LongshipCard");
    play.Board(1, "Speedboat");
    play.docks().BoatsGO();
    PlayFrames(state, play.game());
}
BENCHMARK(CliffThreeBoats)->Iterations(2700)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
