/*
 * Hands the turret to the player for a ride, turns its parts by dragging, and moves a simple tank
 * by named directions. `Swiper` turns the parts that are aimed, and `CopyRotationForTankTower`
 * follows late in the frame, once they have moved.
 */
#include "sandbox/vehicles/tank.h"

#include "engine/game.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

constexpr float kTurnPerStep = 0.5f;

}  // namespace

void TankManager::TurnOnAllSwipers(bool turn) {
    for (const Ref<Object>& swiper : swipers) swiper->Get<Swiper>()->SetEnabled(turn);
    for (const Ref<Object>& camera : cameras) camera->SetActive(turn);
    if (const auto look = _shoot_Button->SetActive(turn).Get<LookAroundScript>()) look->Camera = car_cam_panel->Camera;
}

void TankManager::TurnTowerToPlayer() {
    // The list must not be empty, as `at` throws.
    Object& turret = *swipers.at(0);
    turret.SetRotation(CalculateOnlyYrotForSpawn(turret, *game().Find<MobsController>()->_player));
}

Quat TankManager::CalculateOnlyYrotForSpawn(const Object& ob, const Object& aim) {
    return LookRotation(Flat(aim.position() - ob.position()));
}

void Swiper::OnStart() { lookAroundScript->OnLook.Add(*this, &Swiper::Rotate); }

void Swiper::Rotate(Vec2 delta) {
    // The subscription outlasts disabling, so this check is what stops the turning.
    if (!enabled()) return;
    Vec3 angles = Camera->localEulerAngles();
    // `DeltaAngle` makes 350 into -10 before the clamp, which would otherwise force it to
    // `mostTilt`.
    if (changeY) angles.x = std::clamp(DeltaAngle(0, angles.x) - delta.y * rotateSpeed, leastTilt, mostTilt);
    if (changeX) angles.y += delta.x * rotateSpeed;
    Camera->SetLocalEulerAngles(angles);
}

void CopyRotationForTankTower::OnLateFrame() {
    // Taking off the hull's yaw cancels its turning: 90 to copy on a hull at 30 gives 60.
    const float yaw = obj_to_copy->localEulerAngles().y - objectForXZ->eulerAngles().y;
    object().SetLocalEulerAngles(WithY(objectForXZ->localEulerAngles(), yaw));
}

void tankControllerScript::Set(std::string_view direction, bool held) {
    if (direction == "f") GoForward = held;
    if (direction == "b") GoBack = held;
    if (direction == "r") TurnRight = held;
    if (direction == "l") TurnLeft = held;
}

void tankControllerScript::OnFixedStep() {
    // Forward wins if both are held, as right does below.
    if (GoForward || GoBack) object().Move(object().forward() * (GoForward ? speed : -speed) * Clock::kFixedStep);
    if (!TurnRight && !TurnLeft) return;
    rotAngle += TurnRight ? kTurnPerStep : -kTurnPerStep;
    object().SetEulerAngles({0, rotAngle, 0});
}

}  // namespace rubble
