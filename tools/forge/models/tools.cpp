// The tools that the player holds, and what they leave in the world. A tool has its grip on the origin and is
// mostly seen from behind, above and the left.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

/// The height of every tool's barrel.
constexpr float kBore = 9;

Vec3 OnBore(float z) { return {0, kBore, z}; }

Model PistolGrip(Paint paint, Paint trim) {
    Model grip;
    grip.Prism(Axis::X, -2, 2, {{-4, -5}, {1, -5}, {3, 5}, {-2, 5}}, paint).Box({-2, -6, -5}, {2, -5, 2}, trim);
    return grip.Box({-1, 0, 2}, {1, 1, 7}, paint).Box({-1, 0, 6}, {1, 5, 7}, paint).Box({-1, 2, 3}, {1, 5, 4}, trim);
}

/// A horseshoe magnet on a dynamo, with a cube adrift between its poles.
Figure GravityGun() {
    Figure gun;
    Model& body = gun.Add("Body", {}) = PistolGrip(kNavy, kAmber);
    body.RoundBox({-4, 5, -6}, {4, 13, 9}, 2, kTeal).Box({-4, 5, -6}, {4, 7, 9}, Over(kTeal.dark()));
    body.Box({-1, 12, -6}, {1, 13, 9}, Over(kCream)).Box({-4, 8, -3}, {4, 11, 6}, Over(kNavy));
    for (const int z : {-2, 1, 4}) body.Box({-4, 9, z}, {4, 10, z + 2}, Over(kCyan.lighter()));
    body.Cylinder(OnBore(-7), OnBore(-6), 3, kAmber).Cylinder(OnBore(-7), OnBore(-6), 1.6f, kCyan.light());
    body.Cylinder(OnBore(9), OnBore(16), 2.2f, kIron);
    for (const float z : {10.0f, 12.0f, 14.0f}) body.Cylinder(OnBore(z), OnBore(z + 1), 3.6f, kCopper.light());

    Model& magnet = gun.Add("Magnet", OnBore(16), "Body");
    magnet.Prism(Axis::X, -2, 2, {{16, 5}, {20, 1}, {30, 1}, {30, 17}, {20, 17}, {16, 13}}, kRed);
    magnet.Prism(Axis::X, -2, 2, {{20, 7}, {22, 5}, {30, 5}, {30, 13}, {22, 13}, {20, 11}}, kAir);
    magnet.Box({-2, 1, 26}, {2, 17, 30}, Over(kSnow));

    const Region cube{{-2, 7, 24}, {2, 11, 28}};
    gun.Add("Core", cube.center(), "Body").Box(cube, kCyan.lighter()).Edges(cube, kCyan);
    gun.Add("Muzzle", OnBore(28), "Body");
    return gun;
}

/// A studded brass hoop about the z axis.
Model Hoop(Vec3 center, float radius, float thickness, int studs) {
    Model hoop;
    hoop.Tube(center - kForward, center + kForward, radius, thickness, kGold);
    for (int i = 0; i < studs; ++i) {
        const Vec3 outwards = AngleAxis(360.0f * static_cast<float>(i) / static_cast<float>(studs), kForward) * kUp;
        hoop.Ball(center + outwards * (radius - thickness / 2), 1.8f, kViolet);
    }
    return hoop;
}

/// A conjurer's lantern that blows portals through a hoop, like soap bubbles.
Figure PortalGun() {
    Figure gun;
    Model& body = gun.Add("Body", {}) = PistolGrip(kDarkWood, kGold);
    body.Ball(OnBore(1), {4.6f, 4.6f, 8}, kViolet).Box({-5, 4, -8}, {5, 7, 10}, Over(kViolet.dark()));
    for (const int z : {-4, 5}) body.Box({-5, 4, z}, {5, 14, z + 1}, Over(kGold));
    body.Box({-5, 8, -1}, {5, 10, 3}, Over(kMint)).Box({-5, 7, 0}, {5, 11, 2}, Over(kMint));
    body.Prism(Axis::X, -1, 1, {{-6, 11}, {-8, 16}, {-4, 16}, {2, 13}}, kGold).Ball(OnBore(-7), 1.8f, kMagenta);
    body.Cylinder(OnBore(8), OnBore(12), 2.2f, kGold.dark()).Cone(OnBore(12), OnBore(17), 2, 4, kGold);
    body.Cylinder(OnBore(16), OnBore(17), 2.8f, kInk);
    body.Box({-1, 4, 7}, {1, 5, 15}, kDarkWood).Line({0, 4, 14}, {0, 1, 19}, kDarkWood).Mirror();
    body.Box({-1, 0, 19}, {1, 2, 23}, kDarkWood);

    gun.Add("Hoop", OnBore(22), "Body") = Hoop(OnBore(22), 7.5f, 1.6f, 4);
    gun.Add("Muzzle", OnBore(22), "Body");
    return gun;
}

/// It pushes along +z, with its suction cup on the origin.
Model Booster() {
    Model booster, fin;
    booster.Cone({0, 0, -2}, {0, 0, 1}, 2, 4, kCharcoal).Cone({0, 0, -6}, {0, 0, -2}, 3.6f, 1.6f, kOrange);
    booster.Cylinder({0, 0, -16}, {0, 0, -6}, 3.6f, kSnow)
        .Box({-4, -4, -10}, {4, 4, -8}, Over(Checker(kInk, kSnow, 2)));
    booster.Cone({0, 0, -19}, {0, 0, -16}, 3.2f, 2.2f, kCharcoal).Cylinder({0, 0, -19}, {0, 0, -18}, 1.8f, kAmber);
    fin.Prism(Axis::X, -1, 1, {{-16, 3}, {-18, 6}, {-15, 6}, {-11, 3}}, kOrange).Mirror(Axis::Y);
    fin.Prism(Axis::Y, -1, 1, {{3, -16}, {6, -18}, {6, -15}, {3, -11}}, kOrange).Mirror();
    return booster.Stamp(fin);
}

/// A workshop rail with the next booster lying on it.
Figure BoosterGun() {
    Figure gun;
    Model& body = gun.Add("Body", {}) = PistolGrip(kCharcoal, kYellow);
    body.RoundBox({-4, 4, -7}, {4, 12, 3}, 2, kYellow).Box({-4, 4, -7}, {4, 6, 3}, Over(kAmber.dark()));
    body.Box({-4, 7, -4}, {4, 10, 1}, Over(Stripes(Axis::Z, kInk, kYellow)));
    body.Box({-2, 12, -5}, {2, 13, 0}, kCharcoal).Box({-1, 13, -4}, {1, 14, -1}, kRed);
    body.Box({-2, 7, -8}, {2, 10, -7}, kCharcoal).Box({-1, 8, -8}, {1, 9, -7}, kLime);
    body.Box({-3, 4, 3}, {3, 6, 25}, kIron).Box({-3, 4, 21}, {3, 6, 25}, Stripes(Axis::Z, kYellow, kInk));
    body.Cylinder({0, 2, 10}, {0, 2, 20}, 2.2f, kRed).Cylinder({0, 2, 14}, {0, 2, 16}, 2.2f, kSnow);
    body.Cylinder({0, 10, 3}, {0, 10, 8}, 1.5f, kSilver);

    gun.Add("Round", {0, 10, 7}, "Body").Stamp(Booster(), {0, 10, 26});
    gun.Add("Muzzle", {0, 10, 28}, "Body");
    return gun;
}

/// The liquid and the knob are white, to take the colour of the dose.
Figure Syringe() {
    Figure gun;
    Model& body = gun.Add("Body", {}) = PistolGrip(kSnow, kTeal);
    body.Box({-2, 4, -2}, {2, 5, 17}, kSnow);
    for (const float z : {-2.0f, 15.0f}) body.Cylinder(OnBore(z), OnBore(z + 2), 4.6f, kSnow);
    body.Box({-6, 8, -2}, {6, 10, -1}, kTeal).Box({-1, 13, 0}, {1, 14, 15}, Stripes(Axis::Z, kSnow, kTeal, 2));
    body.Cone(OnBore(17), OnBore(21), 3.6f, 1.5f, kTeal).Cylinder(OnBore(21), OnBore(23), 1.6f, kSilver);
    body.Box({-1, 8, 23}, {0, 9, 34}, kSilver.light());

    gun.Add("Liquid", OnBore(15), "Body").Cylinder(OnBore(0), OnBore(15), 3.2f, kSnow);
    gun.Add("Glass", OnBore(0), "Body").Cylinder(OnBore(0), OnBore(15), 4.1f, kGlass.light());
    gun.Add("Plunger", OnBore(0), "Body").Cylinder(OnBore(-7), OnBore(-1), 1.2f, kSilver);
    gun.Add("Knob", OnBore(-7), "Plunger").Cylinder(OnBore(-9), OnBore(-7), 2.9f, kSnow);
    gun.Add("Muzzle", OnBore(34), "Body");
    return gun;
}

/// A fairground pump, with the next balloon swelling on its horn. That is white, to be tinted.
Figure BalloonGun() {
    Figure gun;
    Model& body = gun.Add("Body", {}) = PistolGrip(kBlue, kYellow);
    body.Ball(OnBore(-3), 4.2f, kSky).Cylinder(OnBore(-3), OnBore(11), 4.2f, Stripes(Axis::Z, kCoral, kSnow, 2));
    body.Cylinder(OnBore(-4), OnBore(-3), 4.6f, kYellow).Cylinder(OnBore(11), OnBore(12), 4.6f, kYellow);
    body.Cone(OnBore(12), OnBore(17), 3.6f, 1.4f, kSky).Cylinder(OnBore(17), OnBore(19), 2, kYellow);
    body.Box({-1, 13, 2}, {1, 14, 4}, kSilver);
    body.Cylinder({-2, 3, 11}, {2, 3, 11}, 2.4f, kCream).Cylinder({-3, 3, 11}, {-2, 3, 11}, 3.2f, kBlue).Mirror();

    Model& valve = gun.Add("Valve", {0, 14, 3}, "Body");
    valve.Box({-3, 14, 2}, {3, 15, 4}, kYellow)
        .Box({-1, 14, 0}, {1, 15, 6}, kYellow)
        .Box({-1, 14, 2}, {1, 16, 4}, kRed);
    Model& bud = gun.Add("Round", OnBore(19), "Body");
    bud.Cone(OnBore(19), OnBore(23), 1, 4, kSnow).Ball(OnBore(26), {5.4f, 5.4f, 6}, kSnow);
    gun.Add("Muzzle", OnBore(22), "Body");
    return gun;
}

/// White, to be tinted. Its knot is on the origin.
Model Balloon() {
    Model balloon;
    balloon.Cone({0, 0, 0}, {0, 2, 0}, 1.8f, 0.8f, kSnow.dark()).Cone({0, 2, 0}, {0, 7, 0}, 1, 5.6f, kSnow);
    return balloon.Ball({0, 11, 0}, {7, 7.5f, 7}, kSnow);
}

/// A finned ray gun. Its heat sink is white, to take the colour of the heat.
Figure Laser() {
    Figure gun;
    Model& body = gun.Add("Body", {}) = PistolGrip(kCharcoal, kRed);
    body.Prism(Axis::X, -3, 3, {{-8, 7}, {-5, 4}, {9, 4}, {11, 7}, {11, 11}, {8, 13}, {-4, 13}, {-8, 11}}, kSnow);
    body.Box({-3, 4, -8}, {3, 6, 11}, Over(kSlate)).Box({-3, 10, -8}, {3, 11, 11}, Over(kRed));
    body.Prism(Axis::X, -1, 1, {{-7, 12}, {-8, 16}, {-5, 16}, {3, 13}}, kRed);
    body.Cylinder({-4, 8, 2}, {4, 8, 2}, 2.6f, kCharcoal).Cylinder({-4, 8, 2}, {4, 8, 2}, 1.5f, kYellow);
    body.Box({-2, 7, -9}, {2, 10, -7}, kCharcoal).Cylinder(OnBore(11), OnBore(26), 1.6f, kCharcoal);
    body.Cone(OnBore(23), OnBore(28), 1.6f, 3.2f, kSilver).Ball(OnBore(28), 2, kRed.light());

    Model& sink = gun.Add("Sink", OnBore(12), "Body");
    for (const float z : {12.0f, 15.0f, 18.0f, 21.0f}) sink.Cylinder(OnBore(z), OnBore(z + 1), 7.4f - z / 5, kSnow);
    gun.Add("Muzzle", OnBore(30), "Body");
    return gun;
}

/// White, to take the colour of its portal. It lies on the ground.
Model PortalFrame() {
    constexpr int kStones = 8;
    Model frame;
    frame.Tube({0, 0, 0}, {0, 1, 0}, 15, 2.2f, kSnow);
    for (int i = 0; i < kStones; ++i) {
        const Vec3 place = AngleAxis(360.0f * static_cast<float>(i) / kStones, kUp) * kForward * 14.0f;
        frame.Cylinder(place, place + kUp * 2.0f, 2, kSnow.darker());
    }
    return frame;
}

/// A standing stone with a flat face for a portal.
Model PortalStone() {
    Model stone;
    stone.Prism(Axis::Z, -2, 2, {{-9, 0}, {9, 0}, {9, 13}, {6, 18}, {1, 20}, {-5, 19}, {-9, 14}},
                Masonry(kStone, {4, 2}));
    return stone.CoatSide(Side::Top, kLeaf).Box({-10, 0, -2}, {10, 1, 2}, Patches(kStone.dark(), kLeaf));
}

const Recipe kTools([](Output& out) {
    Save(out, "tools/gravity_gun.vox", GravityGun());
    Save(out, "tools/portal_gun.vox", PortalGun());
    Save(out, "tools/portal_frame.vox", PortalFrame());
    Save(out, "tools/portal_stone.vox", PortalStone());
    Save(out, "tools/booster_gun.vox", BoosterGun());
    Save(out, "tools/booster.vox", Booster());
    Save(out, "tools/syringe.vox", Syringe());
    Figure balloonGun = BalloonGun();
    Save(out, "tools/balloon_gun.vox", balloonGun);
    balloonGun["Round"].Coat(kRed);
    Save(out, "tools/balloon_gun_icon.vox", balloonGun);
    Save(out, "tools/balloon.vox", Balloon());
    Save(out, "tools/laser.vox", Laser());
});

}  // namespace
}  // namespace rubble::forge
