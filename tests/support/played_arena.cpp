/*
 * Plays the giant arena by key presses and by shortcuts that set poses directly. The accessors
 * search the running game anew on each call, so they hold no reference that could go stale. Board
 * and ShootAt play frames after moving the player, so that the game has caught up before a key or
 * button goes down. Board comes before DriveAt, which steers the car that the player is in.
 */
#include "support/played_arena.h"

#include <optional>

#include "content/modes/big_mob/big_mob.h"
#include "content/sandbox/vehicles/vehicle_kit.h"
#include "modes/big_mob/monster.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/mobs_controller.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {

PlayedArena::PlayedArena(const DriveOptions& options) : PlayedGame(options) {
    Load(content::kArenaName);
    Wait(0.2f);
}

Object& PlayedArena::player() { return *game().Find<MobsController>()->_player; }

Object& PlayedArena::monster() { return *game().Find<big_mob::BigMobSpawnManagerScript>()->monster(); }

big_mob::BubbaPartOfBodyScript& PlayedArena::part(std::string_view name) {
    return *monster().FindDescendant(name)->Get<big_mob::BubbaPartOfBodyScript>();
}

float PlayedArena::LivingShare(std::string_view name) {
    const auto& limb = part(name);
    return static_cast<float>(limb.Get<VoxelObject>()->data().GetVoxelCount()) / limb.start_number_of_active_blocks;
}

void PlayedArena::WearDown(std::string_view name, float share) {
    constexpr float kStrength = 0.4f, kReach = 100;
    VoxelObject& model = *part(name).Get<VoxelObject>();
    // From above, so that what is left stays in one piece.
    const Vec3 point = model.object().position() + kUp * 15.0f;
    // The share is measured before each hit, so a part already worn that far takes none. After
    // 1000 hits it gives up, whatever is left.
    for (int hit = 0; hit < 1000 && LivingShare(name) >= share; ++hit) {
        model.ComputeCollision(kStrength, point, kUp, kReach);
    }
    Frames(2);
}

Object& PlayedArena::Board(std::string_view name) {
    Object& car = *cars().CurSetOfCars->Find(name);
    player().SetPosition(WithY(car.position() - car.right() * 4.0f, PlayerManager::kEyeHeight));
    Frames(3);
    KeyDown(Key::F);
    KeyUp(Key::F);
    Frames(2);
    return car;
}

void PlayedArena::LineUp(Object& car, float heading, float aside) {
    const Quat facing = Euler(0, heading, 0);
    // The offset turns with the car, which thus starts behind the middle and faces it: heading 0
    // puts it at z = -kArenaRingRoad, and `aside` shifts it to its own right.
    car.SetPose({facing * Vec3(aside, content::kChassisHeight, -content::kArenaRingRoad), facing});
    car.Get<Body>()->SetVelocity({}).SetAngularVelocity({});
}

void PlayedArena::Choose(std::string_view weapon) {
    constexpr float kDrawSeconds = 0.25f;
    player().Get<PlayerManager>()->_choosing_weapons_script->Switch_Cur_Weapon(weapon);
    Wait(kDrawSeconds);
}

void PlayedArena::ShootAt(Vec3 feet, const Object& target, float seconds) {
    constexpr float kWander = 3, kSteadySeconds = 0.2f;
    // In third person the camera swings as the player turns, so it takes a few turns to close in.
    constexpr int kTurns = 4;
    std::uniform_real_distribution<float> wander(-kWander, kWander);
    player().SetPosition(feet + kUp * PlayerManager::kEyeHeight);
    Frames(2);
    const Object& camera = *game().FindObject("PlayerCamera");
    // Kept in the player's own space, so that each turn below can work out where the camera will
    // be without playing a frame.
    const Vec3 eyesToCamera = player().PointToLocal(camera.position());
    Press("Fire");
    // Time is rounded up to whole aims: 0.5 seconds give three aims of 0.2 seconds each.
    for (float held = 0; held < seconds; held += kSteadySeconds) {
        const Vec3 aim = target.position() + Vec3(wander(aimDraws_), wander(aimDraws_), 0);
        for (int turn = 0; turn < kTurns; ++turn) {
            player().SetRotation(LookRotation(aim - player().PointToWorld(eyesToCamera)));
        }
        Wait(kSteadySeconds);
    }
    Release("Fire");
    KeyDown(Key::R);
    KeyUp(Key::R);
}

bool PlayedArena::DriveAt(Vec3 point, const std::function<bool()>& done, float seconds) {
    // Within this many degrees of the point, it goes straight.
    constexpr float kSlack = 4;
    const Ref<Object> car = player().Get<VehicleDriving>()->vehicle;
    std::optional<Key> steering;
    // Holds one steering key at most, and lets go of the old one before it presses the new.
    const auto steer = [&](std::optional<Key> key) {
        if (steering == key) return;
        if (steering) KeyUp(*steering);
        if (key) KeyDown(*key);
        steering = key;
    };
    KeyDown(Key::W);
    const bool arrived = WaitUntil(
        [&] {
            // The car is checked first, so `done` is not called once it is gone.
            if (!car || done()) return true;
            const Vec3 ahead = Flat(car->forward()), wanted = Flat(point - car->position());
            const float off = SignedAngle(ahead, wanted, kUp);
            steer(off > kSlack ? std::optional(Key::D) : off < -kSlack ? std::optional(Key::A) : std::nullopt);
            return false;
        },
        seconds);
    steer(std::nullopt);
    KeyUp(Key::W);
    // A lost car ends the wait too, but counts as a failure. `done` is asked again because it must
    // still hold after the keys are released.
    return arrived && car && done();
}

}  // namespace rubble
