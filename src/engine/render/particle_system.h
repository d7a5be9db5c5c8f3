// Particles: small cubes and billboards that are only seen.
#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/gradient.h"
#include "engine/scene/component.h"

namespace rubble {

/// A number that each particle draws between two limits.
struct Spread {
    float min = 0;
    float max = 0;

    Spread(float value = 0) : min(value), max(value) {}
    Spread(float low, float high) : min(low), max(high) {}
};

enum class ParticleLook {
    /// A lit, solid, tumbling cube. It ignores alpha, so it should shrink away.
    Cube,
    /// The same with gentler shading, for smoke.
    Lump,
    /// The same, shining in its own colour.
    Ember,
    /// A round billboard with a soft edge.
    Puff,
    /// A billboard of light that fades from its centre.
    Glow,
    /// A thin glow drawn out along its flight.
    Streak,
    /// A twinkle with four points.
    Star,
    /// A thin hoop that lies across the emitter's y axis.
    Ring,
    /// A fluttering scrap of paper.
    Flake,
};

/// Where particles start and which way they fly, about the emitter's y axis.
enum class EmitterShape {
    /// From a disc, upwards within `angle` of the axis.
    Cone,
    /// From within a ball, outwards.
    Sphere,
    /// From a circle, outwards in its plane.
    Circle,
};

/// An effect's recipe. Lengths, speeds and gravity grow with the emitter's scale.
///
///     object.Add<ParticleSystem>(ParticleSettings{.burst = 12, .speed = {4, 9}, .gravity = 20});
struct ParticleSettings {
    ParticleLook look = ParticleLook::Cube;
    /// How many come at once when it starts.
    int burst = 0;
    /// How many come each second, for `duration` seconds or, if it loops, until it is stopped.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// The wait between playing and the first particle.
    float delay = 0;
    bool playOnEnable = true;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;
    /// Whether particles move with the emitter, instead of staying behind in the world.
    bool local = false;

    Spread life = 1;
    Spread speed = 5;
    Spread size = 0.3f;
    /// Downward acceleration; smoke has less than 0.
    float gravity = 0;
    /// How quickly they slow down, per second.
    float drag = 0;
    /// The fastest turn, in degrees a second.
    float spin = 180;

    Color startColor;
    /// Each particle multiplies the start colour by a random point of this.
    Gradient variety;
    Gradient colorOverLife;
    Ramp<float> sizeOverLife{1, 1, 0};
};

/// Emits and moves the particles of one recipe. They go when it is disabled or its object is deactivated.
class ParticleSystem : public Component {
public:
    struct Particle {
        /// In the emitter's space if the recipe is local, else in the world.
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float turn = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float life = 0;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings recipe = {}) : settings(std::move(recipe)) {}

    ParticleSettings settings;

    // These act on the systems below this one too, so that an effect of several layers works as one.
    /// Starts emitting. A burst fires again, and a stream that is running goes on. Does nothing while not live.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    /// Removes the particles.
    void Clear();
    void SetStartColor(Color color);
    /// Whether it is emitting or has particles left.
    bool isPlaying() const;

    std::span<const Particle> particles() const { return state_->particles; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct State {
        std::vector<Particle> particles;
        Random random{1};
        bool emitting = false;
        bool burstDue = false;
        /// Since it was played, less the delay.
        float time = 0;
        /// The part of a particle that the rate has not given out yet.
        float owed = 0;
    };

    std::vector<Ref<ParticleSystem>> layers() const;
    void Begin();
    void Move(float seconds);
    void EmitDue(float seconds);
    void Emit(float age);

    Native<State> state_;
};

}  // namespace rubble
