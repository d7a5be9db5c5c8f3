// The canyon's ground and landmarks. Tiles and rocks are at one unit a cell, the rest at half of one.
#include "engine/core/random.h"
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// Centred on x and z, with the maximum left out: 64 by 64 cells, 16 high. The ground's surface is
// therefore layer 15.
const Region kTile{{-32, 0, -32}, {32, 16, 32}};

/// Sand over bands of red rock, with treasure for those who dig. Its edges match on every side.
Model SandTile() {
    Model tile;
    tile.Box(kTile.Layers(0, 3), kSlate).Box(kTile.Layers(3, 6), kRust).Box(kTile.Layers(6, 8), kCream.dark());
    tile.Box(kTile.Layers(8, 11), kBrick)
        .Box(kTile.Layers(11, 13), kTerracotta)
        .Box(kTile.Layers(13, 15), kSand.dark());
    tile.Box(kTile.Layers(15, 16), kSand);
    Random random;
    // The finds end at y = 13 at the highest, below the sand, and stay at least three cells inside
    // the tile. That keeps them hidden until someone digs and keeps the edges equal.
    for (const Paint find : {kGold, kCyan, kGold, kMagenta, kGold, kLime, kGold, kCream, kCream, kCyan}) {
        const IVec3 corner{random.Int(-28, 26), random.Int(2, 11), random.Int(-28, 26)};
        tile.Box(corner, corner + IVec3(3, 2, 3), find);
    }
    for (int drift = 0; drift < 9; ++drift) {
        // Ripples only recolour the top layer. Even the second strip, shifted by 4 and 2, ends at
        // x = 31 at most, so a drift never reaches the edge and neighbouring tiles still match.
        const IVec3 corner{random.Int(-30, 12), 15, random.Int(-30, 26)};
        const Region ripple{corner, corner + IVec3(random.Int(7, 15), 1, 2)};
        tile.Box(ripple, kSand.light()).Box(ripple.min + IVec3(4, 0, 2), ripple.max + IVec3(4, 0, 2), kSand.light());
    }
    return tile;
}

/// An excavation six deep, in steps that one can climb.
Model PitTile() {
    Model tile = SandTile();
    for (int step = 0; step < 6; ++step) {
        // Each step is one cell deeper and two narrower on each side. Step 0 clears 30 by 26 from
        // y = 15, step 5 clears 20 by 16 from y = 10, which is just the area that the checkered
        // floor fills below it.
        const IVec3 half(30 - 2 * step, 0, 26 - 2 * step);
        tile.Box(Region{-half, half}.Layers(15 - step, 16), kAir);
    }
    return tile.Box({-20, 9, -16}, {20, 10, 16}, Checker(kCopper.light(), kCopper, 8));
}

Model OasisTile() {
    Model tile = SandTile();
    const auto disc = [&](float radius, float y, Paint paint) {
        tile.Cylinder({0, y, 0}, {0, y + 1, 0}, radius, paint);
    };
    disc(28, 15, kLime.dark());
    disc(24, 15, kGrass);
    // The air has to follow the grass, since it opens a hole in it. The water then goes one layer
    // lower, so the pool lies a cell below its bank.
    disc(14, 15, kAir);
    disc(14, 14, kWater.light());
    disc(10, 14, kWater);
    return tile;
}

/// A tower of banded rock that narrows in ledges.
Model Butte(int halfWidth, int height, int seed) {
    constexpr Paint kBands[] = {kBrick, kTerracotta, kCopper.light(), kBrick, kSand.dark(), kTerracotta};
    constexpr int kBand = 5;
    Model butte;
    Random random(seed);
    // Courses are whole bands of five, so a height that is not a multiple of five is rounded up.
    for (int y = 0; y < height; y += kBand) {
        // The foot keeps the full width and the rest steps in. With halfWidth 17 the course at y =
        // 5 has 14, and the one at y = 40 has 17 - (3 + 4) = 10. The whole-number division makes
        // the ledges.
        const int half = halfWidth - (y == 0 ? 0 : 3 + y / 9);
        const Paint paint = kBands[y / kBand % std::size(kBands)];
        // Two crossed boxes, such as 14 by 9 and 9 by 14, cut the corners off the square. Each is
        // shifted on its own, which roughens the outline.
        for (const IVec3 lobe : {IVec3(half, 0, half * 2 / 3), IVec3(half * 2 / 3, 0, half)}) {
            const IVec3 shift(random.Int(-1, 2), 0, random.Int(-1, 2));
            butte.Box(Region{shift - lobe, shift + lobe}.Layers(y, y + kBand), paint);
        }
    }
    return butte;
}

Model RockArch() {
    const Model pillar = Butte(11, 25, 3);
    Model arch;
    // One pillar serves for both legs; the second is turned so that the two don't look alike.
    // Their height of 25 is where the lintel begins.
    arch.Stamp(pillar, {-19, 0, 0}).Stamp(pillar, {19, 0, 0}, Side::Right);
    for (const int side : {-1, 1}) arch.Box({side * 9, 21, -4}, {side * 18, 25, 4}, kSand.dark());
    return arch.Box({-24, 25, -5}, {24, 30, 5}, kTerracotta).Box({-16, 30, -4}, {13, 33, 4}, kCopper.light());
}

/// A passage leads in to a chamber with a hoard.
Model Pyramid() {
    constexpr int kCourses = 11, kCourse = 4;
    Model pyramid;
    for (int course = 0; course < kCourses; ++course) {
        // Half the width falls from 35 to 5 over the eleven courses, which reach y = 44, where the
        // capstone is set.
        const IVec3 half(35 - 3 * course, 0, 35 - 3 * course);
        const Paint paint = course >= kCourses - 2 ? kGold : course == 5 ? kTeal : kCream.Shaded(-1 - course % 2);
        pyramid.Box(Region{-half, half}.Layers(course * kCourse, (course + 1) * kCourse), paint);
    }
    pyramid.Box({-2, 44, -2}, {2, 48, 2}, kGold.light());
    pyramid.Box({-8, 0, 24}, {8, 13, 37}, kCream).Box({-9, 13, 22}, {9, 15, 38}, Stripes(Axis::X, kTeal, kGold, 3));
    // The hollows are cut after the courses and the porch, so that the passage runs through both.
    // The frieze and the hoard must come later still, or this air would erase them.
    pyramid.Box({-5, 0, 0}, {5, 11, 37}, kAir).Box({-16, 0, -16}, {16, 14, 16}, kAir);
    pyramid.Box({-16, 8, -17}, {16, 10, -16}, Stripes(Axis::X, kTeal, kGold, 2));
    pyramid.Box({-7, 0, -16}, {7, 1, -6}, kTeal).Box({-5, 1, -15}, {5, 3, -8}, kGold);
    return pyramid.Box({-3, 3, -14}, {3, 5, -10}, kGold.light()).Box({-1, 5, -13}, {1, 7, -11}, kMagenta);
}

/// A long-tailed hunter on two legs.
Model Skeleton() {
    constexpr Paint kBone = kCream.light();
    Model bones;
    // Each joint is {z, y}, from the tail to the neck. The bones are drawn from x = 0 outwards,
    // and the Mirror at the end supplies the other half.
    const IVec2 spine[] = {{-52, 24}, {-44, 26}, {-36, 29}, {-28, 32}, {-20, 35}, {-12, 37},
                           {-4, 38},  {4, 39},   {12, 40},  {18, 43},  {22, 47}};
    for (const IVec2 joint : spine) {
        bones.Box({0, joint.y - 2, joint.x - 1}, {1, joint.y + 2, joint.x + 9}, kBone);
        bones.Box({0, joint.y - 3, joint.x + 3}, {2, joint.y + 4, joint.x + 5}, kBone.dark());
    }
    for (int rib = 0; rib < 5; ++rib) {
        // The middle rib hangs lowest: the depths are 10, 12, 14, 12 and 10, while the tops rise
        // from 39 to 41 with the spine.
        const int z = 1 + 4 * rib, top = 39 + rib / 2, depth = 14 - std::abs(rib - 2) * 2;
        bones.Box({0, top - 1, z}, {6, top + 1, z + 2}, kBone).Box({5, top - depth, z}, {7, top, z + 2}, kBone);
        bones.Box({2, top - depth - 1, z}, {6, top - depth + 1, z + 2}, kBone);
    }
    bones.Box({0, 31, -12}, {7, 38, -3}, kBone.dark()).Box({5, 20, -7}, {8, 34, -3}, kBone);
    bones.Box({4, 17, -8}, {9, 21, -1}, kBone.dark()).Box({5, 2, -10}, {8, 18, -7}, kBone);
    bones.Box({3, 0, -12}, {10, 3, -5}, kBone);
    for (const int x : {3, 8}) bones.Box({x, 0, -5}, {x + 2, 2, 2}, kBone);
    bones.Box({5, 31, 19}, {7, 33, 27}, kBone).Box({5, 28, 25}, {7, 31, 27}, kBone);

    bones.Box({0, 47, 27}, {6, 59, 37}, kBone).Box({0, 50, 37}, {5, 57, 50}, kBone);
    bones.Box({3, 53, 31}, {6, 57, 35}, kAir).Box({2, 53, 31}, {3, 57, 35}, kInk).Box({4, 54, 45}, {5, 56, 48}, kInk);
    bones.Box({0, 41, 29}, {5, 47, 33}, kBone.dark()).Box({0, 40, 31}, {4, 43, 47}, kBone);
    // Upper teeth start at z = 38, 41, 44 and 47, lower ones at 36, 39, 42 and 45, so the rows
    // interlock.
    for (int z = 38; z < 50; z += 3) bones.Box({3, 47, z}, {5, 50, z + 1}, kSnow);
    for (int z = 36; z < 47; z += 3) bones.Box({3, 43, z}, {4, 45, z + 1}, kSnow);
    return bones.Mirror();
}

Model Tent(Paint canvas) {
    Model tent;
    tent.Prism(Axis::Z, -11, 11, {{-12, 0}, {-12, 6}, {0, 18}, {12, 6}, {12, 0}}, Stripes(Axis::Z, canvas, kCream, 4));
    // The inner prism is two cells narrower at each side and one shorter at each end. That leaves
    // a gable one cell thick, which the doorway below then opens at the front.
    tent.Prism(Axis::Z, -10, 10, {{-10, 0}, {-10, 6}, {0, 16}, {10, 6}, {10, 0}}, kAir);
    return tent.Box({-4, 0, 10}, {4, 11, 11}, kAir).Box({-1, 17, -12}, {1, 19, 12}, kWood);
}

const Recipe kDesert([](Output& out) {
    SaveBreakable(out, "desert/sand.vox", SandTile());
    SaveBreakable(out, "desert/pit.vox", PitTile());
    SaveBreakable(out, "desert/oasis.vox", OasisTile());
    SaveBreakable(out, "desert/butte.vox", Butte(17, 45, 1));
    SaveBreakable(out, "desert/butte_low.vox", Butte(12, 20, 2));
    SaveBreakable(out, "desert/arch.vox", RockArch());
    SaveBreakable(out, "desert/pyramid.vox", Pyramid());
    SaveBreakable(out, "desert/skeleton.vox", Skeleton());
    SaveBreakable(out, "desert/tent.vox", Tent(kTeal));
    SaveBreakable(out, "desert/tent_red.vox", Tent(kRed));
});

}  // namespace
}  // namespace rubble::forge
