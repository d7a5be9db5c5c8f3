/*
 * Runs particle effects on the CPU. The public controls act on every system that `layers()` finds,
 * while each system steps its own state once a frame. `Begin` arms the emission, `EmitDue` turns
 * elapsed time into calls of `Emit`, and `Move` advances the particles and drops the expired ones.
 * With `settings.local` they live in the object's space, otherwise in the world's.
 */
#include "engine/render/particle_system.h"

#include "engine/game.h"

namespace rubble {
namespace {

constexpr std::size_t kMaxParticles = 2000;

float Draw(Random& random, Spread spread) { return random.Float(spread.min, spread.max); }

/// A new particle's place and heading in the emitter's space.
Ray Launch(const ParticleSettings& settings, Random& random) {
    if (settings.shape == EmitterShape::Sphere) {
        const Vec3 outwards = random.OnUnitSphere();
        return {outwards * settings.radius * random.Value(), outwards};
    }
    const Vec3 around = AngleAxis(random.Float(0, 360), kUp) * kForward;
    if (settings.shape == EmitterShape::Circle) return {around * settings.radius, around};
    // The square root spreads particles evenly over the disc: a draw of 0.25 gives 0.5, and half
    // the radius holds a quarter of the area. The lean grows with it, from upright at the centre
    // to the full angle at the rim.
    const float outness = std::sqrt(random.Value());
    const float lean = settings.angle * kDegToRad * outness;
    return {around * settings.radius * outness, kUp * std::cos(lean) + around * std::sin(lean)};
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& layer : layers()) layer->Begin();
}

void ParticleSystem::Stop() {
    // Particles in flight live out their time, so `isPlaying` can stay true for a while.
    for (const auto& layer : layers()) layer->state_->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& layer : layers()) layer->state_->particles.clear();
}

void ParticleSystem::SetStartColor(Color color) {
    for (const auto& layer : layers()) layer->settings.startColor = color;
}

bool ParticleSystem::isPlaying() const {
    return std::ranges::any_of(
        layers(), [](const auto& layer) { return layer->state_->emitting || !layer->state_->particles.empty(); });
}

void ParticleSystem::OnEnable() {
    // The shift is done before the xor, so the id fills the high bits and the frame the low ones.
    // This has to come before `Begin`, since disabling resets the generator with the rest of the
    // state.
    state_->random = Random(object().id() << 32 ^ game().clock().frame()).Fork();
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() { state_ = State{}; }

void ParticleSystem::OnLateFrame() {
    // Moving comes first because `Emit` already advances a new particle by its age; the other
    // order would move it twice.
    if (!state_->particles.empty()) Move(game().deltaTime());
    if (state_->emitting) EmitDue(game().deltaTime());
}

std::vector<Ref<ParticleSystem>> ParticleSystem::layers() const {
    return object().GetAllInChildren<ParticleSystem>(Search::Everything);
}

void ParticleSystem::Begin() {
    // Playing a loop that is already emitting changes nothing, but a single run starts over, burst
    // included.
    if (!live() || (state_->emitting && settings.loop)) return;
    state_->emitting = state_->burstDue = true;
    // Negative time is the delay: 0.5 starts at -0.5, and `EmitDue` emits nothing until it reaches
    // 0.
    state_->time = -settings.delay;
}

void ParticleSystem::Move(float seconds) {
    // World particles get the object's height scale on gravity, to match the speed and size that
    // `Emit` scales.
    const Vec3 down = settings.local ? object().DirectionToLocal(-kUp) : -kUp * std::abs(object().worldScale().y);
    const Vec3 fall = down * settings.gravity * seconds;
    // Exponential decay makes the drag the same at any frame rate: two half steps multiply to one
    // whole step.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : state_->particles) {
        particle.velocity = particle.velocity * keptSpeed + fall;
        particle.position += particle.velocity * seconds;
        particle.turn += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(state_->particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// `owed` carries the fraction of a particle between frames. At rate 25, a frame of 0.1 s owes 2.5:
// two come out, aged 0.06 s and 0.02 s, and 0.5 stays. At rate 0 it stays below 1, so the division
// by the rate is not reached.
void ParticleSystem::EmitDue(float seconds) {
    State& state = *state_;
    state.time += seconds;
    if (state.time < 0) return;
    if (std::exchange(state.burstDue, false)) {
        for (int i = 0; i < settings.burst; ++i) Emit(0);
    }
    // A stream's particles are spread over the frame, or a fast jet would come out in clumps.
    for (state.owed += settings.rate * seconds; state.owed >= 1; --state.owed) Emit((state.owed - 1) / settings.rate);
    // A burst without a stream ends at once. A loop goes on until stopped, but its burst is not
    // repeated.
    state.emitting = settings.loop || (settings.rate > 0 && state.time < settings.duration);
}

void ParticleSystem::Emit(float age) {
    // When full, new particles are dropped and the old ones kept.
    if (state_->particles.size() >= kMaxParticles) return;
    Random& random = state_->random;
    Ray flight = Launch(settings, random);
    float scale = 1;
    if (!settings.local) {
        flight = {object().PointToWorld(flight.origin), object().DirectionToWorld(flight.direction)};
        scale = std::abs(object().worldScale().y);
    }
    const Vec3 velocity = flight.direction * Draw(random, settings.speed) * scale;
    // The head start is a straight line; gravity and drag begin with the next `Move`.
    state_->particles.push_back({.position = flight.origin + velocity * age,
                                 .velocity = velocity,
                                 .spinAxis = random.OnUnitSphere(),
                                 .turn = random.Float(0, 360),
                                 .spin = random.Float(-settings.spin, settings.spin),
                                 .size = Draw(random, settings.size) * scale,
                                 .age = age,
                                 .life = Draw(random, settings.life),
                                 .color = settings.startColor * settings.variety.Evaluate(random.Value())});
}

}  // namespace rubble
