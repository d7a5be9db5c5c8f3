// The triggers of the mixer, the press and the hammer, which hurt for as long as something stays in them.
#pragma once

#include <vector>

#include "modes/traps/timed_traps.h"

namespace rubble::traps {

class MixerBladeScript : public Component {
public:
    /// For each physics step. Of creatures, only a nextbot takes it other than through its parts.
    float damage_from_blade = 1;
    bool isBladesActive = true;

private:
    void OnTriggerStay(Collider& other) override;
};

/// One half of the press. It lists the player and what can be grabbed.
class PitPressPartScript : public Component {
public:
    std::vector<Ref<Object>> objects_in_pit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// While it runs it hurts what is in both halves, every frame. Voxel models break around its own position.
class PitPressScript : public TimedTrap {
public:
    static constexpr float kRearmTime = 8;

    Ref<PitPressPartScript> left_part;
    Ref<PitPressPartScript> right_part;
    /// Voxel models and body parts take this, and all else twice as much.
    float force = 3;
    /// The reach into a voxel model, in voxels.
    float overrideMax = 3;

    void TurnOn() { SpringFor(kRearmTime, triggers::kPress); }

private:
    void OnFrame() override;
    void Press(Object& victim);
};

/// The hammer's head. It breaks no voxels.
class tictachammerscript : public Component {
public:
    /// For each physics step. Body parts take this, and all else twice as much.
    float force = 2;
    /// Driven by the swing's clip.
    bool isPunching = false;

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace rubble::traps
