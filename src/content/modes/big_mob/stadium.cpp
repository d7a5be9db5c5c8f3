// The arena itself: a ring of stands among volcanoes, with lanes that lead in to the monster like spokes.
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/kit/surroundings.h"
#include "content/modes/big_mob/big_mob.h"
#include "engine/physics/collision_shape.h"
#include "modes/big_mob/cars.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

// Paints the ground plan, then stands things on it, all measured from the monster's place at the
// origin. Floor turns the lanes and pools into paint, and LayOutArena hands the finished terrain
// to the ground, the surroundings and the scenery. The tables kLanes and kLavaPools drive both the
// paint and the solid parts, so an edit to an entry moves the two together. A Rect or Vec2 here is
// a plan view, whose y is the world's z.
constexpr Plot kClay{Color::Hex(0xd9a874), Color::Hex(0x94633c)};
constexpr Plot kCinders{Color::Hex(0x33293a), Color::Hex(0x33293a), Cover::Paved};
constexpr Plot kLava{Color::Hex(0xff3414), Color::Hex(0xff3414), Cover::Water, -0.25f};
constexpr Color kHazard = Color::Hex(0xffc928);
constexpr float kLaneWidth = 24;

/// A way in from the ring road.
struct Lane {
    /// The way that it is driven.
    float heading;
    /// The slope at the lip of its ramp, in degrees; 0 for a lane that leads to the feet.
    float slope = 0;
    // Only a ramp uses it, so a lane without a slope may leave it out.
    Color paint;
};

constexpr Color kLowJump = Color::Hex(0x35a7ff), kHighJump = Color::Hex(0xff5252);
// A heading points towards the middle, so a lane begins on the opposite side: {0} starts behind
// the origin and is driven forward. The lanes at 50 and 115 have twins with the sign turned.
constexpr Lane kLanes[] = {
    {0}, {50, 14, kLowJump}, {-50, 14, kLowJump}, {115, 34, kHighJump}, {-115, 34, kHighJump}, {180, 14, kLowJump}};

const Rect kLavaPools[] = {
    {{-104, -2}, {-68, 16}}, {{68, -2}, {104, 16}}, {{-60, 66}, {-30, 92}}, {{30, 66}, {60, 92}}};

/// The point of a lane that lies `distance` before the monster.
Vec3 Along(float heading, float distance) { return Euler(0, heading, 0) * kForward * -distance; }

Biome Volcanoes() {
    return {.belts = {{Color::Hex(0x7a6478), Color::Hex(0x54425e)},
                      {Color::Hex(0x66526e), Color::Hex(0x483a56)},
                      {Color::Hex(0x564662), Color::Hex(0x3e3250)},
                      {Color::Hex(0x4a3c58), Color::Hex(0x3e3250)},
                      {Color::Hex(0xff8a2a), Color::Hex(0xd8502a)}},
            .terrace = 8};
}

Terrain Floor(const Rect& extent) {
    constexpr float kStageRadius = 44;
    Terrain floor(extent, kClay, 2);
    // Later paint covers earlier paint, so the order matters throughout. These two ovals leave a
    // ring of asphalt, whose inner edge lies half a lane inside kArenaRingRoad.
    floor.Oval({}, Vec2(kArenaRadius), grounds::kAsphalt).Oval({}, Vec2(kArenaRingRoad - kLaneWidth / 2), kClay);
    floor.Mottle(kClay, kClay.Colored(kClay.top.Shaded(0.94f)));
    for (const Lane& lane : kLanes) {
        const Vec3 entry = Along(lane.heading, kArenaRingRoad);
        // The trails run on to the middle, where the stage covers their crossing. They are 28
        // wide, 2 more than a ramp on each side.
        floor.Trail({{entry.x, entry.z}, {}}, kLaneWidth + 4, grounds::kAsphalt);
    }
    // The larger oval under the smaller leaves a hazard rim 3 wide. The pits and the pools get
    // their borders in the same way.
    floor.Oval({}, Vec2(kStageRadius + 3), grounds::kPaving.Colored(kHazard));
    floor.Oval({}, Vec2(kStageRadius), grounds::kPaving);
    floor.Fill(kArenaPits.Grown(2), grounds::kPaving.Colored(kHazard)).Tile(kArenaPits, grounds::kPaving);
    for (const Rect& pool : kLavaPools) floor.Fill(pool.Grown(4), kCinders).Fill(pool, kLava);
    // This comes last, because no lava lies on the floor until the pools are filled.
    return floor.Mottle(kLava, kLava.Colored(Color::Hex(0xff8c1e)));
}

void AddLavaPool(Object& parent, const Rect& pool) {
    // It reaches the underside of a car.
    constexpr float kHeight = 3;
    Object& lava = parent.AddChild("Lava", {pool.center().x, 0, pool.center().y}).SetLayer(kIgnoreRaysLayer);
    // A trigger notices what enters without stopping it, so a car can drive into the pool.
    lava.Add<BoxCollider>(Vec3(pool.size().x, kHeight, pool.size().y)).SetTrigger(true);
    lava.Add<big_mob::FloorKillerBigMobSceneScript>().damage_from_blade = 0.4f;
    // The flames stand on a slant, from {-9, -3} to {9, 3}. The pools measure at least 30 by 18,
    // so these spots lie inside each of them.
    for (const float x : {-9, 0, 9}) AddFire(lava.AddChild("Flames", {x, 0, x / 3}), {.scale = 1.5f});
}

/// It curves up in planks, so that a fast car does not strike it. Its lip is above the origin of `ramp`.
void AddRamp(Object& ramp, const Lane& lane) {
    constexpr int kPlanks = 8;
    constexpr float kPlankLength = 4;
    const Vec3 aside = kRight * kLaneWidth / 2.0f;
    MeshData mesh;
    // The foot is 32 behind the origin. Each plank moves `low` forward by 4, so the eighth ends
    // right over the origin.
    Vec3 low = -kForward * (kPlanks * kPlankLength);
    for (int plank = 1; plank <= kPlanks; ++plank) {
        // The slope grows by an eighth of lane.slope with each plank. For 14 degrees the first
        // plank rises at 1.75 and the last at 14, which puts the lip about 4.4 up; for 34 degrees
        // it is about 11.5 up.
        const Vec3 high = low + Vec3(0, std::tan(lane.slope * kDegToRad * plank / kPlanks), 1) * kPlankLength;
        const Vec3 lowFoot = Flat(low), highFoot = Flat(high);
        const Color32 top = (plank == kPlanks ? kHazard : plank % 2 ? lane.paint : kWhite).ToBytes();
        const Color32 side = lane.paint.Shaded(plank % 2 ? 0.6f : 0.7f).ToBytes();
        mesh.AddQuad({low - aside, high - aside, high + aside, low + aside}, Normalized(Cross(high - low, aside)), top);
        mesh.AddQuad({lowFoot + aside, low + aside, high + aside, highFoot + aside}, kRight, side);
        mesh.AddQuad({highFoot - aside, high - aside, low - aside, lowFoot - aside}, -kRight, side);
        mesh.AddQuad({highFoot + aside, high + aside, high - aside, highFoot - aside}, kForward, side);

        // Each plank gets its own shape, since a single convex one around them all would bridge
        // the hollow of the curve. The feet go 1 below the floor, which gives body to the first
        // plank, whose low edge has no height.
        std::vector<Vec3> corners;
        for (const Vec3& edge : {low, high, lowFoot - kUp, highFoot - kUp}) {
            corners.insert(corners.end(), {edge - aside, edge + aside});
        }
        ramp.Add<MeshCollider>(CollisionShape::FromPoints(corners), true);
        low = high;
    }
    ramp.SetLayer(layers::kGround).Add<MeshRenderer>(Mesh::Make(std::move(mesh)));
}

void AddBooster(Object& booster) {
    constexpr float kSize = 18;
    constexpr float kPadCells = 24;
    booster.SetLocalScale(kSize).Add<big_mob::RoadBoosterScript>().speed = 55;
    Object& pad = booster.AddChild("Pad").SetLocalScale({1, 0.1f, 1});
    // kPadCells is a float, so 1 / kPadCells is a 24th and not 0. A model 24 cells wide comes to
    // one unit, which the booster's scale turns into 18.
    AddModel(pad, "arena/booster.vox", {.voxelSize = 1 / kPadCells, .material = {.unlit = true}}).shadowCasting =
        ShadowCasting::Off;
}

void AddLane(Object& parent, const Lane& lane) {
    // A ramp reaches from 58 out to 90, so a pad 18 long around 102 ends 3 short of its foot.
    // Without a ramp the booster can lie further in.
    constexpr float kLipDistance = 58, kBoosterDistance = 102, kLateBoosterDistance = 72;
    // Turned by the heading, the child's own forward points at the monster. AddRamp builds along
    // that axis.
    const auto add = [&](std::string name, float distance) -> Object& {
        return parent.AddChild(std::move(name), Along(lane.heading, distance))
            .SetLocalEulerAngles({0, lane.heading, 0});
    };
    if (lane.slope > 0) AddRamp(add("Ramp", kLipDistance), lane);
    AddBooster(add("Booster", lane.slope > 0 ? kBoosterDistance : kLateBoosterDistance));
}

void AddStands(Object& parent) {
    constexpr int kSectors = 24;
    constexpr int kSectorsPerLight = 3;
    constexpr float kDepth = 26;
    // Each step is 15 degrees. The number of sectors is even, so red and blue still alternate
    // where the ring closes.
    for (int sector = 0; sector < kSectors; ++sector) {
        const float heading = 360.0f * sector / kSectors;
        Object& stand = parent.AddChild("Stand", Along(heading, kArenaRadius)).SetLocalEulerAngles({0, heading, 0});
        const char* model = sector % 2 ? "arena/stand_blue.vox" : "arena/stand_red.vox";
        AddModel(stand, model, {.voxelSize = 1, .solid = Solid::Box}).shadowCasting = ShadowCasting::Off;
        // Sectors 1, 4, 7 and so on up to 22 go on to get a light: eight in all, 45 degrees apart.
        if (sector % kSectorsPerLight != 1) continue;
        AddModel(stand.AddChild("Floodlight", -kForward * kDepth), "arena/floodlight.vox", {.voxelSize = 1});
    }
}

/// Cover from the beams. They go through what breaks within a second, so only the far pair does.
void AddRocks(Scenery& scenery) {
    constexpr Piece kShelter{"desert/butte_low", Make::Fixed, 0.5f};
    constexpr Piece kBrittle{"desert/butte_low", Make::Dynamic, 0.5f};
    for (const float side : {-1, 1}) {
        scenery.Put(kShelter, {side * 42, -96}, side * kEast);
        scenery.Put(kShelter, {side * 100, -36});
        scenery.Put(kBrittle, {side * 78, 80}, kSouth);
    }
}

}  // namespace

// `maker` reaches only the rocks. The stands, lanes and lava are built alike whichever maker is
// given.
void LayOutArena(Object& parent, Scenery::Maker maker) {
    constexpr float kOutskirts = 34;
    // Rect::Around takes a full size, not a half, so the radius and the outskirts count twice.
    const Terrain floor = Floor(Rect::Around({}, Vec2(2 * (kArenaRadius + kOutskirts))));
    AddGround(parent, floor);
    AddSurroundings(parent, floor.extent(), {.biome = Volcanoes(), .peaks = 210, .seed = 5});
    AddStands(parent);
    for (const Lane& lane : kLanes) AddLane(parent, lane);
    for (const Rect& pool : kLavaPools) AddLavaPool(parent, pool);
    Scenery scenery(parent, floor, maker);
    AddRocks(scenery);
}

}  // namespace rubble::content
