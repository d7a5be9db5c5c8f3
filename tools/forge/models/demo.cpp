// The voxel showcase's paving, at one unit a cell, and the things thrown there, at a quarter.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// The discs share the one layer below y = 0, so each smaller one replaces the middle of the last.
// What stays visible is a rim of stone, sand from 22 to 30, a thin terracotta ring and concrete
// inside.
Model Plaza() {
    const auto disc = [](Model& model, float radius, Paint paint) { model.Cylinder({0, -1, 0}, {}, radius, paint); };
    Model plaza;
    disc(plaza, 31, kStone);
    disc(plaza, 30, kSand);
    disc(plaza, 22, kTerracotta.light());
    disc(plaza, 21, kConcrete);
    return plaza;
}

Model Cannonball() { return Model().Ball({}, 4, kIron).Tube({0, 0, -1}, {0, 0, 1}, 4, 1, kGold); }

Model Bomb() {
    return Model().Ball({}, 3.5f, kCharcoal).Box({-1, 3, -1}, {1, 5, 1}, kGold).Line({0, 5, 0}, {0, 6, 0}, kCream);
}

Model Dynamite() {
    Model bundle;
    for (const int x : {-3, -1, 1}) bundle.Box({x, -4, 0}, {x + 2, 4, 2}, x == -1 ? kRed.light() : kRed);
    // The band is three deep and the sticks two, so it stands one cell proud in front.
    return bundle.Box({-3, -1, 0}, {3, 1, 3}, kCharcoal).Line({0, 4, 1}, {0, 6, 1}, kCream);
}

const Recipe kDemo([](Output& out) {
    Save(out, "demo/scenery/plaza.vox", Plaza());
    Save(out, "demo/items/cannonball.vox", Cannonball());
    Save(out, "demo/items/bomb.vox", Bomb());
    Save(out, "demo/items/dynamite.vox", Dynamite());
});

}  // namespace
}  // namespace rubble::forge
