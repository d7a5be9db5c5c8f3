/*
 * Lays out the country around a map and the colliders that enclose it. AddSurroundings cuts the
 * land into a grid of stretches, and AddCountry fills each piece with a terrain and its trees. The
 * ground comes from SurroundingsAt, which turns the noise-based Elevation into water, sand or a
 * terrace; it depends on the point, the map and the look alone, so pieces agree with each other
 * and with things placed later. Trees draw on one random sequence, so the order of the pieces
 * matters to where they stand. AddBorders works apart from all this.
 */
#include "content/kit/surroundings.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

/// The country is built in rings around the map, each coarser than the one inside it.
struct Ring {
    // Measured from the map's edge, not from the ring before, so it must grow from ring to ring.
    float reach;
    // Stretches leaves widths of 84, 240 and 660 beyond the map, which these cells divide evenly
    // into 7, 8 and 11 columns.
    float cell;
    /// The share of its wooded columns that get a tree, and that tree's height.
    float trees;
    float treeHeight;
};
constexpr Ring kRings[] = {{84, 12, 0.4f, 15}, {324, 30, 0.45f, 24}, {984, 60, 0, 0}};

constexpr Color kBark = Color::Hex(0x7d4e2f);

/// A stretch of one axis, and the ring that it lies in; -1 is alongside the map.
struct Stretch {
    float from;
    float to;
    int ring;
};

/// Stretches alongside the map are short, so that those out of view are not drawn.
std::vector<Stretch> Stretches(float min, float max) {
    constexpr float kLongest = 220;
    std::vector<Stretch> stretches;
    const int count = CeilToInt((max - min) / kLongest);
    // Neighbours take their shared end from the same call, so no gap can open between them.
    const auto mark = [&](int index) { return Lerp(min, max, static_cast<float>(index) / count); };
    for (int index = 0; index < count; ++index) stretches.push_back({mark(index), mark(index + 1), -1});
    float inner = 0;
    for (int ring = 0; ring < std::ssize(kRings); ++ring) {
        const float outer = kRings[ring].reach;
        stretches.push_back({min - outer, min - inner, ring});
        stretches.push_back({max + inner, max + outer, ring});
        inner = outer;
    }
    return stretches;
}

/// How far a point is out to sea; inland it is negative.
float Offshore(Vec2 point, const Rect& map, const Surroundings::Sides& sea) {
    // Without any sea the result stays at minus infinity, which counts as inland everywhere. With
    // several seas the farthest reach out counts.
    float distance = -kInfinity;
    if (sea.north) distance = std::max(distance, point.y - map.max.y);
    if (sea.east) distance = std::max(distance, point.x - map.max.x);
    if (sea.south) distance = std::max(distance, map.min.y - point.y);
    if (sea.west) distance = std::max(distance, map.min.x - point.x);
    return distance;
}

// Zero on the map itself, and the straight distance to its nearest edge or corner elsewhere.
float DistanceOutside(Vec2 point, const Rect& map) { return Distance(point, glm::clamp(point, map.min, map.max)); }

/// Above the map's rim; under water it is negative.
float Elevation(Vec2 point, const Rect& map, const Surroundings& look) {
    const float away = DistanceOutside(point, map);
    // Each noise field has a seed of its own, from `seed` to `seed + 3` with the one for the
    // woods, so that hills, coast and trees do not follow the same pattern.
    const float knolls = Noise(point / 55.0f, look.seed);
    const float ranges = Noise(point / 210.0f, look.seed + 1);
    // At the map's edge this is exactly one terrace, which makes the cliff there. Knolls add to it
    // with the distance, and the far ranges join in from 50 units out.
    const float foothills = look.biome.terrace * (1 + 7 * knolls * InverseLerp(0, 70, away));
    const float hills = foothills + look.peaks * ranges * ranges * 1.4f * InverseLerp(50, 420, away);

    // Bends the coast, but not at the map, where `away` is 0 and the shore must meet the edge.
    // With noise of 0.7 at 100 units away, the coast shifts by 20.
    const float bays = (Noise(point / 130.0f, look.seed + 2) - 0.5f) * std::min(away, 220.0f);
    const float offshore = Offshore(point, map, look.sea) + bays;
    // Hills rise from nothing at the shore to their full height 110 units inland, so that land
    // meets the sea without a wall.
    if (offshore < 0) return hills * InverseLerp(0, -110, offshore);
    const float islands = InverseLerp(0.68f, 1, ranges) * InverseLerp(110, 260, offshore);
    // The sea floor drops 1 for every 6 units out, down to 12 below the surface. At 30 units out
    // and no island this gives -5 - 1 = -6. Islands grow where the ranges are high, and none of
    // them is near the coast.
    return islands * 70 - std::min(offshore / 6, 12.0f) - kSeaDepth;
}

void AddCountry(Object& parent, const Rect& extent, const Ring& ring, const Rect& map, const Surroundings& look,
                Random& random) {
    constexpr float kWoodWidth = 70;
    MeshData woods;
    Terrain terrain(extent, {}, ring.cell);
    terrain.Change(extent, [&](Vec2 at, Plot& plot) {
        plot = SurroundingsAt(at, map, look);
        // Woods keep to land above the rim and below half the height of the peaks. Asking for
        // leaves first matters, since the colours are picked from that list below.
        const bool wooded = !look.biome.leaves.empty() && plot.height > look.level &&
                            plot.height < look.level + look.peaks / 2 && Noise(at / kWoodWidth, look.seed + 3) > 0.4f;
        if (!wooded || !random.Chance(ring.trees)) return;
        // Moves the tree off the middle of its column by up to a quarter of a cell, to hide the
        // grid.
        const Vec2 spot = at + random.InsideUnitCircle() * ring.cell / 4.0f;
        const float height = ring.treeHeight * random.Float(0.8f, 1.25f);
        const bool conifer = random.Chance(0.5f);
        const Color leaves = conifer ? look.biome.leaves.front() : random.Pick(look.biome.leaves);
        AddFarTree(woods, {spot.x, plot.height, spot.y}, height, leaves, conifer);
    });
    AddTerrainLook(parent, terrain, std::move(woods));
}

}  // namespace

namespace biomes {

Biome Meadows() {
    const Color earth = Color::Hex(0xa8805a), rock = Color::Hex(0x9d9fae);
    // The belts run from the foot of the hills upwards, each with the colour of its top and of its
    // sides.
    return {.belts = {{grounds::kGrass.top, earth},
                      {Color::Hex(0x62b846), earth},
                      {Color::Hex(0x53a852), rock},
                      {Color::Hex(0x6f9f6a), rock},
                      {Color::Hex(0xb4b6c2), rock},
                      {grounds::kSnow.top, Color::Hex(0xd5dbe8)}},
            .leaves = {Color::Hex(0x38a062), Color::Hex(0x4dad45), Color::Hex(0x4dad45), Color::Hex(0x8fcf3f),
                       Color::Hex(0x5cb840), Color::Hex(0xf2a03a)}};
}

Biome Badlands() {
    // There are no leaves, so AddCountry plants nothing. The terrace of 8 sets both the height of
    // the cliffs at the map and the step to which hills are rounded.
    return {.belts = {{Color::Hex(0xecc98a), Color::Hex(0xd98650)},
                      {Color::Hex(0xe8b578), Color::Hex(0xc4633f)},
                      {Color::Hex(0xf0cf98), Color::Hex(0xe5a068)},
                      {Color::Hex(0xe0a06a), Color::Hex(0xb85a40)},
                      {Color::Hex(0xe8b578), Color::Hex(0xd98650)}},
            .terrace = 8};
}

Biome Snowfields() {
    return {.belts = {grounds::kSnow, grounds::kSnow.Colored(Color::Hex(0xe4ecf6)), grounds::kSnow},
            .leaves = {Color::Hex(0x3f8f78), Color::Hex(0xdfeaf2)}};
}

}  // namespace biomes

// Appends to the mesh, so a whole wood can share one. The numbers are shares of `height`, and a
// conifer's tip goes past it: at a height of 15 it ends at 16.5.
void AddFarTree(MeshData& mesh, Vec3 foot, float height, Color leaves, bool conifer) {
    const auto addBlock = [&](float width, float bottom, float top, Color color) {
        mesh.AddBox(
            {foot + Vec3(-width / 2, bottom, -width / 2) * height, foot + Vec3(width / 2, top, width / 2) * height},
            color.ToBytes());
    };
    addBlock(0.12f, 0, 0.3f, kBark);
    if (conifer) {
        addBlock(0.5f, 0.2f, 0.5f, leaves.Shaded(0.8f));
        addBlock(0.32f, 0.5f, 0.82f, leaves.Shaded(0.87f));
        addBlock(0.14f, 0.82f, 1.1f, leaves.Shaded(0.95f));
    } else {
        addBlock(0.62f, 0.3f, 0.72f, leaves);
        addBlock(0.4f, 0.72f, 0.88f, leaves.Shaded(1.1f));
    }
}

Plot SurroundingsAt(Vec2 point, const Rect& map, const Surroundings& look) {
    const float elevation = Elevation(point, map, look);
    if (elevation < -kSeaDepth) {
        // Depth chooses just the look; the surface lies flat at the same height in all three.
        const Plot& water = elevation > -4 ? grounds::kShallows : elevation > -10 ? grounds::kWater : grounds::kDeepSea;
        return water.At(look.level - kSeaDepth);
    }
    // Rounding makes the terraces. With a terrace of 4, an elevation of 61 becomes 60, and
    // anything below 2 becomes 0 and turns to beach.
    const float height = std::round(elevation / look.biome.terrace) * look.biome.terrace;
    if (height <= 0) return grounds::kSand.At(look.level);
    const int belts = static_cast<int>(look.biome.belts.size());
    // A height of 60 with peaks of 170 and 6 belts gives floor(2.1), the third belt. Foothills and
    // ranges together can pass the peaks, hence the limit to the last belt. The biome needs at
    // least one.
    return look.biome.belts[std::min(FloorToInt(height / look.peaks * belts), belts - 1)].At(look.level + height);
}

Object& AddSurroundings(Object& parent, const Rect& map, const Surroundings& look) {
    Object& surroundings = parent.AddChild("Surroundings");
    Random random(look.seed);
    for (const Stretch& x : Stretches(map.min.x, map.max.x)) {
        for (const Stretch& z : Stretches(map.min.y, map.max.y)) {
            // The coarser ring wins where two meet, as in the corners. When both are -1 the piece
            // is the map itself and is left out.
            const int ring = std::max(x.ring, z.ring);
            if (ring >= 0) AddCountry(surroundings, {{x.from, z.from}, {x.to, z.to}}, kRings[ring], map, look, random);
        }
    }
    return surroundings;
}

Object& AddBorders(Object& parent, const Bounds& area) {
    constexpr float kThickness = 40;
    constexpr float kHeadroom = 300;
    const Bounds inside{area.min - kUp * kThickness, area.max + kUp * kHeadroom};
    Object& borders = parent.AddChild("Borders").SetLayer(layers::kBorder);
    const auto addSlab = [&](std::string name, int axis, bool upper) -> BoxCollider& {
        // Starts from a box that is larger on all sides and cuts it down to one side. Slabs
        // therefore overlap at the corners and leave no gap. For an area from x = -100 to 100,
        // "West" spans -140 to -100.
        Bounds slab{inside.min - kThickness, inside.max + kThickness};
        if (upper) {
            slab.min[axis] = inside.max[axis];
        } else {
            slab.max[axis] = inside.min[axis];
        }
        return borders.AddChild(std::move(name), slab.center()).Add<BoxCollider>(slab.size());
    };
    addSlab("West", 0, false);
    addSlab("East", 0, true);
    addSlab("South", 2, false);
    addSlab("North", 2, true);
    addSlab("Lid", 1, true);
    // It kills the creatures that touch it, so it lies where only a lost one comes.
    addSlab("Below", 1, false).SetTrigger(true).object().SetTag(tags::kMapBorder);
    return borders;
}

}  // namespace rubble::content
