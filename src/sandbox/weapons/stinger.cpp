/*
 * Launches rockets and, for one with a steering root, moves control from the player to the rocket
 * and back. The root watches the flying body each frame and ends the flight when it is gone,
 * however that came about. Bursting from the panel therefore needs no call to the root.
 */
#include "sandbox/weapons/stinger.h"

#include <string>
#include <utility>

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/vehicles/driving_controls.h"

namespace rubble {
namespace {

constexpr float kAimDistance = 100;
constexpr float kSafeDistance = 10;
constexpr float kDamageToShooter = 200;

}  // namespace

void StingerWeaponScript::Shoot() {
    if (cur_numOfBullets <= 0) return;
    SetCount(cur_numOfBullets - 1);
    const Vec3 start = shoot_point->position();
    // The rocket starts off the view's centre, so it is turned towards a point 100 units along the
    // centre ray, where its path meets the line of sight.
    const Vec3 aim = player_cam->CenterRay().At(kAimDistance);
    Object& launched = rocket->Copy(start, LookRotation(aim - start)).SetActive(true);
    if (const auto steered = launched.Get<StingerRocketParentScript>()) steered->RocketActive(true);
}

TriggerOutcome StingerWeaponScript::PullTrigger() {
    // Read before `Shoot` lowers it. A press with 1 left wakes the world and reports the last
    // rocket, while a press with 0 does neither.
    const int rockets = cur_numOfBullets;
    Shoot();
    return {.wakesWorld = rockets > 0, .outOfRockets = rockets == 1};
}

TriggerOutcome StingerWeaponScript::ReleaseTrigger() {
    // With one rocket left or none, whoever holds it takes out something else.
    const bool hasMore = cur_numOfBullets > 1;
    return {.wakesWorld = hasMore, .outOfRockets = !hasMore};
}

void StingerWeaponScript::SetCount(int rockets) {
    cur_numOfBullets = rockets;
    if (bullet_counter_text) bullet_counter_text->SetText(std::to_string(rockets));
}

void StingerPanelScript::SetNewRocket(Ref<Object> turned, Ref<Object> rocket) {
    look_around->SetNewCamToControl(turned);
    StingerRocket = rocket;
}

void StingerPanelScript::BurstStigerRocket() {
    // The reference is cleared before the blast, so a second press finds nothing to burst.
    if (StingerRocket) BlowUp(*std::exchange(StingerRocket, nullptr));
}

void StingerRocketParentScript::HandOverControls(bool toRocket) {
    player_panel->SetActive(!toRocket);
    if (const auto controls = player_panel->Get<PlayerVehicleControllerPanelManagerScript>()) controls->SetOffJoystic();
    stinger_panel->SetActive(toRocket);
    _player->SetActive(!toRocket);
}

void StingerRocketParentScript::RocketActive(bool turn) {
    HandOverControls(turn);
    if (turn) {
        // The body may be gone before this root's first frame.
        rocket_position = object().position();
        return;
    }
    // The body no longer exists, so its last seen position is used. The player is switched on
    // again before being hurt; at 9.9 units the damage is 200, at 10 there is none.
    const float distance = Distance(rocket_position, _player->position());
    game().log().Info("{}", distance);
    if (distance < kSafeDistance) Hurt(*_player, object(), {.player = kDamageToShooter});
    object().Destroy();
}

void StingerRocketParentScript::CallOff() {
    HandOverControls(false);
    // Switched off first, so that `OnFrame` cannot run again and end the flight with harm.
    object().SetActive(false).Destroy();
}

void StingerRocketParentScript::OnFrame() {
    if (stinger_rocket) {
        rocket_position = stinger_rocket->position();
    } else {
        RocketActive(false);
    }
}

// Overwrites the velocity each frame, so turning the object is enough to steer, and gravity does
// not build up.
void StingerRocketScript::OnFrame() { rb->SetVelocity(object().forward() * speed * game().deltaTime()); }

}  // namespace rubble
