/*
 * Turns touches into looking and walking, and asks the input lock before it does either. A look
 * field turns its object from drag events and again from `UpdateRot`, both ending in `Turn`. For
 * the player's own field `MovingScript` calls `UpdateRot` in its frame, ahead of the walk, so that
 * the turn is made before the walker's directions are read. The fixed step measures time in the
 * air, which the frame uses to silence the footsteps.
 */
#include "sandbox/player/control_fields.h"

#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/joystick.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {
namespace {

// One degree short of straight up or down, so the view cannot tip over.
constexpr float kSteepestPitch = 89;
constexpr float kShortestJump = 0.3f;
/// What the preferences hold while no finger is on the field.
constexpr int kNoLookFinger = 100000;
constexpr int kNoMoveFinger = 1000;

}  // namespace

bool IsInputLocked(Game& game) {
    // With no lock in any scene, input is free.
    const Ref<InputLock> lock = game.Find<InputLock>(Search::Everything);
    return lock && lock->LocksInput();
}

void LookAroundScript::OnCreate() {
    // Nought or less is what an untouched slider stores, and keeps the default.
    const float stored = game().prefs().GetFloat(keys::kLookSensitivity);
    if (stored > 0) rotateSpeed = game().prefs().GetFloat(keys::kLookSensitivity, rotateSpeed, kStoredSensitivities);
}

void LookAroundScript::OnFrame() {
    // The player's own field is left out, or it would turn once more each frame on top of the call
    // from `MovingScript`.
    if (isItPlayer || !isPressed) return;
    // Logged on every frame that such a field is held, on purpose: the line tells it from the player's own.
    game().log().Info("NotPlayerRot");
    UpdateRot();
}

void LookAroundScript::OnPointerDown(const PointerEvent& event) {
    if (IsInputLocked(game())) return;
    point_event_data = event.Follow();
    isPressed = true;
}

void LookAroundScript::OnPointerUp(const PointerEvent&) {
    // Not held back by the lock, so a finger lifted while input is locked does not leave the field
    // pressed.
    isPressed = false;
    game().prefs().JotInt(keys::kLookFinger, kNoLookFinger);
}

void LookAroundScript::OnDrag(const PointerEvent& event) {
    if (IsInputLocked(game())) return;
    Turn(event.delta);
    OnLook.Raise(event.delta);
}

void LookAroundScript::UpdateRot() {
    // `ChangeIsPressed` can set the flag before any finger has come down, hence the test for an
    // event.
    if (isPressed && point_event_data && !IsInputLocked(game())) Turn(point_event_data->delta);
}

void LookAroundScript::Turn(Vec2 pixels) const {
    if (!Camera || pixels == Vec2()) return;
    const Vec3 angles = Camera->eulerAngles();
    // Angles may come as 0 to 360, so they are first folded around zero: 350 becomes -10, and 20
    // pixels at 0.1 make it -12. Unfolded, 350 would be clamped to 89.
    const float pitch = DeltaAngle(0, angles.x) - pixels.y * rotateSpeed;
    Camera->SetEulerAngles({std::clamp(pitch, -kSteepestPitch, kSteepestPitch), angles.y + pixels.x * rotateSpeed, 0});
}

bool AirTime::Step(bool grounded) {
    // A single step on the ground starts the count afresh, so short hops do not add up.
    seconds_ = grounded ? 0 : seconds_ + Clock::kFixedStep;
    return seconds_ > kShortestJump;
}

Vec2 MovingScript::ReturnDirection() const { return joystick->direction(); }

void MovingScript::OnFixedStep() { is_jumping = time_scince_jump_start.Step(controller->grounded()); }

void MovingScript::OnFrame() {
    PlaySteps(!is_jumping && ReturnDirection() != Vec2());
    look_around_script->UpdateRot();
    if (isPressed && !IsInputLocked(game())) Walk();
}

void MovingScript::OnPointerDown(const PointerEvent& event) {
    isPressed = true;
    TouchID = event.id;
}

void MovingScript::OnPointerUp(const PointerEvent& event) {
    // Another finger's release does not stop the walk. A later press takes over `TouchID`, and
    // from then on that finger ends it.
    if (event.id != TouchID) return;
    isPressed = false;
    game().prefs().JotInt(keys::kMoveFinger, kNoMoveFinger);
}

void MovingScript::PlaySteps(bool play) {
    // Stores the new state and leaves if it is the old one, so `Play` is called when walking
    // begins and not on every frame.
    if (std::exchange(isStepsPlaying, play) == play) return;
    play ? stepSound->Play() : stepSound->Stop();
}

void MovingScript::Walk() {
    game().prefs().JotInt(keys::kMoveFinger, TouchID);
    const Object& walker = controller->object();
    const Vec2 tilt = ReturnDirection();
    const Vec3 velocity = realSpeed * (tilt.x * walker.right() + tilt.y * walker.forward());
    // Unscaled time keeps the walking speed the same when the game's clock is slowed. In building
    // mode the vertical part of the velocity is kept, which lets the player fly.
    controller->Move((isBuildingModeActivated ? velocity : Flat(velocity)) * game().clock().unscaledDeltaTime());
}

void PlayerControlFieldScript::TurnPlayerControlFields(bool turn) {
    LookAroundScript& look = *LookAroundControllerObj->Get<LookAroundScript>();
    // Cleared in both directions, so a press from before the switch does not go on turning the
    // view.
    look.isPressed = false;
    look.SetEnabled(turn);
    MovingScript& moving = *MovingControllerObj->Get<MovingScript>();
    moving.SetEnabled(turn);
    // It has not heard of a finger that took the stick while it was off.
    if (moving.ReturnDirection() != Vec2()) moving.isPressed = true;
}

}  // namespace rubble
