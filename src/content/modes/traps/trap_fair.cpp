// A gate, a midway with machines on either hand, and beyond the railway the big wheel.
#include "content/modes/traps/trap_fair.h"

#include <string>

#include "content/kit/models.h"
#include "content/kit/surroundings.h"
#include "content/modes/traps/machines.h"
#include "content/sandbox/sandbox.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "content/scenery/scenery.h"
#include "content/voxel/classic_models.h"
#include "engine/anim/animator.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble::content {
namespace {

using namespace grounds;
using namespace pieces;
using namespace sites;

// One box for the terrain, the sandbox and the borders, so that they agree on where the map ends.
const Bounds kArea{{-130, -20, -110}, {170, 60, 180}};
const Vec3 kStart{0, 0, -76};
const Sky kSky{.sunHeight = 42,
               .sunHeading = 200,
               .zenith = Color::Hex(0x4a8cf0),
               .horizon = Color::Hex(0xffe6d6),
               .cloudCover = 0.35f,
               .hazeStart = 190};
const Vec2 kBigWheel{22, 142};
/// In the catapult's line of fire.
const Vec2 kCastle{128, kCatapult.spot.z};

constexpr Plot kMidway = kPaving.Colored(Color::Hex(0xf7e3b8));
constexpr Plot kSteelFloor = kAsphalt.Colored(Color::Hex(0x8798ab));

/// The ground that a machine works on, inside a ring that says to keep off.
void PaintPad(Terrain& land, const MachineSite& site, float radius, Color color) {
    const Vec2 middle = site.onMap();
    // Painted from the largest oval inwards, since a later one covers the middle of the one
    // before. A radius of 8 gives the pad up to 8, a yellow ring up to 9 and midway paving up to
    // 14.
    land.Oval(middle, Vec2(radius + 6), kMidway);
    land.Oval(middle, Vec2(radius + 1), kPaving.Colored(Color::Hex(0xffd93b)));
    land.Oval(middle, Vec2(radius), kPaving.Colored(color));
}

/// A ramp leads down into it from the midway.
void DigPit(Terrain& land) {
    constexpr float kRampLength = 12;
    const Rect pit = Rect::Around(kCrusher.onMap(), {12, 20});
    // The wide surround goes down first and the pit is cut into it; the other way round, the floor
    // would be filled level again.
    land.Fill(pit.Grown(6), kMidway).Fill(pit, kSteelFloor.At(-kPitDepth));
    const Rect ramp{{pit.min.x - kRampLength, pit.center().y - 6}, {pit.min.x, pit.center().y + 6}};
    land.Change(ramp, [&](Vec2 at, Plot& plot) {
        // Slopes from 0 at the outer end to the full depth at the pit, so it meets the floor
        // without a step. Halfway along, the plot lies at -1.5.
        plot = kSteelFloor.At(-kPitDepth * InverseLerp(ramp.min.x, ramp.max.x, at.x));
    });
}

Terrain Land() {
    // Later strokes cover earlier ones, so the order counts. The midway strip runs on to z 136,
    // through the hammer's pad at z 38 and the railway at z 86, and both are painted after it.
    Terrain land(Footprint(kArea), kGrass);
    land.Mottle(kGrass, kLushGrass).Mottle(kGrass, kDryGrass, 0.3f, 1);
    land.Trail({{0, 104}, kMace.onMap()}, 10, kMidway).Trail({kCatapult.onMap(), kCastle}, 8, kDirt);
    land.Fill({{-8, kArea.min.z}, {8, 136}}, kMidway).Fill(Rect::Around(kBigWheel, {64, 24}), kMidway);
    PaintPad(land, kGuillotine, 8, Color::Hex(0xff7f66));
    PaintPad(land, kMixer, 9, Color::Hex(0xff9fbd));
    PaintPad(land, kFreezer, 10, Color::Hex(0xb8ecff));
    PaintPad(land, kZapper, 9, Color::Hex(0x5b4c9c));
    PaintPad(land, kMace, 20, Color::Hex(0xc4a9f2));
    land.Fill({{20, -38}, {58, -10}}, kMidway).Tile({{-20, -56}, {20, 76}}, kMidway);
    land.Oval(kHammer.onMap(), Vec2(6), kPaving.Colored(Color::Hex(0xe8413c)));
    land.Oval(kHammer.onMap(), Vec2(4), kPaving.Colored(kWhite));
    land.Fill(Rect::Around(kExpress.onMap(), {130, 14}), kPaving.Colored(kPaving.side));
    land.Fill(Rect::Around(kExpress.onMap(), {14, 14}), kPlanks);
    // Comes last so that no other stroke fills the pit or its ramp in again.
    DigPit(land);
    return land;
}

void AddBigWheel(Object& parent) {
    constexpr int kCabins = 8;
    const Vec3 turn{0, 0, 360};
    Object& ride = parent.AddChild("BigWheel", {kBigWheel.x, 0, kBigWheel.y}).SetLocalEulerAngles({0, kSouth, 0});
    AddFigure(ride, "fair/big_wheel.vox", {.voxelSize = 1.2f});
    AddFittedBox(*ride.Find("Legs"));
    Clip round = Clip(50).Spin("Wheel", turn);
    // A cabin turns back by as much as the wheel turns it forward, 360 degrees in 50 s, and so
    // hangs upright. The model needs parts named Cabin0 to Cabin7.
    for (int cabin = 0; cabin < kCabins; ++cabin) round.Spin("Cabin" + std::to_string(cabin), -turn);
    ride.Add<Animator>(AnimatorController().Rest(round, kAtOnce));
}

void AddSideshows(Scenery& scenery) {
    constexpr Piece kRedTent{"fair/tent_red"}, kBlueTent{"fair/tent_blue", Make::Dynamic};
    constexpr Piece kSweets{"fair/stall_sweets", Make::Classic, 0.4f},
        kPrizes{"fair/stall_prizes", Make::Dynamic, 0.4f};
    constexpr Piece kFence{"street/picket_fence"};
    scenery.Put({"fair/gate", Make::Fixed}, {0, -44}, kSouth);
    scenery.Put({"fair/notice", Make::Fixed, 0.15f}, {-14, -55}, 155);
    // Mirrored about the gate at x 0: one side runs from -22 to -46 and the other from 22 to 46,
    // which leaves 44 free in the middle.
    for (const float side : {-1.0f, 1.0f}) scenery.Row(kFence, {22 * side, -44}, {46 * side, -44}, 5);
    for (const float z : {-5.0f, 72.0f}) scenery.Put({"fair/bunting", Make::Decor}, {0, z});
    scenery.Put(kSweets, {24, -54}, 220);
    scenery.Put(kPrizes, {18, 108}, 230);
    scenery.Put({"street/picnic_table"}, {-34, -62});
    scenery.Put({"fair/tent_red", Make::Classic, 0.9f}, {-82, 22}, kEast);
    scenery.Put(kBlueTent, {-64, -24}, kEast);
    scenery.Put(kBlueTent, {72, 36}, kWest);
    scenery.Put(kRedTent, {62, 112}, 220);
    scenery.Put({"buildings/castle", Make::Classic, 0.75f}, kCastle, kWest);

    // Both groves below keep clear of this rectangle: one ends at x -76, short of its edge at -70,
    // and the other begins at 130, past its edge at 128.
    scenery.Reserve({{-70, -90}, {kCastle.x, 160}});
    scenery.Scatter({kCherryTree, kOak, kBirch}, {{-124, -100}, {-76, 170}}, 10);
    scenery.Scatter({kCherryTree, kAutumnOak, kPine}, {{130, 10}, {164, 170}}, 8);
    scenery.Row(kPine, {-70, 168}, {110, 168}, 7);
    scenery.Row(kFloweringBush, {-12, -68}, {12, -68}, 2);
}

// Shared by the playable map and its poster. The maker decides how a piece is made, so a sideshow
// added here turns up in both.
void LayOut(Object& parent, Scenery::Maker maker) {
    const Terrain land = Land();
    AddGround(parent, land);
    AddSurroundings(parent, land.extent(), {.sea = {.south = true}, .seed = 9});
    AddBigWheel(parent);
    Scenery scenery(parent, land, maker);
    AddSideshows(scenery);
}

/// Sets out things to feed the machines, in their own spaces.
class Fodder {
public:
    // Keeps references, so the sandbox and the site must outlive the chain of calls. The named
    // sites do, as they last as long as the program.
    Fodder(const Sandbox& sandbox, const MachineSite& site) : sandbox_(sandbox), site_(site) {}

    const Fodder& Prop(const std::string& model, Vec3 at) const {
        // "household/piano" gives an object named "piano". Without a slash, find returns npos,
        // which wraps to 0 when 1 is added, and the whole name stays.
        Object& prop = sandbox_.scene.Add(model.substr(model.find('/') + 1), site_.PointAt(at));
        AddStandingModel(prop.SetEulerAngles({0, site_.heading, 0}), Classic::ChunkyProp, model + ".vox");
        return *this;
    }
    const Fodder& Crate(Vec3 at) const { return Prop("street/crate", at); }
    const Fodder& Crates(Vec3 at) const {
        // Two crates 3.2 apart and a third 3 higher, over the gap between them. From {0, 0, 1.6},
        // as on the railway, they stand at z 1.6 and -1.6 with the top one at 0, centred on the
        // site.
        return Crate(at).Crate(at + Vec3(0, 0, -3.2f)).Crate(at + Vec3(0, 3, -1.6f));
    }
    /// From the catalogue. A creature stands still and waits for its turn.
    const Fodder& Copy(std::string_view name, Vec3 at) const {
        Object& copy = sandbox_.Place(name, site_.PointAt(at), site_.heading);
        if (const auto creature = copy.Get<MobBasicBehavior>()) creature->_isStop = true;
        return *this;
    }

private:
    const Sandbox& sandbox_;
    const MachineSite& site_;
};

/// Every machine has a first helping in it, and more at hand.
void AddFodder(const Sandbox& sandbox) {
    // The crusher's spot already lies half the depth down, at -1.5, so in its own space the floor
    // is another 1.5 below. Using the full depth would sink the stove and the crate into the
    // ground.
    const float pitFloor = -kPitDepth / 2;
    Fodder(sandbox, kGuillotine)
        .Prop("household/piano", {-2, 0, 0})
        .Copy("Scarecrow", {3.5f, 0, 0})
        .Crates({-10, 0, 8});
    Fodder(sandbox, kCatapult)
        .Crate({-2, 1, 6})
        .Copy("Barrel", {2, 1, 6})
        .Crates({-10, 0, 10})
        .Copy("Barrel", {-10, 0, 2});
    Fodder(sandbox, kMixer)
        .Crate({-3.5f, 0, 0})
        .Prop("household/television", {3, 0, -2})
        .Prop("household/sofa", {-12, 0, 6});
    Fodder(sandbox, kFreezer).Prop("household/fridge", {}).Copy("Scarecrow", {5, 0, 1}).Crates({-12, 0, 9});
    Fodder(sandbox, kZapper).Prop("household/bathtub", {-3, 0, 1}).Copy("Barrel", {5, 0, -3}).Crates({-11, 0, 9});
    Fodder(sandbox, kCrusher).Prop("household/stove", {-2, pitFloor, -2}).Crate({2, pitFloor, 1});
    Fodder(sandbox, kExpress).Crates({0, 0, 1.6f}).Copy("Scarecrow", {-12, 0, 0}).Copy("Barrel", {-13, 0, 10});
    Fodder(sandbox, kMace).Crates({-15, 0, 2}).Copy("Scarecrow", {0, 0, 15}).Prop("street/statue", {0, 0, -15});
    Fodder(sandbox, kHammer).Copy("TrafficCone", {-3, 0, 10}).Copy("Barrel", {-7, 0, 7}).Copy("Dumpster", {-10, 0, 0});
    // Two off the crusher's middle in z and so in line with the ramp, which reaches 6 to either
    // side of it.
    AddMapVehicle(sandbox, "Taxi", {10, 0, kCrusher.spot.z - 2}, kEast);
    AddMapVehicle(sandbox, "Stomper", {40, 0, -64}, 300);
}

void BuildMap(Scene& scene) {
    // The signs at the gate teach this map.
    const Sandbox sandbox = AddSandbox(scene, {.start = kStart,
                                               .sky = kSky,
                                               .area = kArea,
                                               .pickups = false,
                                               .chunkyProps = true,
                                               .firstLesson = FirstLesson::None});
    LayOut(sandbox.scenery, AddPiece);
    AddBorders(sandbox.scenery, kArea);
    AddMachines(sandbox);
    AddFodder(sandbox);
}

// There is no sandbox here, so the poster gets the layout and the bare machine models, without
// their scripts, buttons or fodder.
void BuildPoster(Object& set) {
    LayOut(set, AddLikeness);
    AddMachineLikenesses(set);
}

}  // namespace

MapEntry TrapFairMap() {
    return {.name = "Trap Fair",
            .blurb = "Nine big machines that chop, crush, zap and fling. Feed them.",
            .build = BuildMap,
            .poster = {BuildPoster, {12, 17, -36}, {-12, 15, 34}, kSky},
            .takesSaves = true};
}

}  // namespace rubble::content
