// The two touch areas by which the player walks and looks, and the switch for both.
#pragma once

#include <memory>

#include "engine/core/preferences.h"
#include "engine/ui/pointer.h"

namespace rubble {

class AudioSource;
class CharacterController;
class Joystick;

/// Keeps the player from moving, looking and jumping while it says so, as a tutorial does. The first one that the game
/// finds, in any scene, is asked.
class InputLock {
public:
    virtual bool LocksInput() const = 0;

protected:
    ~InputLock() = default;
};

/// Whether an `InputLock` keeps the player from moving, looking and jumping.
bool IsInputLocked(Game& game);

/// Turns an object as a finger drags across it: the player, or the camera of whatever the player steers.
///
/// A moving finger turns it twice a frame, as a drag and as a press. Stored sensitivities count on that.
class LookAroundScript : public Component, public PressHandler, public DragHandler {
public:
    /// The look speeds that the settings offer.
    static constexpr Allowed<float> kSensitivities = {0.05f, 0.8f};
    /// What a stored one may be, as a file can hold any: nought or less keeps the default.
    static constexpr Allowed<float> kStoredSensitivities = {std::numeric_limits<float>::denorm_min(),
                                                            std::numeric_limits<float>::max()};

    /// Degrees to a pixel.
    float rotateSpeed = 0.1f;
    /// What it turns; may be none.
    Ref<Object> Camera;
    bool isPressed = false;
    /// Raised with the pixels of every drag.
    Event<Vec2> OnLook;
    /// The player's own field does not turn by itself: the move field calls `UpdateRot`.
    bool isItPlayer = false;

    /// Turns by what the pressing finger moved in this frame.
    void UpdateRot();
    float ReturnSensMultiplier() const { return rotateSpeed; }
    void ChangeSensitivity(float newValue) { rotateSpeed = newValue; }
    void SetNewCamToControl(Ref<Object> camera) { Camera = camera; }
    void ChangeIsPressed(bool pressed) { isPressed = pressed; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void Turn(Vec2 pixels) const;

    std::shared_ptr<const PointerEvent> point_event_data;
};

/// Counts how long something has been off the ground, so that a step down is not taken for a jump.
class AirTime {
public:
    /// To be called every fixed step. Returns whether it counts as a jump by now.
    bool Step(bool grounded);

private:
    float seconds_ = 0;
};

/// Walks the player by the stick on its object, in real time.
class MovingScript : public Component, public PressHandler {
public:
    /// It moves before gravity does, because only the last move tells whether there is ground.
    static constexpr int kOrder = -1;

    int TouchID = 0;
    Ref<Joystick> joystick;
    Ref<CharacterController> controller;
    float realSpeed = 0;
    Ref<AudioSource> stepSound;
    bool isPressed = false;
    bool isStepsPlaying = false;
    /// The player flies along the line of sight.
    bool isBuildingModeActivated = false;
    Ref<LookAroundScript> look_around_script;
    bool is_jumping = false;

    bool isRunning() const { return isStepsPlaying; }
    Vec2 ReturnDirection() const;

private:
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDisable() override { PlaySteps(false); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void PlaySteps(bool play);
    void Walk();

    AirTime time_scince_jump_start;
};

/// Switches the player's look field and move field together.
class PlayerControlFieldScript : public Component {
public:
    Ref<Object> LookAroundControllerObj;
    Ref<Object> MovingControllerObj;

    void TurnPlayerControlFields(bool turn);
};

}  // namespace rubble
