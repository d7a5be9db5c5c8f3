// Small parts that vehicles are fitted with.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class AudioSource;

/// Raises the pitch of a running engine with the speed of the body beside it.
class EngineNote : public Component {
public:
    Ref<AudioSource> sound;
    float idlePitch = 1;
    /// Reached at `topSpeed`.
    float topPitch = 2;
    float topSpeed = 40;

private:
    void OnFrame() override;
};

/// Rolls the wheels inside a pair of tracks as far as the body beside it moves.
class TrackRollers : public Component {
public:
    std::vector<Ref<Object>> rollers;
    float radius = 1;

private:
    void OnFrame() override;
};

/// Lets a shovel sink into a classic voxel model for a moment after each blow.
class ExcavatorCollisionOffForShovel : public Component {
public:
    void TurnTriggerOff();

private:
    void OnContactEnter(const Contact& contact) override;
};

}  // namespace rubble
