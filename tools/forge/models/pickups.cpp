// The pickups: plump tokens of what they give, to be known from afar. The jetpack is drawn with the player.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// Builds the pickups as voxel models and saves them under the pickups folder. The builders share
// no state and none calls another. The recipe at the end runs them, calling Rocket twice with
// other sizes and paints. Inside a builder the order of calls matters: bands, tips and trims are
// painted onto shapes that must already be there.
Model Dynamite() {
    Model bundle;
    // The two feet at z = -2 stand 6 apart, twice the radius, and the third is about 5.8 from
    // both, so the sticks touch and read as one bundle.
    for (const Vec3 foot : {Vec3(-3, 0, -2), Vec3(3, 0, -2), Vec3(0, 0, 3)}) {
        bundle.Cylinder(foot, WithY(foot, 16), 3, kRed).Cylinder(WithY(foot, 15), WithY(foot, 16), 2, kCream);
    }
    // The bands are plain boxes as wide as the bundle. Over keeps them to the sticks; a solid
    // paint would fill the gaps between.
    bundle.Box({-6, 3, -6}, {6, 5, 6}, Over(kCharcoal)).Box({-6, 11, -6}, {6, 13, 6}, Over(kCharcoal));
    return bundle.Line({0, 15, 0}, {2, 20, 0}, kInk).Box({1, 20, -1}, {4, 23, 2}, kYellow);
}

Model Cartridges() {
    Model box;
    box.Box({-11, 0, -4}, {11, 8, 4}, kOlive).Box({-11, 7, -4}, {11, 8, 4}, kOlive.dark());
    // The 4 is half the depth of the box, which puts the letters on its faces. Change both
    // together.
    for (const Side side : {Side::Front, Side::Back}) box.Stamp(Text("AMMO", kYellow), Facing(side, {0, 1, 4}), side);
    for (const float x : {-6.0f, 0.0f, 6.0f}) {
        box.Cylinder({x, 8, 0}, {x, 15, 0}, 2.2f, kGold).Cone({x, 15, 0}, {x, 20, 0}, 2.2f, 0.8f, kCopper);
    }
    return box;
}

/// A finned rocket that stands on its nozzle.
Model Rocket(float length, float radius, Paint hull, Paint trim) {
    // The fins reach four cells past the rounded-up radius: 9 for a radius of 4.5, and 7 for 2.8.
    const int span = CeilToInt(radius) + 4;
    Model rocket, fin;
    rocket.Cone({0, 0, 0}, {0, 3, 0}, radius - 0.5f, radius - 1.5f, kCharcoal)
        .Cylinder({0, 3, 0}, {0, length, 0}, radius, hull)
        .Cylinder({0, length - 4, 0}, {0, length - 2, 0}, radius, trim)
        .Cone({0, length, 0}, {0, length + 6, 0}, radius, 0.8f, trim);
    // The root at 2 lies inside the hull for both radii in use. A radius below 2 would leave the
    // fins detached.
    fin.Prism(Axis::X, -1, 1, {{2, 3}, {span, 0}, {span, 5}, {2, 10}}, trim);
    for (const Side side : kFourSides) rocket.Stamp(fin, {}, side);
    return rocket;
}

Model BoxingGlove() {
    Model glove;
    glove.RoundBox({-7, 6, -5}, {6, 20, 6}, 4.5f, kRed).RoundBox({4, 7, -1}, {10, 15, 5}, 2.5f, kRed.dark());
    glove.RoundBox({-5, 0, -4}, {5, 7, 4}, 1.5f, kSnow).Box({-5, 2, -4}, {5, 4, 4}, Over(kYellow));
    return glove;
}

Model OpenHand() {
    Model hand;
    hand.RoundBox({-6, 4, -2}, {6, 13, 2}, 1.5f, kViolet).RoundBox({-5, 0, -3}, {5, 5, 3}, 1.5f, kSilver);
    // The fingers start at 12, one below the top of the palm, so its rounded edge leaves no gap
    // under them.
    for (const IVec2 tip : {IVec2(-6, 19), IVec2(-3, 21), IVec2(1, 22), IVec2(4, 20)}) {
        hand.Box({tip.x, 12, -1}, {tip.x + 2, tip.y, 2}, kViolet.light());
    }
    hand.Box({5, 6, -1}, {10, 9, 2}, kViolet.light()).Box({8, 8, -1}, {10, 13, 2}, kViolet.light());
    return hand.Cylinder({0, 9, -2}, {0, 9, 2}, 2.5f, kCyan);
}

/// What glows on the ground below a pickup.
Model Ring() { return Model().Tube({0, 0, 0}, {0, 1, 0}, 8, 1.5f, kSnow); }

/// The sign over a reward: a screen with a play mark.
Model RewardSign() {
    Model sign;
    sign.RoundBox({-7, 0, -2}, {7, 11, 2}, 1.5f, kYellow).Box({-5, 2, -2}, {5, 9, 2}, kPurple);
    return sign.Stamp(Art({"w...", "www.", "wwww", "www.", "w..."}, {{'w', kSnow}}), {0, 3, 3});
}

const Recipe kPickups([](Output& out) {
    Save(out, "pickups/tnt.vox", Dynamite());
    Save(out, "pickups/ak.vox", Cartridges());
    Save(out, "pickups/rocketBooster.vox", Rocket(13, 4.5f, kSnow, kOrange));
    Save(out, "pickups/boxing_gloves.vox", BoxingGlove());
    Save(out, "pickups/shooting_hand.vox", OpenHand());
    Save(out, "pickups/stinger.vox", Rocket(18, 2.8f, kOlive, kRed));
    Save(out, "pickups/ring.vox", Ring());
    Save(out, "pickups/reward_sign.vox", RewardSign());
});

}  // namespace
}  // namespace rubble::forge
