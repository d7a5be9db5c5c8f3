/*
 * Switches the player between first and third person and keeps the camera and weapons in place for
 * each. A switch stores the choice, moves the weapons to the anchors of the new view and then
 * turns the body, hands and camera parts on or off. From then on the frame callbacks take over:
 * weapons aim at the screen's middle, the camera shrinks back from walls, and the late callbacks
 * follow targets that have already moved in that frame.
 */
#include "sandbox/player/views.h"

#include "engine/anim/animator.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

constexpr float kAimDistance = 100;
constexpr QueryFilter kWalls{.layers = masks::kAim, .triggers = false};

void CopyLocalPose(const Object& from, Object& to) {
    to.SetLocalPose(from.localPosition(), from.localRotation(), from.localScale());
}

void Follow(const Object& target, Object& follower, float turnShare) {
    // The position is copied whole and only the turn lags. A share of 0.9 covers nine tenths of
    // what is left each frame; 5 is clamped to 1 and snaps.
    follower.SetPose({target.position(), Slerp(follower.rotation(), target.rotation(), Clamp01(turnShare))});
}

}  // namespace

void ThirdPlayerViewWeapons::SwitchWeaponsToNeededViewMode(bool firstPerson) {
    isFPS = firstPerson;
    const Object& set = isFPS ? *WeaponsFPS : *WeaponsTPS;
    // The weapons' parent first becomes a sibling of the anchor set, since a local pose means the
    // same place only under the same parent.
    CopyLocalPose(set, original_weapons->SetParent(set.parent()));
    for (const Ref<Object>& weapon : original_weapons_list) {
        for (const Ref<Object>& anchor : isFPS ? fps_weapons_pos_list : tps_weapons_pos_list) {
            // Matched by name, so the order of the two lists does not matter. A weapon without a
            // namesake keeps the pose it had.
            if (anchor->name() == weapon->name()) CopyLocalPose(*anchor, *weapon);
        }
    }
}

void ThirdPlayerViewWeapons::OnStart() {
    original_weapons_list = original_weapons->children();
    fps_weapons_pos_list = WeaponsFPS->children();
    tps_weapons_pos_list = WeaponsTPS->children();
}

void ThirdPlayerViewWeapons::OnFrame() {
    if (isFPS) return;
    // One shared point far along the view's centre line, so that weapons held off to the side
    // still converge on what the player looks at.
    const Vec3 target = player_cam->CenterRay().At(kAimDistance);
    for (const Ref<Object>& weapon : weapons_to_switch_rot) {
        if (weapon->active()) weapon->LookAt(target);
    }
}

void PlayerCamViewController::SwitchViewMode() {
    isTPS = !isTPS;
    game().prefs().SetInt(keys::kThirdPerson, isTPS);
    // The weapons must never be under the hidden body, which would break off whatever they are doing.
    steve_body->SetActive(true);
    weapons_view_controller->SwitchWeaponsToNeededViewMode(!isTPS);
    TurnCurCamViewMode();
}

void PlayerCamViewController::TurnCurCamViewMode() {
    PlayerCamAnimator->SetEnabled(!isTPS);
    steve_body->SetActive(isTPS);
    player_cam->SetLocalPosition(isTPS ? TPSpos : FPSpos);
    // It writes the camera's position every frame, so left on in first person it would drag the
    // view away from `FPSpos`.
    player_cam->Get<CameraCollision_1>()->SetEnabled(isTPS);
    weapons_view_controller->player_cam->foreground = isTPS ? nullptr : weapons_view_controller->original_weapons;
    for (const Ref<Object>& hand : firstPersonOnly) hand->SetActive(!isTPS);
}

void PlayerCamViewController::TurnOnTPS() {
    if (!std::exchange(isTPS, true)) TurnCurCamViewMode();
}

void PlayerCamViewController::TurnSteveAnim(bool turn) { SteveAnimator->SetEnabled(turn); }

void PlayerCamViewController::PlayDeath() {
    // The trigger goes to the animator on this component's own object, as the body is switched off
    // in first person.
    if (!isTPS) return Get<Animator>()->SetTrigger("fall");
    SteveAnimator->SetBool("dead", true);
    SteveAnimator->SetTrigger("death");
}

void PlayerCamViewController::PlayRevival() {
    isTPS ? SteveAnimator->SetBool("dead", false) : Get<Animator>()->SetTrigger("wakeup");
}

void PlayerCamViewController::OnStart() {
    if (game().Find<ViewChooser>()) return;
    if (isAutoCamModeChange) isTPS = game().prefs().GetInt(keys::kThirdPerson) != 0;
    TurnCurCamViewMode();
}

void CameraCollision_1::OnStart() {
    // Only the direction of the starting offset matters later; its length is replaced in the first
    // frame.
    dollyDir = Normalized(object().localPosition());
    distance = Length(object().localPosition());
}

void CameraCollision_1::OnFrame() {
    const Object& pivot = *object().parent();
    // Going through world space and back gives the boom the parent's rotation and scale, so the
    // ray covers the real distance.
    const Vec3 boom = pivot.PointToWorld(dollyDir * maxDistance) - pivot.position();
    const auto wall = game().physics().Raycast({pivot.position(), boom}, Length(boom), kWalls);
    // With the defaults, a wall at 2.5 puts the camera at 2.5, one at 0.6 at the minimum of 1, and
    // no wall at 4.
    distance = wall ? std::clamp(wall->distance * dis_ray, minDistance, maxDistance) : maxDistance;
    object().SetLocalPosition(Lerp(object().localPosition(), dollyDir * distance, game().deltaTime() * smooth));
}

void PlayersCamSoothMove::OnLateFrame() {
    cam_transform->SetActive(obj_to_copy->active());
    if (cam_transform->active()) Follow(*obj_to_copy, *cam_transform, rot_speed);
}

void PlayersWeaponsSmoothMoveScript::OnLateFrame() {
    const Object& anchor = steve_rig->active() ? *tps_weapons : *fps_weapons;
    Follow(anchor, weapons->SetLocalScale(anchor.localScale()), rot_speed);
}

}  // namespace rubble
