// What wrecking a house costs, with the fire button held and the aim sweeping across its front.
#include "frames.h"
#include "sandbox/player/player_manager.h"
#include "support/shooting_range.h"

namespace rubble {
namespace {

constexpr int kTenSeconds = 600;

/// The argument is 0 for the classic engine and 1 for the dynamic one.
void Wreck(benchmark::State& state, const char* weapon, float distance) {
    ShootingRange play;
    const Vec3 front = kForward * distance;
    if (state.range(0) == 0) {
        play.AddClassicHouse(front);
    } else {
        play.AddDynamicHouse(front);
    }
    play.playerManager().SetIsInCreativeMode(true);
    play.Choose(weapon);
    play.Press("Fire");
    PlayFrames(state, play.game(), [&](int frame) {
        const Vec2 sweep{6 * std::sin(frame / 50.0f), 8 + 5 * std::sin(frame / 31.0f)};
        play.player().LookAt(front + Vec3(sweep, 0));
    });
}
BENCHMARK_CAPTURE(Wreck, Rifle, "ak", 25)->DenseRange(0, 1)->Iterations(kTenSeconds);
BENCHMARK_CAPTURE(Wreck, Hammer, "hammer", 3)->DenseRange(0, 1)->Iterations(kTenSeconds);
BENCHMARK_CAPTURE(Wreck, Drill, "drill", 1.5f)->DenseRange(0, 1)->Iterations(kTenSeconds);
BENCHMARK_CAPTURE(Wreck, Dynamite, "tnt", 25)->DenseRange(0, 1)->Iterations(kTenSeconds);
// Seven mines are stuck by the time that the first sets off the rest.
BENCHMARK_CAPTURE(Wreck, Mines, "mine", 25)->DenseRange(0, 1)->Iterations(kTenSeconds);
BENCHMARK_CAPTURE(Wreck, Nanites, "nanites", 25)->Arg(0)->Iterations(kTenSeconds);

}  // namespace
}  // namespace rubble
