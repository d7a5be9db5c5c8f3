/*
 * Builds the inside of a house in two stages: a shell of walls, one-cell floors and stairs, then
 * loose pieces of furniture set against those walls. The spacing of the floors and the height at
 * which furniture stands both come from kStorey, so Storeys and FloorOf have to agree. Furnish
 * turns a piece around, fits it on a scratch model and copies it into the building cell by cell.
 * The pieces are drawn from overlapping boxes, where a later box replaces an earlier one.
 */
#include "forge/models/interior.h"

#include "forge/kit/architecture.h"

namespace rubble::forge::interior {

Model Storeys(Region walls, const Brush& wall, const Brush& floor) {
    constexpr int kStairWidth = 6;
    const IVec3 stairFoot = OnWall(walls, Side::Back, kStorey / 2, 0) + IVec3(0, 1, 1 + kStairWidth);
    Model building;
    // A floor is laid only where a whole storey fits under the top of the walls. Each upper floor
    // is laid before the flight that climbs to it, so it cannot paint over the top steps.
    for (int y = 0; y + kStorey <= walls.max.y; y += kStorey) {
        building.Box(walls.Layers(y, y + 1), floor);
        if (y > 0)
            building.Stamp(Stairs(kStairWidth, kStorey, kWood), stairFoot + IVec3(0, y - kStorey, 0), Side::Right);
    }
    return building.Walls(walls, wall);
}

int FloorOf(int storey) { return storey * kStorey + 1; }

void Furnish(Model& building, Region walls, Side side, const Model& piece, int storey, int along) {
    Model turned;
    turned.Stamp(piece, {0, 0, -1}, Side::Back);
    // Fitting on an empty model first keeps the piece from overwriting the building; Behind then
    // lets cells that are already filled win.
    Model placed;
    Fit(placed, walls, side, turned, FloorOf(storey), {along});
    placed.ForEach([&](IVec3 cell, Paint paint) { building.Dot(cell, Behind(paint)); });
}

Model Bed(Paint blanket) {
    Model bed;
    bed.Box({-3, 0, 0}, {3, 1, 10}, kDarkWood).Box({-3, 0, 0}, {3, 5, 1}, kDarkWood);
    bed.Box({-3, 1, 1}, {3, 2, 4}, kSnow).Box({-2, 2, 1}, {2, 3, 3}, kSnow);
    return bed.Box({-3, 1, 4}, {3, 3, 10}, blanket);
}

Model Sofa(Paint cloth) {
    Model sofa;
    sofa.Box({-4, 0, 0}, {4, 3, 4}, cloth).Box({-3, 3, 0}, {3, 4, 1}, cloth);
    return sofa.Box({-3, 2, 1}, {3, 3, 4}, kAir).Box({-3, 1, 1}, {3, 2, 4}, cloth.light());
}

Model DiningTable(Paint top, Paint chairs) {
    Model table;
    table.Box({0, 0, 1}, {1, 3, 3}, kIron).Box({0, 3, 0}, {2, 4, 4}, top);
    return table.Box({3, 0, 0}, {6, 2, 4}, chairs).Box({5, 2, 0}, {6, 5, 4}, chairs).Mirror();
}

Model Desk() {
    Model desk;
    desk.Box({-4, 0, 0}, {4, 4, 3}, kPaleWood).Box({-3, 0, 0}, {3, 3, 3}, kAir);
    desk.Box({-2, 4, 0}, {2, 7, 1}, kInk).Box({-2, 5, 0}, {2, 7, 1}, kCyan);
    return desk.Box({-1, 0, 4}, {1, 2, 7}, kCharcoal).Box({-1, 2, 6}, {1, 5, 7}, kCharcoal);
}

Model Television() {
    Model set;
    return set.Box({-3, 0, 0}, {3, 2, 2}, kWood).Box({-3, 2, 0}, {3, 6, 1}, kInk).Box({-2, 3, 0}, {2, 5, 1}, kCyan);
}

Model Kitchen() {
    Model kitchen;
    kitchen.Box({-6, 0, 0}, {2, 3, 3}, kMint).Box({-6, 3, 0}, {2, 4, 3}, kSnow);
    kitchen.Box({-1, 3, 1}, {1, 4, 2}, kWater).Box({-5, 1, 1}, {-2, 4, 3}, kCharcoal);
    return kitchen.Box({2, 0, 0}, {6, 8, 3}, kSnow).Box({2, 5, 2}, {6, 6, 3}, kSilver);
}

Model Shelves(int width) {
    constexpr Paint kGoods[] = {kRed, kYellow, kTeal, kBlue, kPink};
    Model shelves;
    shelves.Box({-width / 2, 0, 0}, {width / 2, 10, 2}, kWood);
    for (int y = 1; y < 9; y += 3) {
        for (int x = 1; x < width - 1; x += 2) {
            // An even width lines the goods up: for 8 they run from -3 to 3, with a cell of wood
            // left at each side.
            shelves.Box({x - width / 2, y, 1}, {x - width / 2 + 2, y + 2, 2}, kGoods[(x + y) % std::size(kGoods)]);
        }
    }
    return shelves;
}

Model Counter(int width, Paint paint) {
    Model counter;
    counter.Box({-width / 2, 0, 4}, {width / 2, 3, 6}, paint).Box({-width / 2, 3, 4}, {width / 2, 4, 7}, kSnow);
    return counter.Box({1, 4, 4}, {3, 6, 6}, kSteel);
}

Model Fireplace() {
    Model hearth;
    hearth.Box({-3, 0, 0}, {3, 6, 3}, kStone).Box({-4, 6, 0}, {4, 7, 3}, kDarkWood).Box({-2, 7, 0}, {2, 14, 2}, kStone);
    // The opening is cleared before the fire is drawn, as the air would erase the flames.
    hearth.Box({-2, 0, 1}, {2, 4, 3}, kAir).Box({-2, 0, 0}, {2, 4, 1}, kInk);
    return hearth.Box({-2, 0, 1}, {2, 1, 2}, kOrange).Box({-1, 0, 1}, {1, 2, 2}, kYellow);
}

Model PottedPlant() {
    Model plant;
    return plant.Box({-1, 0, 1}, {1, 2, 3}, kTerracotta)
        .Box({-2, 2, 0}, {2, 5, 4}, kLeaf)
        .Box({-1, 5, 1}, {1, 7, 3}, kLeaf);
}

Model Crates() {
    Model crates;
    for (const IVec3& corner : {IVec3(-4, 0, 0), IVec3(1, 0, 0), IVec3(-2, 4, 0)}) {
        crates.Box(corner, corner + 4, kPaleWood).Edges({corner, corner + 4}, kWood);
    }
    return crates;
}

}  // namespace rubble::forge::interior
