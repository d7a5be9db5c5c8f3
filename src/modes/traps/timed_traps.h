// The traps that play a clip when they are set off, and cannot be set off again for a fixed time.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace rubble {
class Animator;
}

namespace rubble::traps {

class MixerBladeScript;

/// The triggers of a trap's animator.
namespace triggers {
inline constexpr const char* kThrow = "throw";
inline constexpr const char* kPress = "press";
inline constexpr const char* kRotate = "rotate";
inline constexpr const char* kReboot = "reboot";
}  // namespace triggers

class TimedTrap : public Component {
public:
    Ref<Animator> anim;

    /// Arms it again.
    void Reboot();
    bool running() const { return isRebooting; }

protected:
    /// Plays the trap's clip. False, and nothing happens, if it is running already.
    bool Spring(std::string_view trigger);
    /// The same, arming it again after `seconds`.
    void SpringFor(float seconds, std::string_view trigger = triggers::kThrow);
    /// Switches whatever works only while it runs.
    virtual void SetPowered(bool) {}

private:
    bool isRebooting = false;
};

/// The guillotine.
class GilControllerScript : public TimedTrap {
public:
    static constexpr float kRearmTime = 2;

    void Throw() { SpringFor(kRearmTime); }
};

class TrainTrapScript : public TimedTrap {
public:
    static constexpr float kRearmTime = 4;

    void RunTrain() { SpringFor(kRearmTime); }
};

class IceTrapController : public TimedTrap {
public:
    static constexpr float kRearmTime = 7;

    void TurnOn() { SpringFor(kRearmTime); }
};

/// Draws an arc with the `lineBetweenObjects` of its object.
class TeslaTrapScript : public TimedTrap {
public:
    static constexpr float kRearmTime = 6;

    /// Where the arc ends.
    Ref<Object> _tesla_sphere;
    /// Shown while it runs.
    Ref<Object> cuttingObject;

    void TurnOn() { SpringFor(kRearmTime); }

private:
    void OnFrame() override;
    void SetPowered(bool powered) override { cuttingObject->SetActive(powered); }
};

class MixerController : public TimedTrap {
public:
    static constexpr float kRearmTime = 10;

    Ref<MixerBladeScript> blades_script;

    void TurnOn() { SpringFor(kRearmTime); }

private:
    void OnStart() override { SetPowered(false); }
    void SetPowered(bool powered) override;
};

/// The one that needs no arming.
class MaceScript : public Component {
public:
    Ref<Animator> anim;

    void TurnOn();
};

}  // namespace rubble::traps
