// About x, a positive angle leans a torso forward and swings a hanging limb back. About z, it lifts a right limb.
#include "content/kit/clips.h"

namespace rubble::content::clips {
namespace {

/// When a strike is wound up furthest, and when its follow-through ends.
constexpr float kWoundUp = 0.34f;
constexpr float kFollowedThrough = 0.64f;

constexpr Wave kTwice{.cycles = 2};
/// Highest at the start and in the middle of a clip, where the legs pass each other.
constexpr Wave kEachStep{.cycles = 2, .phase = 0.25f};
// A positive phase runs ahead, so this one trails the main swing by 0.15 of a cycle.
constexpr Wave kLagging{.phase = -0.15f};

// At -90 about x a hanging arm points straight ahead. Aim and Shoot share these two poses, so a
// shot starts from the aim.
const Vec3 kAimingArm{-90, -4, 0};
const Vec3 kSteadyingArm{-82, 38, 0};

// A pace of 1.5 makes a walk of 0.9 s last 0.6 s; the pace must not be zero.
Clip Timed(const Figure& figure, float seconds) { return Clip(seconds / figure.pace); }

bool OnAllFours(const Figure& figure) { return figure.legs == Legs::Four; }

/// The same angles for the other side of the body.
Vec3 Mirrored(Vec3 angles) { return {angles.x, -angles.y, -angles.z}; }

/// A slow wind-up, a fast blow, a short hold and an easy way back.
Keyframes<Vec3> Blow(Vec3 woundUp, Vec3 landed) {
    // Each ease belongs to the way towards its key. The last key is zero, so a strike ends at
    // rest.
    return {
        {kWoundUp, woundUp, Ease::OutQuad}, {kBlowLands, landed, Ease::InQuad}, {kFollowedThrough, landed}, {1, {}}};
}

/// Bounces the whole figure off the ground by a share of its height.
void Hop(Clip& clip, const Figure& figure, float share, Wave wave) {
    // Half as a constant lift and half as a wave keep the figure from sinking below its ground:
    // with a height of 2 and a share of 0.12 it moves between 0 and 0.24.
    const Vec3 half = kUp * (figure.height * share / 2);
    clip.Shift(figure.body, half).Bob(figure.body, half, wave);
}

/// Limbs that swing against each other, as far as `stride` degrees.
Clip Gait(const Figure& figure, float seconds, float stride) {
    const Vec3 swing = kRight * (stride * figure.vigour);
    Clip clip = Timed(figure, seconds);
    if (OnAllFours(figure)) {
        return clip.Swing("LegFL", swing)
            .Swing("LegBR", swing)
            .Swing("LegFR", -swing)
            .Swing("LegBL", -swing)
            .Swing("Torso", {0, 0, 2})
            .Swing("Head", {4, 0, 0}, kTwice)
            .Swing("Tail", {0, 20, 0}, kLagging);
    }
    // Each arm goes against the leg of its side. The torso twists by a sixth of the swing, 4.7
    // degrees for a swing of 28, and the head turns the other way by as much.
    const Vec3 twist = kUp * (swing.x / 6);
    return clip.Swing("LegL", swing)
        .Swing("LegR", -swing)
        .Swing("ArmL", -swing)
        .Swing("ArmR", swing)
        .Swing("Torso", twist)
        .Swing("Head", -twist);
}

Clip Gallop(const Figure& figure) {
    const Vec3 swing = kRight * (48 * figure.vigour);
    Clip clip = Timed(figure, 0.45f);
    Hop(clip, figure, 0.12f, {});
    // The front legs swing against the hind ones, and each right leg trails its left one by a
    // tenth of a cycle, so that a pair does not land as one.
    return clip.Swing("LegFL", -swing)
        .Swing("LegFR", -swing, {.phase = -0.1f})
        .Swing("LegBL", swing)
        .Swing("LegBR", swing, {.phase = -0.1f})
        .Swing(figure.body, {-7, 0, 0}, {.phase = 0.25f})
        .Swing("Head", {8, 0, 0}, {.phase = 0.15f})
        .Swing("Tail", {18, 0, 0}, kLagging);
}

/// Where each part is when the figure lies dead.
struct Sprawl {
    Vec3 turn;
    Vec3 lift;
    std::vector<std::pair<std::string, Vec3>> limbs;
};

Sprawl SprawlOf(const Figure& figure) {
    if (OnAllFours(figure)) {
        return {{0, 0, 90},
                Vec3(0.4f, 0.24f, 0) * figure.height,
                {{"Head", {20, 0, 0}},
                 {"LegFL", {-30, 0, 0}},
                 {"LegFR", {-12, 0, 0}},
                 {"LegBL", {30, 0, 0}},
                 {"LegBR", {12, 0, 0}}}};
    }
    return {{-90, 0, 0},
            Vec3(0, 0.12f, 0) * figure.height,
            {{"Head", {6, 28, 0}},
             {"ArmL", {0, 0, -70}},
             {"ArmR", {0, 0, 105}},
             {"LegL", {0, 0, -18}},
             {"LegR", {0, 0, 12}}}};
}

}  // namespace

Clip Idle(const Figure& figure) {
    const float vigour = figure.vigour;
    Clip clip = Timed(figure, 4.8f);
    clip.Bob("Torso", kUp * (figure.height * 0.005f * vigour), kTwice)
        .Swing("Head", {0, 12 * vigour, 0})
        .Swing("Head", {2 * vigour, 0, 0}, {.cycles = 2, .phase = -0.15f});
    if (OnAllFours(figure)) return clip.Swing("Tail", {0, 22 * vigour, 0}, {.cycles = 6});
    // Held and swung by the same angle, an arm moves between 0 and twice that, 6 degrees at a
    // vigour of 1, and so it only swings outwards.
    const Vec3 ease{0, 0, 3 * vigour};
    return clip.Swing("Torso", {1.5f * vigour, 0, 0}, kTwice)
        .Hold("ArmR", ease)
        .Swing("ArmR", ease, kTwice)
        .Hold("ArmL", -ease)
        .Swing("ArmL", -ease, kTwice);
}

Clip Walk(const Figure& figure) {
    Clip clip = Gait(figure, 0.9f, 28);
    return clip.Bob(figure.body, kUp * (figure.height * 0.01f), kEachStep);
}

Clip Run(const Figure& figure) {
    if (OnAllFours(figure)) return Gallop(figure);
    Clip clip = Gait(figure, 0.55f, 55);
    // A runner is highest in mid-stride.
    Hop(clip, figure, 0.04f, {.cycles = 2, .phase = -0.25f});
    // The holds shift the middle of the swings from Gait: at a vigour of 1 an arm that swings by
    // 55 goes from -70 to 40.
    return clip.Hold("Torso", {12, 0, 0}).Hold("Head", {-9, 0, 0}).Hold("ArmR", {-15, 0, 8}).Hold("ArmL", {-15, 0, -8});
}

Clip Jump(const Figure& figure) {
    const Vec3 flail{9, 0, 0};
    Clip clip = Timed(figure, 0.6f);
    if (OnAllFours(figure)) {
        for (const char* leg : {"LegFL", "LegFR"}) clip.Hold(leg, {-55, 0, 0}).Swing(leg, flail);
        for (const char* leg : {"LegBL", "LegBR"}) clip.Hold(leg, {50, 0, 0}).Swing(leg, -flail);
        return clip.Hold("Head", {-12, 0, 0}).Hold("Tail", {25, 0, 0});
    }
    return clip.Hold("LegL", {-38, 0, 0})
        .Swing("LegL", flail)
        .Hold("LegR", {26, 0, 0})
        .Swing("LegR", -flail)
        .Hold("ArmL", {20, 0, -65})
        .Swing("ArmL", {0, 0, -12})
        .Hold("ArmR", {-30, 0, 65})
        .Swing("ArmR", {0, 0, 12})
        .Hold("Head", {-6, 0, 0});
}

Clip Dance(const Figure& figure) {
    Clip clip = Timed(figure, 1);
    Hop(clip, figure, 0.07f, {.cycles = 2, .phase = -0.25f});
    clip.Swing("Torso", {0, 14, 9}).Swing("Head", {0, 0, -12}, kLagging).Swing("Head", {9, 0, 0}, kTwice);
    if (OnAllFours(figure)) {
        // Both front legs are held at -25 but swing in opposite senses, so one is down at 0 while
        // the other is raised to -50.
        return clip.Swing("Tail", {0, 40, 0}, {.cycles = 4})
            .Hold("LegFL", {-25, 0, 0})
            .Swing("LegFL", {25, 0, 0})
            .Hold("LegFR", {-25, 0, 0})
            .Swing("LegFR", {-25, 0, 0});
    }
    const Vec3 wave{0, 0, 35};
    const Vec3 step{0, 0, 10};
    // The waves are not mirrored, so the body sways: as the right arm rises to 140 degrees, the
    // left sinks to 70, and the right leg goes out by 20 while the left is back at 0.
    return clip.Hold("ArmR", {-20, 0, 105})
        .Swing("ArmR", wave)
        .Hold("ArmL", {-20, 0, -105})
        .Swing("ArmL", wave)
        .Hold("LegR", step)
        .Swing("LegR", step)
        .Hold("LegL", -step)
        .Swing("LegL", step);
}

Clip Punch(const Figure& figure) {
    return Timed(figure, 0.5f)
        .Turn("ArmR", Blow({40, 0, 14}, {-100, 24, 0}))
        .Turn("ArmL", Blow({-55, 0, 0}, {30, 0, -10}))
        .Turn("Torso", Blow({-4, 28, 0}, {10, -32, 0}))
        .Turn("Head", Blow({0, -24, 0}, {-6, 28, 0}));
}

Clip Chop(const Figure& figure) {
    return Timed(figure, 0.6f)
        .Turn("ArmR", Blow({-165, 0, 28}, {-85, 0, 0}))
        .Turn("ArmL", Blow({-30, 0, -15}, {25, 0, -15}))
        .Turn("Torso", Blow({-12, 16, 0}, {20, -16, 0}))
        .Turn("Head", Blow({6, -12, 0}, {-12, 12, 0}));
}

Clip Swipe(const Figure& figure) {
    return Timed(figure, 0.6f)
        .Turn("ArmR", Blow({-80, 85, 0}, {-88, -25, 0}))
        .Turn("ArmL", Blow({-25, 0, -20}, {20, 0, -35}))
        .Turn("Torso", Blow({0, 40, 0}, {8, -42, 0}))
        .Turn("Head", Blow({0, -32, 0}, {0, 30, 0}));
}

Clip Smash(const Figure& figure) {
    Clip clip = Timed(figure, 0.8f);
    // On four legs it rears: the body tips back by 38 degrees and rises by a fifth of its height,
    // and both are back at zero when the blow lands.
    if (OnAllFours(figure)) {
        for (const char* leg : {"LegFL", "LegFR"}) clip.Turn(leg, Blow({-50, 0, 0}, {-14, 0, 0}));
        for (const char* leg : {"LegBL", "LegBR"}) clip.Turn(leg, Blow({36, 0, 0}, {}));
        return clip.Turn(figure.body, Blow({-38, 0, 0}, {}))
            .Move(figure.body, Blow(kUp * (figure.height * 0.2f), {}))
            .Turn("Head", Blow({-10, 0, 0}, {20, 0, 0}));
    }
    const Vec3 raised{-160, 0, 28};
    const Vec3 lowered{-98, -14, 0};
    // Mirrored flips y and z, so {-160, 0, 28} becomes {-160, 0, -28} and the arms strike as a
    // pair.
    return clip.Turn("ArmR", Blow(raised, lowered))
        .Turn("ArmL", Blow(Mirrored(raised), Mirrored(lowered)))
        .Turn("Torso", Blow({-18, 0, 0}, {32, 0, 0}))
        .Turn("Head", Blow({-8, 0, 0}, {-18, 0, 0}))
        .Move(figure.body, Blow(kUp * (figure.height * 0.08f), {}));
}

Clip Kick(const Figure& figure) {
    return Timed(figure, 0.6f)
        .Turn("LegR", Blow({45, 0, 0}, {-92, 0, 0}))
        .Turn("Torso", Blow({12, 0, 0}, {-18, 12, 0}))
        .Turn("ArmL", Blow({25, 0, -20}, {-50, 0, -35}))
        .Turn("ArmR", Blow({-35, 0, 20}, {45, 0, 35}))
        .Turn("Head", Blow({}, {16, 0, 0}));
}

Clip Bite(const Figure& figure) {
    const Vec3 lunge = kForward * (figure.height * 0.22f);
    Clip clip = Timed(figure, 0.55f);
    // It draws back by a third of the lunge first: with a height of 3, 0.22 back and then 0.66
    // forward.
    clip.Move(figure.body, Blow(-lunge / 3.0f, lunge)).Turn("Head", Blow({-28, 0, 0}, {16, 0, 0}));
    if (OnAllFours(figure)) {
        for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"}) clip.Turn(leg, Blow({-16, 0, 0}, {28, 0, 0}));
        return clip;
    }
    return clip.Turn("Torso", Blow({-14, 0, 0}, {26, 0, 0}))
        .Turn("ArmR", Blow({-20, 0, 25}, {35, 0, 20}))
        .Turn("ArmL", Blow({-20, 0, -25}, {35, 0, -20}));
}

Clip Aim() { return Clip(1).Hold("ArmR", kAimingArm).Hold("ArmL", kSteadyingArm).Hold("Head", {4, 0, -5}); }

Clip Shoot(float seconds) {
    const auto recoil = [](Vec3 held) {
        // Each key carries the held angle, so the arm leaves the aiming pose and comes back to it:
        // -90, then -102 at a fifth of the time, then -90.
        return Keyframes<Vec3>{{0, held}, {0.2f, held + Vec3(-12, 0, 0), Ease::OutQuad}, {1, held}};
    };
    return Aim().Lasting(seconds).Turn("ArmR", recoil(kAimingArm)).Turn("ArmL", recoil(kSteadyingArm));
}

Clip Flinch(const Figure& figure) {
    const auto jolt = [](Vec3 angles) { return Keyframes<Vec3>{{0.25f, angles, Ease::OutCubic}, {1, {}}}; };
    return Timed(figure, 0.35f)
        .Turn("Torso", jolt({OnAllFours(figure) ? -6 : -16, 0, 4}))
        .Turn("Head", jolt({-16, 10, 0}))
        .Turn("ArmR", jolt({-20, 0, 22}))
        .Turn("ArmL", jolt({-20, 0, -22}))
        .Turn("Tail", jolt({-35, 0, 0}));
}

Clip FallDead(const Figure& figure) {
    constexpr float kHitsGround = 0.55f;
    constexpr float kRebounds = 0.7f;
    constexpr float kLies = 0.85f;
    const auto [turn, lift, limbs] = SprawlOf(figure);
    Clip clip = Timed(figure, 0.9f);
    // The body lands at 0.55, springs back to nine tenths of its turn, from -90 to -81, and lies
    // still from 0.85.
    clip.Turn(figure.body,
              {{kHitsGround, turn, Ease::InQuad}, {kRebounds, turn * 0.9f, Ease::OutQuad}, {kLies, turn, Ease::InQuad}})
        .Move(figure.body, {{kHitsGround, lift}});
    // Limbs are only 0.6 of the way at the landing and settle after it, swinging a little past
    // their angles.
    for (const auto& [limb, angles] : limbs)
        clip.Turn(limb, {{kHitsGround, angles * 0.6f}, {1, angles, Ease::OutBack}});
    return clip;
}

Clip GetUp(const Figure& figure) {
    const auto [turn, lift, limbs] = SprawlOf(figure);
    Clip clip = Timed(figure, 0.7f);
    // The keys at 0 start the clip lying down, where FallDead ended, and the pose holds for a
    // quarter of the time before the body rises.
    clip.Turn(figure.body, {{0, turn}, {0.25f, turn}, {0.85f, {}}})
        .Move(figure.body, {{0, lift}, {0.25f, lift}, {0.85f, {}}});
    for (const auto& [limb, angles] : limbs) clip.Turn(limb, {{0, angles}, {0.6f, {}}});
    // Two legs get up through a bow: the torso is bent 55 degrees forward at 0.4, while the body
    // is still rising, and straight at the end.
    if (!OnAllFours(figure)) clip.Turn("Torso", {{0.4f, {55, 0, 0}}, {1, {}}});
    return clip;
}

Clip Pulse(std::string part, float growth, float seconds) {
    return Clip(seconds).Scale(std::move(part), {{0.5f, 1 + growth}, {1, 1}});
}

Clip PopIn(std::string part, float seconds) {
    // OutBack overshoots, so the part grows a little past its full size before it settles.
    return Clip(seconds).Scale(std::move(part), {{0, 0}, {1, 1, Ease::OutBack}});
}

Clip PopOut(std::string part, float seconds) { return Clip(seconds).Scale(std::move(part), {{1, 0, Ease::InBack}}); }

Clip Hidden(std::string part) { return Clip().Scale(std::move(part), {{0, 0}}); }

Clip Bob(Vec3 offset, std::string part, float seconds) { return Clip(seconds).Bob(std::move(part), offset); }

}  // namespace rubble::content::clips
