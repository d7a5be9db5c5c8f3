// The player's jump and flight, and the body that shows them.
#pragma once

#include <vector>

#include "sandbox/player/control_fields.h"

namespace rubble {

class Animator;
class ParticleSystem;
class PlayerManager;

/// Gravity, the jump, and the jetpack that fires when the jump button stays down. All of it runs in real time.
class JumpingAndJetpack : public Component {
public:
    Ref<CharacterController> characterController;
    Vec3 playerVelocity;
    bool groundedPlayer = false;
    /// A jump rises one and a half times this, whatever the gravity.
    float jumpHeight = 1;
    float gravityValue = 1;
    bool jump = false;
    bool is_jumpbutton_pressed = false;
    float time_since_pressJump = 0;
    Ref<PlayerManager> player_manager;
    /// Seconds on a full gauge.
    float max_time_of_flying = 6;
    float flightForce = 15;
    float MaxFlightVelocity = 16;
    Ref<AudioSource> jetpackAudio;
    Ref<ParticleSystem> jetpackFlame;

    void Jump();
    void JumpButtonUp();

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void Fly();
    void CutEngine();
    void MoveOneFrame();
};

/// Keeps the third-person body upright under the player, and tells it and the first-person view what to play.
class PlayerBodyMovementController : public Component {
public:
    Ref<Animator> anim;
    Ref<MovingScript> _moving_script;
    Ref<Object> steve_body;
    Ref<JumpingAndJetpack> jump_script;
    bool isJumping = false;
    /// Sways the weapon in first person while "run" is set.
    Ref<Animator> viewAnimator;
    /// Joints of the body that tilt with the view.
    Ref<Object> shoulder;
    Ref<Object> neck;

    void TurnOnIdleAnim();

private:
    void OnFixedStep() override;
    void OnFrame() override;
    void PoseBody(float pitch);

    AirTime time_scince_jump_start;
};

}  // namespace rubble
