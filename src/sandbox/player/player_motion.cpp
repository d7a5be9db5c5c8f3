/*
 * Moves the player up and down and poses the body to match. The button handlers leave flags
 * behind; fixed steps time the press and burn fuel, while frames apply the jump and gravity, move
 * the controller and then ask it whether it stands on ground. Both kinds of step work on the same
 * `playerVelocity`, and the body's pose is taken from the ground flag and the running state.
 */
#include "sandbox/player/player_motion.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/ui/picture.h"
#include "sandbox/player/player_manager.h"

namespace rubble {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kJumpFactor = 3;
/// A shorter press is only a jump.
constexpr float kIgnitionDelay = 0.1f;
constexpr float kNeckShareOfPitch = 0.4f;

}  // namespace

void JumpingAndJetpack::Jump() {
    // Kept until the next unlocked frame on the ground uses it up, so a press in the air never
    // becomes a jump later.
    if (groundedPlayer) jump = true;
    is_jumpbutton_pressed = true;
    jetpackAudio->Play();
}

void JumpingAndJetpack::JumpButtonUp() {
    is_jumpbutton_pressed = false;
    CutEngine();
}

void JumpingAndJetpack::OnStart() { player_manager = Get<PlayerManager>(); }

void JumpingAndJetpack::OnFixedStep() {
    if (IsInputLocked(game())) return;
    time_since_pressJump = is_jumpbutton_pressed ? time_since_pressJump + Clock::kFixedStep : 0;
    if (time_since_pressJump > kIgnitionDelay) Fly();
}

void JumpingAndJetpack::OnFrame() {
    if (IsInputLocked(game())) return;
    if (jump && groundedPlayer) {
        // With the defaults this is sqrt(1 * 3 * 9.81), about 5.4, and 5.4 squared over twice the
        // gravity gives a rise of 1.5.
        playerVelocity.y += std::sqrt(jumpHeight * kJumpFactor * gravityValue * kGravity);
        jump = false;
    }
    playerVelocity.y -= gravityValue * kGravity * game().clock().unscaledDeltaTime();
    MoveOneFrame();
    groundedPlayer = characterController->grounded();
    // Without this, gravity would pile up speed while the player stands, and stepping off an edge
    // would start a plunge.
    if (groundedPlayer && playerVelocity.y < 0) playerVelocity.y = 0;
}

void JumpingAndJetpack::Fly() {
    Picture& gauge = *player_manager->jetpack_radial_image;
    const float fuel = gauge.fillAmount() - Clock::kFixedStep / max_time_of_flying;
    gauge.SetFillAmount(fuel);
    if (fuel < 0) return CutEngine();

    // A fall is cancelled first, so thrust acts at once. Each step then adds sqrt(15), about 3.87:
    // from rest 3.87, 7.75, 11.6, 15.5, then the cap of 16.
    playerVelocity.y = std::min(std::max(playerVelocity.y, 0.0f) + std::sqrt(flightForce), MaxFlightVelocity);
    game().log().Info("{}", playerVelocity.y);
    jetpackFlame->Play();
    MoveOneFrame();
}

void JumpingAndJetpack::CutEngine() {
    jetpackAudio->Stop();
    jetpackFlame->Stop();
}

void JumpingAndJetpack::MoveOneFrame() {
    characterController->Move(playerVelocity * game().clock().unscaledDeltaTime());
}

void PlayerBodyMovementController::TurnOnIdleAnim() { anim->SetBool("run", false); }

void PlayerBodyMovementController::OnFixedStep() {
    isJumping = time_scince_jump_start.Step(jump_script->groundedPlayer);
    anim->SetBool("Jump", isJumping);
}

void PlayerBodyMovementController::OnFrame() {
    const float timeScale = game().clock().timeScale;
    // Cancels slow motion for the body: at a time scale of 0.5 it plays at 2. A scale of 0 must
    // not be divided by.
    anim->speed = timeScale > 0 ? 1 / timeScale : 0;
    const Vec3 angles = object().eulerAngles();
    steve_body->SetEulerAngles({0, angles.y, 0}).SetLocalPosition({});
    viewAnimator->SetBool("run", _moving_script->isRunning());
    // The angle is made signed before it is shared out: 350 becomes -10, so the neck turns by -4
    // and not by 140.
    if (steve_body->active()) PoseBody(DeltaAngle(0, angles.x));
}

void PlayerBodyMovementController::PoseBody(float pitch) {
    shoulder->SetLocalEulerAngles({pitch, 0, 0});
    neck->SetLocalEulerAngles({pitch * kNeckShareOfPitch, 0, 0});
    anim->SetBool("run", _moving_script->isRunning());
    if (!_moving_script->isRunning()) return;
    const Vec2 tilt = glm::abs(_moving_script->ReturnDirection());
    anim->SetFloat("runSpeed", std::min(tilt.x + tilt.y, 1.0f));
}

}  // namespace rubble
