// The feel of a run: how a boat holds the water, what it throws up, and what it meets on the way.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {
class AudioSource;
class Body;
class ChaseCamera;
class ParticleSystem;
}  // namespace rubble

namespace rubble::speed_cliff {

/// Makes a boat of a box that slides: it lies flat on the slope, points where it goes and is slowed by air and sea.
class Keel : public Component {
public:
    /// The share of its sideways speed that it loses in a second on the slide.
    float grip = 2;
    /// The deceleration at a speed of 1; it grows with the square of the speed.
    float airDrag = 0.00115f;
    LayerMask passesThrough;
    /// A child that keeps facing down the course however the boat turns: the camera's mount.
    Ref<Object> gimbal;
    /// It looks further down where the boat does.
    Ref<ChaseCamera> camera;

private:
    void OnFixedStep() override;
    void OnFrame() override;
    Vec3 Resistance(Vec3 velocity) const;
    void Trim(Body& body) const;
};

/// The spray, the splashes and the rush of the boat beside it, all of which follow its speed.
class Wake : public Component {
public:
    /// Each of its children is a stream.
    Ref<Object> spray;
    Ref<AudioSource> rush;
    /// For coming down on the slide, and in the sea. Each has a sound beside it.
    Ref<ParticleSystem> landing;
    Ref<ParticleSystem> plunge;

private:
    void OnFrame() override;

    float secondsInAir_ = 0;
};

/// Stands in the slide until a boat or a car knocks it flying, and is back for the next run.
class Obstacle : public Component {
public:
    /// The share of its speed with which what hit it goes on.
    float keptSpeed = 0.8f;
    Ref<Object> model;
    /// A template of the effect of the crash.
    Ref<Object> burst;

private:
    void OnContactEnter(const Contact& contact) override;
    void FlingModel(Vec3 velocity) const;
    void Clear();
    void Return();
};

/// A trigger that tells when the player's boat comes through.
class Checkpoint : public Component {
public:
    Event<> onPassed;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rubble::speed_cliff
