// The chassis that the player builds a car on.
#include "forge/models/coachwork.h"

namespace rubble::forge {
namespace {

/// A slab with a stud wherever a block can stand.
Model Deck() {
    constexpr int kBlockCells = 10;
    const Region slab{{}, {31, 6, 61}};
    Model deck;
    deck.Box(slab, kSlate).Walls(slab.Layers(1, 5), kOrange).Walls(slab.Layers(2, 4), kAmber);
    for (int z = 0; z < slab.max.z; z += kBlockCells) {
        for (int x = 0; x < slab.max.x; x += kBlockCells) {
            deck.Box({x - 3, 5, z - 3}, {x + 4, 6, z + 4}, Over(kSteel));
            deck.Box({x - 1, 5, z - 1}, {x + 2, 6, z + 2}, Over(kSilver));
        }
    }
    return deck;
}

/// All that is not the deck, whose top is at y = 12. What stands on it is small enough to vanish inside blocks.
Model Fittings() {
    Model half;
    for (const int axle : {-17, 17}) {
        half.Box({0, 4, axle - 1}, {15, 6, axle + 1}, kIron).Box({9, 6, axle - 1}, {11, 8, axle + 1}, kYellow);
    }
    half.Box({4, 5, -26}, {6, 7, 26}, kCharcoal).Box({5, 4, -29}, {7, 6, -20}, kSilver);
    half.Box({0, 5, 26}, {13, 8, 28}, Stripes(Axis::X, kYellow, kInk, 2)).Box({8, 8, 26}, {12, 10, 27}, kGlow);
    half.Box({8, 8, -27}, {12, 10, -26}, kRed);

    half.Box({0, 11, -4}, {4, 14, 3}, kRed).Box({0, 14, -4}, {4, 19, -2}, kRed.dark());
    half.Box({0, 11, 9}, {1, 17, 11}, kIron)
        .Tube({0, 17, 8}, {0, 17, 9}, 3, 1.2f, kInk)
        .Box({0, 16, 8}, {3, 17, 9}, kInk);
    half.Box({0, 11, -21}, {5, 16, -13}, kIron).Box({1, 16, -20}, {4, 17, -14}, Stripes(Axis::Z, kSilver, kCharcoal));
    half.Box({5, 12, -19}, {7, 19, -17}, kSilver);
    return half.Mirror();
}

const Recipe kChassis([](Output& out) {
    SaveBreakable(out, "vehicles/chassis_deck.vox", Deck());
    Save(out, "vehicles/chassis.vox", Fittings());
    SaveWreck(out, "chassis", Fittings().Box({-13, 7, -26}, {13, 12, 26}, kOrange));
});

}  // namespace
}  // namespace rubble::forge
