// The giant arena at its busiest: under attack while the beams fire, and as a monster comes down and is replaced.
#include "frames.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "support/played_arena.h"

namespace rubble {
namespace {

// Counted in frames, as `PlayFrames` steps one frame an iteration: at 60 a second, 3600 of them
// play for a minute.
constexpr int kMinute = 3600;

void ArenaRamming(benchmark::State& state) {
    constexpr float kLanes[] = {50, -50, 115, 180, -115};
    constexpr int kFramesPerRun = 300;
    PlayedArena play({.jobTiming = JobTiming::Free});
    Object& car = play.Board("Roller");
    // The car has to last for all twelve runs, 3600 / 300, so no ramming may wear it down.
    car.Get<VehicleHealthManager>()->health = kInfinity;
    play.KeyDown(Key::W);
    PlayFrames(state, play.game(), [&](int frame) {
        const int run = frame / kFramesPerRun;
        // Frame 0 passes this test too, so the car is in its lane before the first step. Run 1
        // starts at frame 300 in lane -50 with -7; run 5 is back in lane 50 but with -7, as five
        // lanes and two signs repeat only after ten runs.
        if (frame % kFramesPerRun == 0) play.LineUp(car, kLanes[run % std::size(kLanes)], run % 2 ? -7 : 7);
    });
}
BENCHMARK(ArenaRamming)->Iterations(kMinute);

void ArenaDynamite(benchmark::State& state) {
    PlayedArena play({.jobTiming = JobTiming::Free});
    PlayerManager& player = *play.player().SetPosition({0, PlayerManager::kEyeHeight, -50}).Get<PlayerManager>();
    player.SetIsInCreativeMode(true);
    player._choosing_weapons_script->Switch_Cur_Weapon("tnt");
    play.Wait(15);
    play.Press("Fire");
    PlayFrames(state, play.game(), [&](int frame) {
        // The two sines differ in period, so the aim wanders between -12 and 12 across and 10 and
        // 26 up instead of retracing one line.
        play.player().LookAt({12 * std::sin(frame / 50.0f), 18 + 8 * std::sin(frame / 31.0f), 0});
    });
}
BENCHMARK(ArenaDynamite)->Iterations(kMinute / 3);

void ArenaBeamsOnRock(benchmark::State& state) {
    PlayedArena play({.jobTiming = JobTiming::Free});
    play.player().SetPosition({86, PlayerManager::kEyeHeight, 88}).Get<PlayerManager>()->SetIsInCreativeMode(true);
    play.Wait(22);
    PlayFrames(state, play.game());
}
BENCHMARK(ArenaBeamsOnRock)->Iterations(kMinute / 6);

void ArenaDownfall(benchmark::State& state) {
    PlayedArena play({.jobTiming = JobTiming::Free});
    play.player().Get<PlayerManager>()->SetIsInCreativeMode(true);
    play.WearDown("LegL", 0.2f);
    play.Wait(20);
    PlayFrames(state, play.game(), [&](int frame) {
        // `act` is timed with its frame, so the calls on the monster's parts weigh on the first
        // measured frame alone, and the other 1199 show what follows.
        if (frame > 0) return;
        for (const auto& part : play.monster().GetAllInChildren<big_mob::BubbaPartOfBodyScript>())
            part->DeactiveVoxModel();
    });
}
BENCHMARK(ArenaDownfall)->Iterations(kMinute / 3);

}  // namespace
}  // namespace rubble
