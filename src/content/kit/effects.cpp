/*
 * Stacks particle effects out of layers. A builder makes a `Layers`, which puts a root system on
 * the caller's object and settles the main colour and direction from the `Effect` or from the
 * builder's own defaults. Each layer then becomes a child system under that root, and the builder
 * returns the root as the one handle to the whole. The numbers in the builders are written for
 * scale 1, because the scale is put on the children's poses. The beam stands apart: it is a single
 * line with a texture painted in code.
 */
#include "content/kit/effects.h"

#include "engine/render/texture.h"

namespace rubble::content {
namespace {

using enum ParticleLook;
using enum EmitterShape;

// A layer that names one of these directly keeps it whatever `Effect::color` says. Only the colour
// handed to `Layers` as `ownColor` gives way: an explosion asked for in blue gets a blue fireball,
// while its smoke and debris stay `kSoot`.
constexpr Color kFlame = Color::Hex(0xff8a1e);
constexpr Color kSpark = Color::Hex(0xffc53d);
constexpr Color kWhiteHot = Color::Hex(0xfff8d8);
constexpr Color kSoot = Color::Hex(0x57525a);
constexpr Color kDust = Color::Hex(0xe2d6c0);

// The stops are white, so they change only the opacity and leave the hue to the start colour. An
// alpha of 0.5 gives 0.5, 0.35 and 0.
Gradient FadeOut(float alpha = 1) {
    return {kWhite.WithAlpha(alpha), kWhite.WithAlpha(alpha * 0.7f), kWhite.WithAlpha(0)};
}
// Serves as a layer's `variety`, so that the particles of one burst don't share one flat tint. The
// nearer `darkest` is to 1, the more alike they look.
Gradient Shades(float darkest) { return {kWhite.Shaded(darkest), kWhite}; }
/// From yellow through the colour itself to a dull red, for a colour like `kFlame`.
Gradient Cooling() {
    // The stops are factors on the start colour, which is why some exceed 1. For `kFlame`, about
    // (1, 0.54, 0.12), the first gives (1.3, 0.97, 0.35), a yellow, and the last (0.6, 0.19,
    // 0.11), a dull red. A start colour with little red in it takes another path.
    return {Color{1.3f, 1.8f, 3}, Color{1.1f, 1.2f, 1}, Color{1, 0.65f, 0.8f}, Color{0.6f, 0.35f, 0.9f}};
}
Ramp<float> Swell() { return Ramp<float>::Keyed({{0, 0.3f}, {0.15f, 1}, {0.55f, 0.8f}, {1, 0}}); }
// Ends at full size, so the layers here that use it also take `FadeOut`. Without the fade, their
// particles would vanish at their largest.
Ramp<float> Expand() { return {0.2f, 0.65f, 0.9f, 1}; }

/// Builds an effect layer by layer.
class Layers {
public:
    // The root never starts by itself; whether the layers do is settled one by one in `Add`.
    // Emitters shoot along `kUp`, so the rotation that takes `kUp` to the wanted direction aims a
    // whole layer.
    Layers(Object& object, const Effect& effect, Color ownColor, Vec3 ownDirection = kUp)
        : color(effect.color.value_or(ownColor)),
          root_(object.Add<ParticleSystem>(ParticleSettings{.playOnEnable = false})),
          rotation_(FromToRotation(kUp, effect.direction.value_or(ownDirection))),
          effect_(effect) {}

    // The caller's colour, or the builder's own if none was given. A layer has to use this, not a
    // constant, to follow the caller's choice.
    const Color color;

    // Overwrites whatever `playOnEnable` the settings came with, so that the layers of an effect
    // start together or wait together. Setting it in a builder has no effect.
    void Add(std::string name, ParticleSettings settings) {
        settings.playOnEnable = !effect_.waits;
        // The layer hangs under the root's object and sits at its origin. Rotation and scale go on
        // this child, so the caller's object keeps the pose it had.
        Object& layer = root_.object().AddChild(std::move(name));
        layer.SetLocalPose({}, rotation_, Vec3(effect_.scale)).Add<ParticleSystem>(std::move(settings));
    }
    /// One glow that stays with the effect and shrinks away.
    void AddFlash(std::string name, ParticleLook look, float size, float life, Color tint) {
        // No speed and `local` keep the single particle at the emitter even while the object
        // moves. No size ramp is given, so the shrinking rests on the default in
        // `ParticleSettings`.
        Add(std::move(name),
            {.look = look, .burst = 1, .local = true, .life = life, .speed = 0, .size = size, .startColor = tint});
    }
    ParticleSystem& root() const { return root_; }

private:
    // Belongs to the caller's object. A `Layers` lives only as long as the builder's call, while
    // the systems it made stay behind.
    ParticleSystem& root_;
    Quat rotation_;
    // A copy, not a reference: `AddMuzzleFlash` passes a temporary that is gone once the
    // constructor returns, and `Add` still reads the scale and `waits` after that.
    Effect effect_;
};

}  // namespace

ParticleSystem& AddMuzzleFlash(Object& object, const Effect& effect) {
    // The fields are given by position, so they must keep the order they have in `Effect`. The
    // last one forces `waits`, which overrides the caller's value: a gun must not flash merely
    // because it is activated.
    Layers layers(object, {effect.scale, effect.color, effect.direction, true}, kFlame, kForward);
    layers.AddFlash("Glow", Glow, 1.7f, 0.08f, layers.color);
    // Local, so the tongues stay at the muzzle if the gun swings during their 0.04 to 0.07
    // seconds. Their colour lies 60% of the way from the main colour to `kSpark`, so a recoloured
    // flash keeps some yellow.
    layers.Add("Tongues", {.look = Streak,
                           .burst = 6,
                           .angle = 24,
                           .local = true,
                           .life = {0.04f, 0.07f},
                           .speed = {14, 26},
                           .size = {0.25f, 0.4f},
                           .startColor = Lerp(layers.color, kSpark, 0.6f)});
    layers.AddFlash("Core", Star, 1.3f, 0.06f, kWhiteHot);
    // Not local, unlike the layers above: the smoke hangs in the air where the shot was fired.
    // Negative gravity makes it rise, here and in the other effects.
    layers.Add("Smoke", {.look = Puff,
                         .burst = 2,
                         .life = 0.4f,
                         .speed = {2, 5},
                         .size = 0.9f,
                         .gravity = -4,
                         .drag = 4,
                         .colorOverLife = FadeOut(0.25f),
                         .sizeOverLife = Expand()});
    return layers.root();
}

ParticleSystem& AddHitSparks(Object& object, const Effect& effect) {
    Layers layers(object, effect, kSpark);
    layers.AddFlash("Glow", Glow, 2.4f, 0.14f, layers.color);
    layers.AddFlash("Core", Star, 2.6f, 0.1f, kWhiteHot);
    // The sparks outlast both flashes, with up to 0.4 seconds against 0.14 and 0.1. They and the
    // glow take the main colour, while the core stays white-hot.
    layers.Add("Sparks", {.look = Streak,
                          .burst = 12,
                          .angle = 85,
                          .life = {0.15f, 0.4f},
                          .speed = {7, 16},
                          .size = 0.24f,
                          .gravity = 25,
                          .drag = 3,
                          .startColor = layers.color});
    return layers.root();
}

ParticleSystem& AddDustPuff(Object& object, const Effect& effect) {
    Layers layers(object, effect, kDust);
    // The soft half of the puff: slowed by drag, lifted a little and faded out from an opacity of
    // 0.7.
    layers.Add("Dust", {.look = Puff,
                        .burst = 8,
                        .radius = 0.6f,
                        .angle = 85,
                        .life = {0.5f, 0.9f},
                        .speed = {4, 9},
                        .size = {1.6f, 2.6f},
                        .gravity = -1.5f,
                        .drag = 4,
                        .startColor = layers.color,
                        .variety = Shades(0.85f),
                        .colorOverLife = FadeOut(0.7f),
                        .sizeOverLife = Expand()});
    // The hard half: strong gravity pulls the crumbs down while the dust hangs, and they tumble.
    // They share the main colour but vary more, down to a shade of 0.7 against 0.85.
    layers.Add("Crumbs", {.burst = 12,
                          .angle = 55,
                          .life = {0.4f, 0.8f},
                          .speed = {6, 13},
                          .size = {0.18f, 0.38f},
                          .gravity = 32,
                          .spin = 600,
                          .startColor = layers.color,
                          .variety = Shades(0.7f)});
    return layers.root();
}

ParticleSystem& AddPoof(Object& object, const Effect& effect) {
    Layers layers(object, effect, kWhite);
    // Both layers emit from a `Sphere`, which throws particles out all round, so
    // `Effect::direction` makes little difference here. The lumps end by shrinking, the mist below
    // by fading.
    layers.Add("Lumps", {.look = Lump,
                         .burst = 34,
                         .shape = Sphere,
                         .radius = 1,
                         .life = {0.45f, 0.8f},
                         .speed = {7, 13},
                         .size = {0.7f, 1.4f},
                         .gravity = -6,
                         .drag = 5,
                         .startColor = layers.color,
                         .sizeOverLife = Swell()});
    layers.Add("Mist", {.look = Puff,
                        .burst = 8,
                        .shape = Sphere,
                        .life = {0.5f, 0.8f},
                        .speed = {5, 10},
                        .size = {3, 4.5f},
                        .drag = 5,
                        .startColor = layers.color,
                        .colorOverLife = FadeOut(0.6f),
                        .sizeOverLife = Expand()});
    return layers.root();
}

ParticleSystem& AddExplosion(Object& object, const Effect& effect) {
    Layers layers(object, effect, kFlame);
    // One ring that grows from 0.2 × 28 = 5.6 to 28 in 0.4 seconds while it fades. It is far
    // larger than the other layers' particles, so its size sets how wide the blast seems.
    layers.Add("Shock", {.look = Ring,
                         .burst = 1,
                         .life = 0.4f,
                         .speed = 1,
                         .size = 28,
                         .startColor = kWhiteHot,
                         .colorOverLife = FadeOut(0.9f),
                         .sizeOverLife = Expand()});
    // Emitted from a `Circle`, so it spreads flat around the blast, where the fireball swells in
    // all directions. It keeps `kDust` under any main colour.
    layers.Add("Dust", {.look = Puff,
                        .burst = 12,
                        .shape = Circle,
                        .radius = 2,
                        .life = {0.8f, 1.3f},
                        .speed = {18, 28},
                        .size = {5, 7},
                        .gravity = -3,
                        .drag = 3.5f,
                        .startColor = kDust,
                        .colorOverLife = FadeOut(0.5f),
                        .sizeOverLife = Expand()});
    // The layer that carries the main colour. An ember is at its largest after 15% of its life, so
    // even one that lives 0.9 seconds peaks by 0.135.
    layers.Add("Fireball", {.look = Ember,
                            .burst = 70,
                            .shape = Sphere,
                            .radius = 1.5f,
                            .life = {0.45f, 0.9f},
                            .speed = {12, 36},
                            .size = {1.4f, 3.2f},
                            .gravity = -16,
                            .drag = 6,
                            .startColor = layers.color,
                            .variety = Shades(0.88f),
                            .colorOverLife = Cooling(),
                            .sizeOverLife = Swell()});
    // The delay lets the fireball show first: by 0.24 seconds its embers are past their largest.
    // Delay and longest life add up to 1.94 seconds, just inside the two that the header promises,
    // so raising either one breaks that promise. The colour ramp climbs to 2.6 to lighten the dark
    // soot as it thins.
    layers.Add("Smoke", {.look = Lump,
                         .burst = 34,
                         .delay = 0.24f,
                         .radius = 3,
                         .angle = 75,
                         .life = {0.9f, 1.7f},
                         .speed = {6, 16},
                         .size = {1.3f, 2.8f},
                         .gravity = -14,
                         .drag = 3,
                         .spin = 70,
                         .startColor = kSoot,
                         .variety = Shades(0.7f),
                         .colorOverLife = {kWhite, kWhite.Shaded(2), kWhite.Shaded(2.6f)},
                         .sizeOverLife = Swell()});
    // Even a piece thrown straight up at 34 turns after at most 34 / 45 ≈ 0.76 seconds, less than
    // the shortest life of 0.8, so debris is seen to fall and not only to fly off.
    layers.Add("Debris", {.burst = 18,
                          .angle = 70,
                          .life = {0.8f, 1.4f},
                          .speed = {16, 34},
                          .size = {0.3f, 0.7f},
                          .gravity = 45,
                          .spin = 700,
                          .startColor = kSoot});
    layers.Add("Sparks", {.look = Streak,
                          .burst = 26,
                          .angle = 100,
                          .life = {0.3f, 0.8f},
                          .speed = {25, 55},
                          .size = 0.55f,
                          .gravity = 30,
                          .drag = 2.5f,
                          .startColor = kSpark});
    // Half main colour, half `kSpark`, so a recoloured blast tints its glow only partly.
    layers.AddFlash("Glow", Glow, 26, 0.3f, Lerp(layers.color, kSpark, 0.5f).WithAlpha(0.8f));
    layers.AddFlash("Flash", Star, 24, 0.1f, kWhiteHot);
    return layers.root();
}

ParticleSystem& AddSplash(Object& object, const Effect& effect) {
    Layers layers(object, effect, Color::Hex(0x6cc8ff));
    // The only layer here that takes the main colour. Spray and ripples set no start colour, so a
    // splash in another colour changes its drops alone.
    layers.Add("Drops", {.burst = 28,
                         .radius = 0.8f,
                         .angle = 28,
                         .life = {0.5f, 0.9f},
                         .speed = {7, 15},
                         .size = {0.2f, 0.55f},
                         .gravity = 32,
                         .startColor = layers.color,
                         .variety = {kWhite, kWhite.Shaded(1.8f)}});
    layers.Add("Spray", {.look = Puff,
                         .burst = 5,
                         .life = 0.5f,
                         .speed = {3, 8},
                         .size = 2.4f,
                         .gravity = 12,
                         .colorOverLife = FadeOut(0.6f),
                         .sizeOverLife = Expand()});
    // The burst gives one ring at once, and a rate of 5 for 0.3 seconds adds one or so after it.
    // The last is gone by about 0.3 + 0.9 = 1.2 seconds.
    layers.Add("Ripples", {.look = Ring,
                           .burst = 1,
                           .rate = 5,
                           .duration = 0.3f,
                           .angle = 0,
                           .life = 0.9f,
                           .speed = 0.2f,
                           .size = 7,
                           .colorOverLife = FadeOut(0.8f),
                           .sizeOverLife = Expand()});
    return layers.root();
}

ParticleSystem& AddStarBurst(Object& object, const Effect& effect) {
    Layers layers(object, effect, kSpark);
    layers.AddFlash("Glow", Glow, 5, 0.25f, layers.color);
    // The variety runs from white up to a shade of 1.7, so the stars differ by being brighter than
    // the main colour, not darker.
    layers.Add("Stars", {.look = Star,
                         .burst = 14,
                         .shape = Sphere,
                         .life = {0.4f, 0.8f},
                         .speed = {11, 20},
                         .size = {1, 2},
                         .gravity = 4,
                         .drag = 4.5f,
                         .startColor = layers.color,
                         .variety = {kWhite, kWhite.Shaded(1.7f)}});
    return layers.root();
}

ParticleSystem& AddConfetti(Object& object, const Effect& effect) {
    // Used only when the caller gives no colour. The main colour is then white, which leaves these
    // hues as they are.
    const Gradient rainbow{Color::Hex(0xff4d6d), Color::Hex(0xffb020), Color::Hex(0xffee40), Color::Hex(0x4ce06a),
                           Color::Hex(0x38c0ff), Color::Hex(0xb070ff), Color::Hex(0xff6ad0)};
    Layers layers(object, effect, kWhite);
    // A given colour swaps the rainbow for shades of that one colour; tinting the rainbow would
    // muddy it. The size ramp holds full size for three quarters of a flake's life and then drops
    // to 0, so one that lives 4 seconds shrinks during its last second.
    layers.Add("Paper", {.look = Flake,
                         .burst = 180,
                         .radius = 0.5f,
                         .angle = 35,
                         .life = {2.5f, 4},
                         .speed = {14, 46},
                         .size = {0.45f, 0.75f},
                         .gravity = 11,
                         .drag = 2.4f,
                         .spin = 720,
                         .startColor = layers.color,
                         .variety = effect.color ? Shades(0.7f) : rainbow,
                         .sizeOverLife = {1, 1, 1, 1, 0}});
    return layers.root();
}

ParticleSystem& AddSmoke(Object& object, const Effect& effect) {
    Layers layers(object, effect, Color::Hex(0xb4b0b6));
    // Runs on a rate and `loop` instead of a burst. With lives of 1.9 seconds on average, 18 a
    // second keeps about 34 lumps in the air. They are not local, so a moving object leaves them
    // behind as a trail.
    layers.Add("Lumps", {.look = Lump,
                         .rate = 18,
                         .loop = true,
                         .radius = 0.4f,
                         .angle = 14,
                         .life = {1.4f, 2.4f},
                         .speed = {3, 4.5f},
                         .size = {0.8f, 1.5f},
                         .gravity = -0.6f,
                         .spin = 70,
                         .startColor = layers.color,
                         .variety = Shades(0.8f),
                         .colorOverLife = {kWhite, kWhite.Shaded(1.4f)},
                         .sizeOverLife = {0.3f, 0.9f, 1, 0.7f, 0}});
    // About 6 × 2.2 ≈ 13 of these large puffs overlap at a time, so each starts at an opacity of
    // only 0.35.
    layers.Add("Haze", {.look = Puff,
                        .rate = 6,
                        .loop = true,
                        .angle = 12,
                        .life = 2.2f,
                        .speed = {3, 4.5f},
                        .size = {3, 4},
                        .gravity = -0.6f,
                        .startColor = layers.color,
                        .colorOverLife = FadeOut(0.35f),
                        .sizeOverLife = Expand()});
    return layers.root();
}

ParticleSystem& AddFire(Object& object, const Effect& effect) {
    Layers layers(object, effect, kFlame);
    // Negative gravity speeds the flames up as they rise. About 42 × 0.65 ≈ 27 burn at once, each
    // cooling and shrinking on its own clock, and that mix makes the fire flicker.
    layers.Add("Flames", {.look = Ember,
                          .rate = 42,
                          .loop = true,
                          .radius = 0.7f,
                          .angle = 4,
                          .life = {0.45f, 0.85f},
                          .speed = {2, 3.5f},
                          .size = {0.5f, 1},
                          .gravity = -5,
                          .startColor = layers.color,
                          .colorOverLife = Cooling(),
                          .sizeOverLife = Swell()});
    // Some 7 × 0.6 ≈ 4 glows lie over each other, hence the low alpha.
    layers.Add("Glow", {.look = Glow,
                        .rate = 7,
                        .loop = true,
                        .life = 0.6f,
                        .speed = 2.5f,
                        .size = 4,
                        .startColor = layers.color.WithAlpha(0.35f),
                        .sizeOverLife = Swell()});
    // Keeps `kSpark`, so a fire in another colour still throws yellow sparks.
    layers.Add("Sparks", {.look = Ember,
                          .rate = 5,
                          .loop = true,
                          .radius = 0.7f,
                          .life = {0.8f, 1.4f},
                          .speed = {3, 6},
                          .size = 0.13f,
                          .startColor = kSpark});
    return layers.root();
}

ParticleSystem& AddJetFlame(Object& object, const Effect& effect) {
    Layers layers(object, effect, kFlame, -kForward);
    // Local, so the flame turns and travels with its nozzle and leaves no trail. Its reach is
    // speed times life, at most 18 × 0.26 ≈ 4.7; raising either one lengthens the flame.
    layers.Add("Flames", {.look = Ember,
                          .rate = 90,
                          .loop = true,
                          .radius = 0.15f,
                          .angle = 5,
                          .local = true,
                          .life = {0.15f, 0.26f},
                          .speed = {13, 18},
                          .size = {0.45f, 0.75f},
                          .spin = 500,
                          .startColor = layers.color,
                          .colorOverLife = Cooling(),
                          .sizeOverLife = Swell()});
    // Local like the flames, and about 30 × 0.2 = 6 overlap at a time. It reaches 14 × 0.2 = 2.8,
    // so the far end of the flame is left without glow.
    layers.Add("Glow", {.look = Glow,
                        .rate = 30,
                        .loop = true,
                        .angle = 0,
                        .local = true,
                        .life = 0.2f,
                        .speed = 14,
                        .size = 2.2f,
                        .startColor = layers.color.WithAlpha(0.45f)});
    return layers.root();
}

ParticleSystem& AddSparkle(Object& object, const Effect& effect) {
    Layers layers(object, effect, Color::Hex(0xffe066));
    // The particles barely move by themselves: the radius of 2 spreads them out, and the negative
    // gravity makes them drift upward.
    layers.Add("Twinkles", {.look = Star,
                            .rate = 14,
                            .loop = true,
                            .shape = Sphere,
                            .radius = 2,
                            .life = {0.6f, 1.2f},
                            .speed = {0.3f, 1},
                            .size = {0.8f, 1.5f},
                            .gravity = -2.5f,
                            .spin = 90,
                            .startColor = layers.color,
                            .variety = {kWhite, kWhite.Shaded(1.5f)},
                            .sizeOverLife = Swell()});
    return layers.root();
}

ParticleSystem& AddSizzle(Object& object, const Effect& effect) {
    Layers layers(object, effect, Color::Hex(0xff5040));
    // About 25 × 0.12 = 3 glows of random size lie on one spot and replace each other, which makes
    // it flicker. `AddFlash` would not do here, since it gives a single burst.
    layers.Add("Glow", {.look = Glow,
                        .rate = 25,
                        .loop = true,
                        .local = true,
                        .life = 0.12f,
                        .speed = 0,
                        .size = {1.6f, 2.6f},
                        .startColor = layers.color});
    layers.Add("Core", {.look = Star,
                        .rate = 20,
                        .loop = true,
                        .local = true,
                        .life = 0.1f,
                        .speed = 0,
                        .size = {1.2f, 2},
                        .startColor = kWhiteHot});
    // Not local, so sparks already thrown stay on their way when the end of the beam moves on.
    layers.Add("Sparks", {.look = Streak,
                          .rate = 45,
                          .loop = true,
                          .shape = Sphere,
                          .life = {0.15f, 0.35f},
                          .speed = {6, 13},
                          .size = 0.2f,
                          .gravity = 20,
                          .startColor = Lerp(layers.color, kWhiteHot, 0.5f)});
    return layers.root();
}

// Uses only the colour and the scale of the effect; `direction` and `waits` are not read. The
// caller moves the two points.
LineRenderer& AddBeam(Object& object, const Effect& effect) {
    const Color color = effect.color.value_or(Color::Hex(0xff4038));
    const Image picture = Image::Painted({32, 32}, [&](Vec2 at) {
        // 0 along the middle of the line and at least 1 at both edges, since the factor runs from
        // 1 to 1.3. The sine makes exactly one wave over the picture's width, so its left and
        // right ends meet without a seam.
        const float fromMiddle = std::abs(at.y * 2 - 1) * (1.15f + 0.15f * std::sin(at.x * 2 * kPi));
        // White up to 0.1 from the middle, then blending into the colour by 0.35. The alpha's
        // limits are reversed, so it falls from 1 at 0.35 to 0 at 0.95, before the edge. At x = 0,
        // y = 0.75 the distance is 0.5 × 1.15 = 0.575, which gives the pure colour at an alpha of
        // 0.625.
        return Lerp(kWhite, color, InverseLerp(0.1f, 0.35f, fromMiddle))
            .WithAlpha(InverseLerp(0.95f, 0.35f, fromMiddle));
    });
    return object.AddWith<LineRenderer>([&](LineRenderer& line) {
        line.points.resize(2);
        // The scale goes straight into the width, as nothing here scales the object.
        line.SetWidth(0.6f * effect.scale);
        // The texture repeats and scrolls along the line, which needs tiled sampling. The
        // scrolling carries the painted wave along, and that is the pulse.
        line.material = {.blend = Blend::Alpha,
                         .texture = Texture::Make(picture, Texture::Sampling::Tiled),
                         .textureScale = {8, 1},
                         .textureSpeed = {6, 0}};
    });
}

}  // namespace rubble::content
