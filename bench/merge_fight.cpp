#include "frames.h"
#include "support/merge_play.h"

namespace rubble {
namespace {

/// Twelve girls against the last level, from the first step until well into the dying.
void MergeFullBoardInBattle(benchmark::State& state) {
    MergePlay play;
    play.Open({6, 6, 6, 6, 4, 4, 4, 4, 5, 5, 5, 5}, 11);
    play.Tap("Fight");
    PlayFrames(state, play.game());
}
BENCHMARK(MergeFullBoardInBattle)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
