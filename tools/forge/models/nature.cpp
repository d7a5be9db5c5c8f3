// Plants, rocks and the ground that can be dug, at half a unit a cell unless said otherwise.
#include "engine/core/random.h"
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

/// A block of leaves, darker below and sunlit on top. Blocks make far fewer faces than balls.
void AddFoliage(Model& plant, IVec3 foot, IVec3 size, Paint leaves) {
    constexpr int kSmallestTuftedCrown = 9;
    // `foot` is the middle of the underside. A foot of {0, 16, 0} with a size of {18, 13, 18}
    // gives a crown from {-9, 16, -9} to {9, 29, 9}.
    const IVec3 corner = foot - IVec3(size.x / 2, 0, size.z / 2);
    const Region crown{corner, corner + size};
    const Brush lit([=](IVec3 cell, Paint) {
        // In a crown from y 16 to 29 the layers 16 and 17 are dark and only layer 28 is light.
        return cell.y < crown.min.y + 2 ? leaves.dark() : cell.y >= crown.max.y - 1 ? leaves.light() : leaves;
    });
    plant.RoundBox(crown, 3, lit);
    if (size.y < kSmallestTuftedCrown) return;
    for (const Side side : kFourSides) {
        // The offset comes from a hash of the place and size and not from a random stream, so a
        // tree looks the same on every run. A hash of 0.5 gives 2 - 3 = -1 cells along the wall.
        const IVec3 shift = Facing(side, {RoundToInt(4 * Hash(foot + Facing(side, size))) - 3, 0, 0});
        // An odd shift.x lowers the tuft by one cell, and that holds for negative values too, as
        // -1 & 1 is 1.
        const IVec3 tuft = OnWall(crown, side, 0, crown.min.y + size.y / 2 - (shift.x & 1)) + shift;
        plant.Box(tuft - Facing(side, {0, 0, 1}), tuft + Facing(side, {3, 2, 1}), Behind(leaves.light()));
    }
}

/// Dots the four sides of `crown` with fruit or blossom.
void Sprinkle(Model& plant, Region crown, Paint paint, int countPerSide, int size) {
    // Seeded with the count, so equal calls give equal spots. One stream serves all four sides,
    // which therefore differ from each other.
    Random random(countPerSide);
    Model spot;
    spot.Box({0, 0, -1}, {size, size, 0}, paint);
    for (const Side side : kFourSides) {
        for (int index = 0; index < countPerSide; ++index) {
            // Splits the width into equal slots and puts a spot in the middle of each. For x from
            // -8 to 8, 3 spots and size 2, the spots start at -7, -1 and 4. Only the height is
            // random.
            const int along = crown.min.x + (2 * index + 1) * crown.size().x / (2 * countPerSide) - size / 2;
            // The region is read as seen from the front and then turned to each side: just its x
            // range, y range and max.z count, so it should be centred on the trunk.
            const IVec3 at{along, random.Int(crown.min.y, crown.max.y), crown.max.z};
            plant.Decal(spot, Facing(side, at), side);
        }
    }
}

Model Trunk(int height, int radius, const Brush& bark) {
    Model trunk;
    trunk.Box({-radius, 0, -radius}, {radius, height, radius}, bark);
    for (const Side side : kFourSides) {
        // Two steps make a root on each side: 2 cells high close to the trunk, then 1 cell high
        // and one cell further out. Turning can swap the lower and upper corner, so Box has to
        // accept them in either order.
        trunk.Box(Facing(side, {-1, 0, 0}), Facing(side, {0, 2, radius + 1}), bark);
        trunk.Box(Facing(side, {-1, 0, 0}), Facing(side, {0, 1, radius + 2}), bark);
    }
    return trunk;
}

Model Oak(Paint leaves) {
    Model tree = Trunk(18, 2, kBrown);
    tree.Box({0, 9, -1}, {8, 11, 1}, kBrown).Box({6, 9, -1}, {8, 14, 1}, kBrown).Box({-7, 11, 0}, {0, 13, 2}, kBrown);
    // The crowns overlap, and each paints over those before it, trunk included. The last is only 7
    // high and gets no tufts.
    AddFoliage(tree, {0, 16, 0}, {18, 13, 18}, leaves);
    AddFoliage(tree, {8, 13, 2}, {10, 9, 12}, leaves);
    AddFoliage(tree, {-7, 13, 4}, {12, 10, 12}, leaves);
    AddFoliage(tree, {-2, 15, -8}, {12, 9, 10}, leaves);
    AddFoliage(tree, {1, 26, 1}, {10, 7, 10}, leaves);
    return tree;
}

Model FruitTree(Paint leaves, Paint fruit) {
    Model tree = Trunk(12, 1, kBrown);
    tree.Box({-5, 7, -1}, {0, 8, 1}, kBrown).Box({-5, 7, -1}, {-4, 11, 1}, kBrown);
    AddFoliage(tree, {0, 13, 0}, {12, 12, 12}, leaves);
    AddFoliage(tree, {-5, 10, 2}, {10, 8, 10}, leaves);
    AddFoliage(tree, {5, 11, 4}, {10, 8, 8}, leaves);
    AddFoliage(tree, {3, 9, -5}, {10, 8, 10}, leaves);
    // Fruit comes after the leaves, which would otherwise cover it.
    Sprinkle(tree, {{-8, 12, -11}, {8, 17, 11}}, fruit, 3, 2);
    Sprinkle(tree, {{-4, 19, -11}, {4, 22, 11}}, fruit, 1, 2);
    return tree;
}

Model Birch() {
    // The hash of a cell decides its colour, so about one cell in five is dark, and the same ones
    // each time.
    Model tree = Trunk(20, 1, Brush([](IVec3 cell, Paint) { return Hash(cell) < 0.2f ? kCharcoal : kSnow; }));
    tree.Box({0, 11, 0}, {5, 12, 1}, kSnow);
    AddFoliage(tree, {0, 16, 0}, {12, 13, 12}, kLime.dark());
    AddFoliage(tree, {0, 26, 0}, {8, 8, 8}, kLime.dark());
    AddFoliage(tree, {5, 12, 1}, {6, 7, 6}, kLime.dark());
    return tree;
}

Model Pine(Paint tips) {
    constexpr int kTiers = 5, kTierHeight = 6;
    Model tree = Trunk(12, 1, kDarkWood);
    for (int tier = 0; tier < kTiers; ++tier) {
        for (int step = 0; step < 3; ++step) {
            // Each tier starts wide and narrows over 3 steps. The lowest reaches 10, 8 and 6
            // cells, the fourth 5, 4 and 3, the top one 3, 2 and 1. Upper tiers shrink by 1 a step
            // and gain 1 from tier / 3, or they would run down to nothing. The limit of 1 matters
            // only if tiers are added.
            const int reach = std::max(1, 10 - 2 * tier - step * (tier < 3 ? 2 : 1) + tier / 3);
            // Three steps of 2 layers fill the 6 of a tier exactly, so no gap shows between tiers.
            const int y = 6 + tier * kTierHeight + 2 * step;
            const Region layer{{-reach, y, -reach}, {reach, y + 2, reach}};
            // Cuts the corners off in proportion to the reach: 3 cells at 10, none at 2 or less.
            tree.Box(layer, step == 0 ? tips : kPine).Posts(layer, kAir, reach / 3);
        }
    }
    return tree;
}

Model Palm() {
    Model tree;
    for (int ring = 0; ring < 8; ++ring) {
        // Whole-number division bends the trunk only near the top: the eight rings lean -4, -4,
        // -4, -4, -3, -2, -1 and 0. The last ends at x 0 and y 24, where the fronds are stamped,
        // so changing the number of rings means changing this too.
        const int lean = ring * ring / 12 - 4;
        tree.Box({lean - 1, 3 * ring, -1}, {lean + 2, 3 * ring + 3, 2}, ring % 2 ? kWood : kWood.light());
    }
    Model frond;
    int z = 0;
    for (const int lift : {0, 1, 2, 2, 1, 0, -2}) {
        // Pieces are 3 long but advance by 2, so they overlap and the frond has no holes where it
        // rises or falls. The four from z 4 to 10 are the wide ones.
        const int reach = z > 2 && z < 11 ? 2 : 1;
        frond.Box({-reach, lift - 1, z}, {reach, lift + 1, z + 3}, kLeaf)
            .Box({0, lift, z}, {1, lift + 2, z + 2}, kLime.dark());
        z += 2;
    }
    for (const Side side : kFourSides) {
        tree.Stamp(frond, {0, 24, 0}, side).Box(Facing(side, {1, 21, 1}), Facing(side, {3, 24, 3}), kDarkWood);
        tree.Line(Facing(side, {0, 24, 0}), Facing(side, {4, 29, 4}), kLeaf.light());
        tree.Box(Facing(side, {3, 28, 3}), Facing(side, {7, 29, 7}), kLeaf.light());
    }
    return tree;
}

Model Cactus() {
    Model cactus;
    // The rounding would also narrow the foot, so the shape starts 2 cells too low and that part
    // is cut away.
    cactus.RoundBox({-2, -2, -2}, {2, 18, 2}, 2, kGreen.dark()).Box({-2, -2, -2}, {2, 0, 2}, kAir);
    cactus.Box({0, 6, -1}, {6, 8, 1}, kGreen.dark()).Box({4, 6, -1}, {6, 13, 1}, kGreen.dark());
    cactus.Box({-6, 9, -1}, {0, 11, 1}, kGreen.dark()).Box({-6, 9, -1}, {-4, 15, 1}, kGreen.dark());
    // The flower follows the coat, which would otherwise turn it green.
    return cactus.CoatSide(Side::Top, kGreen.light()).Box({-1, 18, -1}, {1, 19, 1}, kMagenta);
}

Model Bush(Paint blossom) {
    Model bush;
    // All crowns start one cell below the ground, and the last line removes that layer, leaving a
    // flat base.
    AddFoliage(bush, {0, -1, 0}, {8, 8, 8}, kLeaf);
    AddFoliage(bush, {4, -1, 1}, {6, 6, 6}, kLeaf);
    AddFoliage(bush, {-3, -1, -2}, {6, 5, 6}, kLeaf);
    // kAir is not solid and stands for a bush without blossom.
    if (blossom.solid()) Sprinkle(bush, {{-4, 1, -8}, {4, 6, 8}}, blossom, 4, 1);
    return bush.Box({-8, -1, -8}, {8, 0, 8}, kAir);
}

Model Hedge() {
    Model hedge;
    return hedge.Box({-8, 0, -2}, {8, 5, 2}, Patches(kLeaf.dark(), kLeaf, 2.5f))
        .Box({-8, 5, -1}, {8, 6, 1}, kLeaf.light());
}

/// At a quarter of a unit a cell.
Model Flowers() {
    Model bed;
    bed.Cylinder({}, {0, 1, 0}, 7, kLeaf.dark());
    const std::pair<IVec3, Paint> blooms[] = {
        {{-4, 4, 2}, kRed}, {{1, 6, 0}, kSnow}, {{4, 3, 3}, kViolet}, {{-2, 5, -4}, kPink}, {{3, 4, -4}, kOrange}};
    for (const auto& [top, petals] : blooms) {
        bed.Line({top.x, 0, top.z}, top, kGreen).Dot({top.x + 1, 2, top.z}, kGreen);
        bed.Stamp(Art({".p.", "pyp", ".p."}, {{'p', petals}, {'y', kYellow}}), top + IVec3(1, 1, 2), Side::Top);
    }
    return bed;
}

Model Toadstool() {
    Model cap;
    // Keeps only the upper part of a rounded block, which gives a dome with a flat underside at y
    // 6. The cut clears everything below, so the gills and the stem have to come later.
    cap.RoundBox({-6, 3, -6}, {6, 11, 6}, 4, kRed).Box({-6, 0, -6}, {6, 6, 6}, kAir);
    Sprinkle(cap, {{-5, 7, -6}, {5, 9, 6}}, kSnow, 2, 2);
    cap.Box({-1, 10, -1}, {1, 11, 1}, kSnow).Cylinder({0, 5, 0}, {0, 6, 0}, 5, kCream.dark());
    return cap.Cylinder({}, {0, 6, 0}, 2.2f, kCream);
}

Model Log() {
    Model log;
    log.Cylinder({-8, 3, 0}, {8, 3, 0}, 3.2f, kBrown).Cylinder({-8, 3, 0}, {8, 3, 0}, 2.2f, kPaleWood);
    log.Box({-8, 2, -1}, {8, 4, 1}, kWood).Box({2, 5, 0}, {4, 8, 2}, kBrown).Box({2, 7, 0}, {4, 8, 2}, kPaleWood);
    // Replaces bark only, so the pale wood within the box keeps its colour.
    return log.Box({-5, 4, -3}, {0, 6, 1}, Replacing(kBrown, kGrass));
}

/// Slabs that lean as they narrow, with moss on top, about `size` across.
Model Rock(int size) {
    const int half = size / 2;
    const int slabHeight = 1 + size / 8;
    // Seeded with the size, so each size always gives the same rock.
    Random random(size);
    Model rock;
    Region slab{{-half, 0, 1 - half}, {half, slabHeight + 1, half - 1}};
    // Ends because each slab loses at least one cell at min.x, whatever the random numbers are.
    for (int layer = 0; std::min(slab.size().x, slab.size().z) > size / 4; ++layer) {
        const int corner = std::min(slab.size().x, slab.size().z) / 5;
        rock.Box(slab, layer == 0 ? kStone.dark() : kStone).Posts(slab, kAir, corner);
        const auto inset = [&] { return random.Int(0, slabHeight + 1); };
        // The values in braces are worked out from left to right, which fixes which random number
        // goes where. For size 20 the first slab spans x -10 to 10 and z -9 to 9; insets of 2, 1,
        // 2 and 3 make the next one -7 to 9 and -8 to 6. Halving the inset at max.x makes the rock
        // lean that way.
        slab = {{slab.min.x + inset() + 1, slab.max.y, slab.min.z + inset()},
                {slab.max.x - inset() / 2, slab.max.y + slabHeight, slab.max.z - inset()}};
    }
    // A smaller boulder at one corner starts below the ground, and the box of air cuts it off
    // level.
    rock.RoundBox({1, -1, 1}, {half + 2, size / 3 + 1, half + 1}, 2, Behind(kGrey))
        .Box({0, -1, 0}, {size, 0, size}, kAir);
    const Brush moss([](IVec3 cell, Paint stone) { return Noise(Vec3(cell) / 5.0f) < 0.42f ? kGrass.dark() : stone; });
    // The moss comes last so that it reaches the top of every slab. Where the noise is too high,
    // the stone keeps its own colour.
    return rock.CoatSide(Side::Top, moss);
}

void BuryFinds(Model& ground) {
    Random random;
    // Repeating a paint makes it more common: four of the ten finds are gold.
    for (const Paint ore : {kGold, kCyan, kGold, kMagenta, kGold, kCharcoal, kCharcoal, kLime, kGold, kCyan}) {
        // With 3 cells added, a find ends at x or z 29 at most, inside the tile's 32, so none
        // breaks the matching edges.
        const IVec3 corner{random.Int(-28, 26), random.Int(1, 6), random.Int(-28, 26)};
        ground.Box(corner, corner + IVec3(3, 2, 3), ore);
    }
    const Model fossil = Art({"bbb..b.b.b....b", "b.bbbbbbbbbbbb.", "bbb..b.b.b....b"}, {{'b', kCream}});
    ground.Stamp(fossil, {-10, 10, 12}, Side::Top).Stamp(fossil, {14, 7, -9}, Side::Right);
}

/// A tile of turf over earth and rock, at one unit a cell. Its edges match on every side.
Model Ground() {
    const Region tile{{-32, 0, -32}, {32, 16, 32}};
    Model ground;
    // The layers touch without gaps from y 0 to 16. BuryFinds has to follow them, or they would
    // cover what it puts in.
    ground.Box(tile.Layers(0, 3), kStone.darker()).Box(tile.Layers(3, 7), kStone).Box(tile.Layers(7, 9), kSand.dark());
    ground.Box(tile.Layers(9, 12), kSoil.dark()).Box(tile.Layers(12, 15), kSoil);
    ground.Box(tile.Layers(15, 16), Checker(kGrass, kGrass.light(), 8));
    BuryFinds(ground);
    return ground;
}

const Recipe kTrees([](Output& out) {
    // Both oaks have the same shape, since the colour of the leaves plays no part in placing the
    // tufts.
    SaveBreakable(out, "nature/oak.vox", Oak(kLeaf));
    SaveBreakable(out, "nature/oak_autumn.vox", Oak(kOrange));
    SaveBreakable(out, "nature/cherry_tree.vox", FruitTree(kPink, kSnow));
    SaveBreakable(out, "nature/apple_tree.vox", FruitTree(kGrass, kRed));
    SaveBreakable(out, "nature/birch.vox", Birch());
    SaveBreakable(out, "nature/pine.vox", Pine(kPine.light()));
    SaveBreakable(out, "nature/pine_snowy.vox", Pine(kSnow));
    SaveBreakable(out, "nature/palm.vox", Palm());
    SaveBreakable(out, "nature/cactus.vox", Cactus());
});

const Recipe kUndergrowth([](Output& out) {
    SaveBreakable(out, "nature/bush.vox", Bush(kAir));
    SaveBreakable(out, "nature/bush_flowering.vox", Bush(kPink));
    SaveBreakable(out, "nature/hedge.vox", Hedge());
    SaveBreakable(out, "nature/flowers.vox", Flowers());
    SaveBreakable(out, "nature/toadstool.vox", Toadstool());
    SaveBreakable(out, "nature/log.vox", Log());
});

const Recipe kRocks([](Output& out) {
    Figure all;
    for (const auto& [name, size] : {std::pair("small", 6), {"medium", 12}, {"large", 20}}) {
        // The assignment stores the rock as a part of `all` and hands the same model on to be
        // saved by itself, so the single files match the parts of the joint one.
        SaveBreakable(out, std::string("nature/rock_") + name + ".vox", all.Add(name, {}) = Rock(size));
    }
    Save(out, "nature/rocks.vox", all);
});

const Recipe kGround([](Output& out) { SaveBreakable(out, "destroy-ground.vox", Ground()); });

}  // namespace
}  // namespace rubble::forge
