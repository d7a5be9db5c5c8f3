// An island late in the afternoon: a wide green inside a race track, a promenade behind it and beaches all round.
#include "content/kit/briefing.h"
#include "content/kit/skies.h"
#include "content/kit/surroundings.h"
#include "content/modes/simulated_multiplayer/simulated_multiplayer.h"
#include "content/sandbox/player/player_figure.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "content/scenery/scenery.h"
#include "engine/nav/nav_surface.h"
#include "modes/simulated_multiplayer/bot_spawner.h"

namespace rubble::content {
namespace {

using namespace grounds;
using namespace pieces;

const Bounds kArea{{-160, -20, -140}, {160, 60, 160}};
const Vec3 kStart{0, 0, -50};
/// Where bots roam, and where they first appear: in sight of the player's start.
const Rect kGreen{{-85, -70}, {85, 70}};
const Rect kMeetingPlace{{-36, -28}, {36, 24}};
// Half the width and depth of the track's centre line, not of its edge: asphalt reaches 8 further
// out and the kerb 2 more, so the track ends at z = 94, just short of the promenade at 96.
const Vec2 kTrackRadii{108, 84};
constexpr float kTrackWidth = 16;
const Rect kPromenade{{-104, 96}, {104, 138}};
const Vec2 kHelipad{56, 26};
const Rect kCarPark{{-72, 8}, {-40, 44}};
/// How often paths learn of new houses.
constexpr float kNavigationPeriod = 2;

constexpr Plot kWhitePaint = kPaving.Colored(Color::Hex(0xf7f4ec));
constexpr Plot kRedPaint = kPaving.Colored(Color::Hex(0xf2594b));
constexpr Plot kYellowPaint = kPaving.Colored(Color::Hex(0xffd04a));
constexpr Plot kBluePaint = kPaving.Colored(Color::Hex(0x58b7e8));

// The map and its poster both take their sky from here, so a change shows in both.
Sky LateAfternoon() {
    Sky sky = skies::GoldenEvening();
    sky.sunHeight = 30;
    sky.sunHeading = 235;
    sky.hazeStart = 190;
    return sky;
}

/// How far a point lies outside the rounded rectangle of those radii; negative inside.
float Beyond(Vec2 point, Vec2 radii, float rounding) {
    // Folds the point into one quarter and measures from the inner rectangle that is left when the
    // rounding is taken off. For radii (108, 84) and rounding 50, the point (118, 0) gives a
    // corner of (60, -34), so the result is 60 + 0 - 50 = 10. The centre gives 0 - 34 - 50 = -84.
    const Vec2 corner = glm::abs(point) - radii + rounding;
    return Length(glm::max(corner, 0.0f)) + std::min(std::max(corner.x, corner.y), 0.0f) - rounding;
}

// Rounding down, not towards zero, keeps the pattern even across the axes; otherwise the squares
// on both sides of 0 would merge into one of double width. With squares of 6, (1, 1) sums to 0 and
// is dark, while (-1, 1) sums to -1, which is odd, and is light.
bool IsLightSquare(Vec2 point, float square) {
    return (FloorToInt(point.x / square) + FloorToInt(point.y / square)) & 1;
}

/// The beach runs out to the map's walls, and only a fringe of shallows laps at them: nobody wades out to sea and
/// meets a wall in the water.
void PaintShore(Terrain& land) {
    constexpr float kCornerRounding = 8;
    constexpr float kWavyness = 4;
    constexpr float kShallowsWidth = 2;
    constexpr float kBeachWidth = 22;
    const Rect extent = land.extent();
    land.Change(extent, [&](Vec2 at, Plot& plot) {
        // Points are snapped to a grid of 2 units before measuring, so the shoreline runs in
        // blocky steps rather than a fine curve.
        const Vec2 coarse = glm::floor(at / 2.0f) * 2.0f;
        // The distance in from the map's edge, shifted by noise so that the beach varies in width.
        // Below 2 it is shallows, below 22 sand, and from there on the plot keeps what it had.
        const float inland = -Beyond(coarse - extent.center(), extent.size() / 2.0f, kCornerRounding) -
                             kWavyness * Noise(coarse / 24.0f);
        if (inland < kBeachWidth) plot = inland < kShallowsWidth ? kShallows : kSand;
    });
}

void PaintTrack(Terrain& land) {
    land.Change(land.extent(), [](Vec2 at, Plot& plot) {
        // The distance from the centre line to either side. Up to 8 is asphalt, from 8 to 10 is
        // the chequered kerb, and anything further is left alone, so the green inside the ring
        // survives.
        const float offLine = std::abs(Beyond(at, kTrackRadii, 50));
        if (offLine > kTrackWidth / 2 + 2) return;
        if (offLine > kTrackWidth / 2) {
            plot = IsLightSquare(at, 6) ? kWhitePaint : kRedPaint;
        } else {
            // Only the southern straight has y below 0 and x within 4 of the middle while still on
            // the track, so the start line is painted once and not on the far side too.
            const bool isStartLine = at.y < 0 && std::abs(at.x) < 4;
            plot = isStartLine && IsLightSquare(at, 2) ? kWhitePaint : kAsphalt;
        }
    });
}

void PaintGreen(Terrain& land) {
    // The two paths cross at the centre and stop at 74 and 98, which is where the inner kerb
    // begins: 84 - 10 and 108 - 10. If the track's radii or width change, these ends must follow.
    land.Tile({{-6, -74}, {6, 74}}, kPaving).Tile({{-98, -6}, {98, 6}}, kPaving);
    const std::pair<float, Plot> rings[] = {
        {26, kPaving}, {22, kBluePaint}, {19, kWhitePaint}, {12, kYellowPaint}, {5, kRedPaint}};
    // The largest disc goes first and each smaller one covers its middle. White at 19 over blue at
    // 22, for example, leaves a blue band 3 wide. In the opposite order only the paving would
    // show.
    for (const auto& [radius, paint] : rings) land.Oval({}, Vec2(radius), paint);

    land.Oval(kHelipad, Vec2(15), kYellowPaint).Oval(kHelipad, Vec2(13), kAsphalt);
    // Two uprights and a crossbar form an H, given relative to the centre of the helipad.
    for (const Rect& stroke : {Rect{{-5, -6}, {-3, 6}}, Rect{{3, -6}, {5, 6}}, Rect{{-3, -1}, {3, 1}}}) {
        land.Fill({kHelipad + stroke.min, kHelipad + stroke.max}, kWhitePaint);
    }
    land.Fill(kCarPark, kAsphalt);
    // Lines fall at z = 8, 20, 32 and 44, marking three bays. BuildMap parks the Stomper at 14 and
    // the Tank at 38, in the first and the third, so the numbers there depend on this spacing.
    for (float z = kCarPark.min.y; z <= kCarPark.max.y; z += 12) {
        land.Fill({{kCarPark.min.x, z}, {kCarPark.min.x + 18, z + 1}}, kWhitePaint);
    }
}

// Later paint covers earlier paint, so the order counts. Before the noise, the sand ends at z =
// 160 - 22 = 138, right at the edge of the promenade; the planks come after it to cover any sand
// that strays over.
Terrain Land() {
    Terrain land(Footprint(kArea), kGrass);
    land.Mottle(kGrass, kLushGrass).Mottle(kGrass, kDryGrass, 0.3f, 1);
    PaintShore(land);
    land.Tile(kPromenade, kPlanks);
    PaintTrack(land);
    PaintGreen(land);
    return land;
}

void AddPromenade(Scenery& scenery) {
    constexpr Piece kFronts[] = {{"buildings/townhouse_mint"},
                                 {"buildings/shop_cafe"},
                                 {"buildings/diner", Make::Dynamic},
                                 {"buildings/shop_toys"},
                                 {"buildings/townhouse_lilac", Make::Dynamic}};
    float x = -80;
    // `std::exchange` hands over the old x and moves on by 40, so the fronts stand at -80, -40, 0,
    // 40 and 80.
    for (const Piece& front : kFronts) scenery.Put(front, {std::exchange(x, x + 40), 122}, kSouth);
    scenery.Row(kLamp, {-100, 99}, {100, 99}, 6, kSouth);
    scenery.Row(kPalm, {-60, 108}, {60, 108}, 4);
}

void AddGreenAndBeaches(Scenery& scenery) {
    scenery.Put({"buildings/lighthouse", Make::Toppling}, {128, 112}, kSouth);
    scenery.Put({"desert/tent_red"}, {-136, 20}, kEast);
    scenery.Put({"desert/tent"}, {136, -24}, kWest);
    scenery.Put({"street/picnic_table", Make::Dynamic}, {-132, -8});
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Put(kPalm, {side * 34, -20}, side * 70);
        scenery.Put(kPalm, {side * 24, 46}, side * 130);
        scenery.Put(kFloweringBush, {side * 42, -14});
        scenery.Stack(kCrate, {side * 58, -34}, 3);
    }
    scenery.Scatter({kFlowers}, kGreen, 16);
    // This rectangle of 216 by 168 contains the whole green, so it is reserved only after the
    // flowers have been scattered there, and before the palms, bushes and rocks that belong
    // outside the track.
    scenery.Reserve(Rect::Around({}, 2.0f * kTrackRadii));
    scenery.Scatter({kPalm, kPalm, kPalm, kBush, kRock}, Footprint(kArea).Grown(-14), 36);
}

// Shared by the map and the poster, which differ in `maker`: BuildMap passes AddPiece and
// BuildPoster passes AddLikeness. The land must be finished first, as the ground, the surroundings
// and the scenery are all made from it.
void LayOut(Object& parent, Scenery::Maker maker) {
    const Terrain land = Land();
    AddGround(parent, land);
    AddSurroundings(parent, land.extent(), {.sea = {true, true, true, true}, .seed = 8});
    Scenery scenery(parent, land, maker);
    AddPromenade(scenery);
    AddGreenAndBeaches(scenery);
}

void BuildMap(Scene& scene) {
    // The others play on while the player is down, and would not wait for the end of a lesson.
    const Sandbox sandbox = AddSandbox(scene, {.start = kStart,
                                               .sky = LateAfternoon(),
                                               .area = kArea,
                                               .firstLesson = FirstLesson::None,
                                               .deathStopsTime = false});
    sandbox.Manager<NavSurface>().refreshPeriod = kNavigationPeriod;
    LayOut(sandbox.scenery, AddPiece);
    AddBorders(sandbox.scenery, kArea);
    AddMapVehicle(sandbox, "Coupe", {15, 0, -32}, -20);
    AddMapVehicle(sandbox, "Stomper", {-62, 0, 14}, kEast);
    AddMapVehicle(sandbox, "Tank", {-62, 0, 38}, kEast);
    AddMapVehicle(sandbox, "Helicopter", {kHelipad.x, 0, kHelipad.y}, 230);

    // The bots get the whole green to roam, but the ranges set next confine where they first
    // appear to the smaller meeting place. The y of a `Rect` is the z of the world.
    auto& lobby = AddBots(sandbox, kGreen);
    lobby.xRange = {kMeetingPlace.min.x, kMeetingPlace.max.x};
    lobby.zRange = {kMeetingPlace.min.y, kMeetingPlace.max.y};
    AddBriefing(sandbox.hud.common, At(Anchor::Top, {0, -96}, {400, 104}), "Four bots are joining you",
                "They build, drive and pick fights. Join in, or knock it all down!");
}

/// Four players pose before the promenade.
void BuildPoster(Object& set) {
    LayOut(set, AddLikeness);
    const std::pair<Outfit, Vec3> guests[] = {{Outfit::Diver, {-5.4f, 0, 58}},
                                              {Outfit::Baker, {-1.9f, 0, 56}},
                                              {Outfit::Racer, {1.8f, 0, 56.5f}},
                                              {Outfit::Ranger, {5.4f, 0, 58}}};
    for (const auto& [outfit, spot] : guests) {
        Object& guest = AddPlayerModel(set.AddChild("Guest", spot), outfit);
        // Guests further from the middle turn further, by 4 degrees a unit: 21.6 at x = 5.4. Both
        // ends of the row thus turn in towards the camera. Facing south, a guest has the right arm
        // on the -x side, so each one raises the outer arm.
        guest.SetLocalEulerAngles({0, kSouth + spot.x * 4, 0});
        const bool wavesRight = spot.x < 0;
        guest.FindDescendant(wavesRight ? "ArmR" : "ArmL")->SetLocalEulerAngles({0, 0, wavesRight ? 140 : -140});
    }
}

}  // namespace

MapEntry PartyIslandMap() {
    return {.name = "Party Island",
            .blurb = "Share the sandbox with four bots who build, drive and brawl.",
            .build = BuildMap,
            .poster = {BuildPoster, {0, 3.4f, 44}, {0, 3.8f, 60}, LateAfternoon()},
            .takesSaves = true};
}

}  // namespace rubble::content
