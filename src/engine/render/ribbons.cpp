/*
 * Writes lines and particles into a Scenery as seen from one eye position. Solid particles become
 * cube surfaces among the opaque ones; the rest, like lines, become textured quads in one ribbon
 * for each system or line. A particle first becomes a Speck, with its age and the emitter's matrix
 * worked in, and its quad is then laid out from that. Colours leave here multiplied by their
 * alpha, so one kind of blending serves both covering and added light.
 */
#include "engine/render/ribbons.h"

#include "engine/game.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/view.h"

namespace rubble {
namespace {

/// How much of the background a glow hides. Light that is only added would vanish against a bright sky.
constexpr float kGlowCover = 0.7f;
/// The share of a cube's colour that does not depend on the light.
constexpr float kLumpLight = 0.55f;
constexpr float kEmberLight = 0.85f;
/// A streak is as long as the way it flies in this time.
constexpr float kStreakSeconds = 0.035f;

// `cover` decides how much of the background is hidden: 1 is ordinary blending, 0 only adds light.
// With an alpha of 0.5 and a cover of 0.7, the colour is halved and the stored alpha is 0.35.
Color32 Premultiplied(Color color, float cover) { return color.Shaded(color.a).WithAlpha(color.a * cover).ToBytes(); }

/// A white texture whose alpha is a function of the place in -1..1.
Sprite Stamp(int side, float (*alpha)(Vec2)) {
    return Texture::Make(
        Image::Painted(IVec2(side), [&](Vec2 at) { return kWhite.WithAlpha(alpha(at * 2.0f - 1.0f)); }),
        Texture::Sampling::Linear);
}

// Full within 0.4 of the centre, and gone at 1, before the corners of the quad.
float PuffAlpha(Vec2 at) { return glm::smoothstep(0.0f, 0.6f, 1 - Length(at)); }
// The corners lie 1.41 from the centre, where a fractional power of a negative number would not be
// a number, hence the clamp. The factor lifts the value above 1 within about 0.28 of the centre.
float GlowAlpha(Vec2 at) { return std::pow(Clamp01(1 - Length(at)), 1.6f) * 1.7f; }
// The first term is positive only near the axes: at (0.25, 0) it is 4, at (0.25, 0.25) it is 0. A
// faint glow fills in between the points.
float StarAlpha(Vec2 at) { return (1 - std::sqrt(std::abs(at.x)) - std::sqrt(std::abs(at.y))) * 8 + GlowAlpha(at) / 3; }
// The square makes the inner side rise slowly from 0.65, and the last factor brings the outer side
// to 0 at 1. At 0.8 this gives 0.25 * 0.2 * 20 = 1.
float RingAlpha(Vec2 at) { return std::pow(InverseLerp(0.65f, 0.95f, Length(at)), 2.0f) * (1 - Length(at)) * 20; }

Sprite TextureOf(ParticleLook look) {
    // All four are painted on the first call, whatever the look, and kept from then on.
    static const Sprite puff = Stamp(32, PuffAlpha);
    static const Sprite glow = Stamp(64, GlowAlpha);
    static const Sprite star = Stamp(64, StarAlpha);
    static const Sprite ring = Stamp(128, RingAlpha);
    switch (look) {
        case ParticleLook::Puff: return puff;
        case ParticleLook::Glow:
        case ParticleLook::Streak: return glow;
        case ParticleLook::Star: return star;
        case ParticleLook::Ring: return ring;
        // Of the looks that AddParticles draws as quads, only Flake comes here and goes without a
        // texture.
        default: return nullptr;
    }
}

/// A particle as it looks now, in the world.
struct Speck {
    Vec3 position;
    Vec3 velocity;
    Quat tumble;
    float turn;
    float size;
    Color color;
};

Speck SpeckOf(const ParticleSystem::Particle& particle, const ParticleSystem& system) {
    const ParticleSettings& settings = system.settings;
    // Runs from 0 at birth to 1 at the end of life, so `life` must not be 0. An age of 0.5 in a
    // life of 2 gives 0.25.
    const float spent = particle.age / particle.life;
    Speck speck{.position = particle.position,
                .velocity = particle.velocity,
                .tumble = AngleAxis(particle.turn, particle.spinAxis),
                .turn = particle.turn,
                .size = particle.size * settings.sizeOverLife.Evaluate(spent),
                .color = particle.color * settings.colorOverLife.Evaluate(spent)};
    if (settings.local) {
        const Mat4& matrix = system.object().matrix();
        speck.position = matrix * Vec4(speck.position, 1);
        // The 0 keeps the emitter's position out of a direction.
        speck.velocity = matrix * Vec4(speck.velocity, 0);
        // The length of the matrix's y column stands for the scale in every direction.
        speck.size *= Length(Vec3(matrix[1]));
    }
    return speck;
}

SeenSurface CubeOf(const Speck& speck, ParticleLook look) {
    const float ownLight = look == ParticleLook::Ember ? kEmberLight : look == ParticleLook::Lump ? kLumpLight : 0;
    // Static, because the surface keeps pointers to both and must not outlive them.
    static const SharedMesh cube = UnitCube();
    static const Material lit;

    Mat4 matrix(glm::mat3_cast(speck.tumble) * speck.size);
    matrix[3] = Vec4(speck.position, 1);
    // A cube of side s reaches at most about 0.87 s from its centre, so this box holds it however
    // it tumbles. Its colour is split between the lit part and the emission: an Ember leaves only
    // 0.15 to the light.
    return {.mesh = &cube,
            .material = &lit,
            .matrix = matrix,
            .bounds = Bounds::Around(speck.position, Vec3(speck.size * 2)),
            .color = speck.color.Shaded(1 - ownLight),
            .emission = speck.color.Shaded(ownLight),
            .receivesShadows = look == ParticleLook::Cube};
}

/// Brings a billboard nearer without changing how it looks, so that the surface it lies on does not slice it.
void Lift(Speck& speck, Vec3 eye) {
    const float distance = Distance(speck.position, eye);
    if (distance == 0) return;
    // Moves it by half its size, but never more than halfway to the eye. At size 2 and distance 10
    // the share is 0.9: it ends at distance 9 with size 1.8, which covers the same angle.
    const float share = std::max(1 - speck.size / 2 / distance, 0.5f);
    speck.position = Lerp(eye, speck.position, share);
    speck.size *= share;
}

/// From the middle of a billboard to the middles of two neighbouring edges.
std::pair<Vec3, Vec3> HalfAxes(const Speck& speck, const ParticleSystem& system, const Pose& eye) {
    const float half = speck.size / 2;
    const auto along = [&](Quat plane) { return std::pair(plane * kRight * half, plane * kUp * half); };
    switch (system.settings.look) {
        case ParticleLook::Flake: return along(speck.tumble);
        case ParticleLook::Ring: return {system.object().right() * half, system.object().forward() * half};
        case ParticleLook::Streak:
            // The half length is the flight in that time plus half the size: at speed 10 and size
            // 0.2 it is 0.35 + 0.1. The width lies across both the flight and the line of sight,
            // so the flat side faces the eye.
            return {speck.velocity * kStreakSeconds + Normalized(speck.velocity) * half,
                    Normalized(Cross(speck.velocity, speck.position - eye.position)) * half};
        default: return along(eye.rotation * AngleAxis(speck.turn, kForward));
    }
}

}  // namespace

void AddLine(Scenery& scenery, const LineRenderer& line, const Pose& eye) {
    // With fewer than two points there is no direction, and `last` below would be 0 or wrap
    // around.
    if (line.points.size() < 2) return;
    std::vector<Vec3> points = line.points;
    if (!line.worldSpace) {
        for (Vec3& point : points) point = line.object().PointToWorld(point);
    }
    const Material& material = line.material;
    // Only the fraction is kept, so that the coordinates stay small however long the game runs.
    const Vec2 slide = glm::fract(material.textureSpeed * -line.game().time());
    const std::size_t last = points.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // An inner point takes the direction from its predecessor to its successor, and an end
        // point that of its only segment. Neighbouring quads thus share an edge and leave no gap
        // at a bend. The inner max keeps the unsigned index from falling below 0.
        const Vec3 heading = points[std::min(i + 1, last)] - points[std::max<std::size_t>(i, 1) - 1];
        const Vec3 across = Normalized(Cross(heading, points[i] - eye.position));
        // The emission comes in with no alpha, so it brightens the line without making it more
        // solid.
        Color color = Lerp(line.startColor, line.endColor, along) * material.color + material.emission.WithAlpha(0);
        if (material.blend == Blend::Opaque) color.a = 1;
        return Ribbon::Point{points[i] + across * (side - 0.5f) * Lerp(line.startWidth, line.endWidth, along),
                             Vec2(along, side) * material.textureScale + slide,
                             Premultiplied(color, material.blend == Blend::Additive ? 0 : 1)};
    };
    Ribbon& ribbon = scenery.ribbons.emplace_back(Ribbon{material.texture, (points.front() + points.back()) / 2.0f});
    for (std::size_t i = 0; i < last; ++i) ribbon.AddQuad({edge(i, 0), edge(i + 1, 0), edge(i + 1, 1), edge(i, 1)});
}

void AddParticles(Scenery& scenery, const ParticleSystem& system, const Pose& eye) {
    if (system.particles().empty()) return;
    const ParticleLook look = system.settings.look;
    if (look == ParticleLook::Cube || look == ParticleLook::Lump || look == ParticleLook::Ember) {
        for (const auto& particle : system.particles()) {
            const Speck speck = SpeckOf(particle, system);
            if (speck.size > 0) scenery.opaque.push_back(CubeOf(speck, look));
        }
        return;
    }
    const bool glows = look == ParticleLook::Glow || look == ParticleLook::Streak || look == ParticleLook::Star;
    Ribbon& ribbon = scenery.ribbons.emplace_back(Ribbon{TextureOf(look), system.object().position()});
    for (const auto& particle : system.particles()) {
        Speck speck = SpeckOf(particle, system);
        // This must come before HalfAxes, which reads the reduced size.
        if (look != ParticleLook::Ring) Lift(speck, eye.position);
        const auto [x, y] = HalfAxes(speck, system, eye);
        const Color32 color = Premultiplied(speck.color, glows ? kGlowCover : 1);
        ribbon.AddQuad({{{speck.position - x - y, {0, 0}, color},
                         {speck.position + x - y, {1, 0}, color},
                         {speck.position + x + y, {1, 1}, color},
                         {speck.position - x + y, {0, 1}, color}}});
    }
}

}  // namespace rubble
