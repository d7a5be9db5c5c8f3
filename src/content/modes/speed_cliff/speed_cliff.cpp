/*
 * Puts the mode together: the playable map, the still scene for its poster, and the entry that
 * offers both. BuildMap makes the sandbox first, as the managers, the HUD and the player come from
 * it, then the boat controls, which the docks and the water are given. The island, the slide and
 * the course follow, with the water zone handed to the course. The poster builds the same island
 * and slide without a sandbox, so a change to either shows in both.
 */
#include "content/modes/speed_cliff/speed_cliff.h"

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/kit/surroundings.h"
#include "content/sandbox/player/player_figure.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "modes/speed_cliff/docks.h"
#include "modes/speed_cliff/score.h"
#include "modes/speed_cliff/water.h"
#include "sandbox/player/views.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

using namespace cliff;
using namespace speed_cliff;

constexpr float kSeabed = -14;
// As wide as the summit, and long enough to take in the farthest islets, at 470 past the lip.
const Bounds kWorld{{kSummitGround.min.x, kSeabed, kSummitGround.min.y}, {kSummitGround.max.x, kSummit, kLip + 490}};
const Sky kSky{.sunHeight = 40,
               .sunHeading = 235,
               .sunlight = Color::Hex(0x70582e),
               .zenith = Color::Hex(0x2584f0),
               .horizon = Color::Hex(0xcdf0f7),
               .cloudCover = 0.34f,
               .hazeStart = 320,
               .hazeEnd = 4200};

/// Everything past the summit's edge and below it is water.
CliffContactsmanager& AddWater(const Sandbox& sandbox, const BoatControls& controls) {
    constexpr float kBelowTheDecks = 0.3f;
    // Starts at the head, so that the summit and its docks stay out of it. Its top is level with
    // the water at the head of the slide.
    const Bounds zone{{kWorld.min.x, kSeabed, kHead}, WithY(kWorld.max, kSummit - kBelowTheDecks)};
    // The object is scaled to the zone's size, so the glitter and the sound below are roots of
    // their own: as its children they would be stretched with it.
    auto& water = sandbox.scene.Add("Water", zone.center()).SetLocalScale(zone.size()).Add<CliffContactsmanager>();
    water.dock_manager = sandbox.Manager<DockManagerScript>();
    water.InvisibleBoatForPlayer = AddInvisibleBoat(sandbox, controls);

    Object& glitter = sandbox.scene.Add("WaterGlitter", SlideAt(0, kHead + 24).position);
    for (const float x : {-13.0f, 13.0f})
        AddSparkle(glitter.AddChild("Glitter", {x, 0, 0}), {.scale = 2, .color = kWhite});
    water.water_shader_updater = glitter;
    AddPlayingSound(sandbox.scene.Add("Rapids", glitter.position()), "RapidsLoop",
                    {.volume = 0.35f, .loop = true, .minDistance = 30, .maxDistance = 140});
    return water;
}

/// Unseen walls keep everything off the mountain, which is only to look at, and a seabed catches what sinks.
void AddLimits(Object& parent) {
    constexpr float kHeadroom = 300;
    Object& borders = AddBorders(parent, kWorld);
    for (const float side : {-1.0f, 1.0f}) {
        Bounds flank;
        // Grown from two corners, as on the left side the second has the smaller x. Each wall runs
        // from the trough's edge to the border of the world, and from the head to the lip; beyond
        // that the lagoon is open.
        flank.Add(Vec3(side * kHalfWidth, kSeabed, kHead));
        flank.Add(Vec3(side * kWorld.max.x, kSummit + kHeadroom, kLip));
        borders.AddChild("Flank", flank.center()).Add<BoxCollider>(flank.size()).SetSurface({0, 0.5f});
    }
    // The lower corner is already at -14, and another -14 makes a slab from -28 to -14 with its
    // top at the seabed.
    const Bounds seabed{kWorld.min + kUp * kSeabed, WithY(kWorld.max, kSeabed)};
    parent.AddChild("Seabed", seabed.center()).SetLayer(layers::kGround).Add<BoxCollider>(seabed.size());
}

void BuildMap(Scene& scene) {
    const Bounds summit{{kSummitGround.min.x, kSummit - 10, kSummitGround.min.y},
                        {kSummitGround.max.x, kSummit + 40, kSummitGround.max.y}};
    // The start is on the lookout's flat top, 8 above the summit and 8 away from its middle.
    const Sandbox sandbox = AddSandbox(
        scene, {.start = {0, kSummit + 8, 76}, .sky = kSky, .area = summit, .pickups = false, .freePlay = false});
    // The whole slide is in view from the start.
    sandbox.player.Rotate({19, 0, 0});
    PlayerCamViewController& view = sandbox.OnPlayer<PlayerCamViewController>();
    sandbox.Manager<ToThirdCamSwitcher>().player_cam_vew = view;
    // Over the head: from over a shoulder it would be in the wall when a run ends there.
    view.TPSpos = {0, 2.1f, -9.5f};
    sandbox.hud.modeRow.Find("View")->SetActive(false);

    // Must come before AddDocks and AddWater, which both take these controls.
    const BoatControls controls = AddBoatControls(sandbox);
    AddScores(sandbox);
    AddDocks(sandbox, controls);
    AddIsland(sandbox.scenery, AddPiece);
    Object& run = scene.Add("Run");
    AddSlide(run);
    AddCourse(run, AddWater(sandbox, controls));
    AddLimits(run);

    constexpr float kCarBuoyancy = 20;
    Object& car = AddMapVehicle(sandbox, "Camper", {-34, kSummit, 66}, 28);
    // Scaled by the mass, so the camper floats alike if its weight changes.
    car.Add<WaterSimulationScript>().water_densiity = car.Get<Body>()->mass() * kCarBuoyancy;

    // Comes last, so that cameras made by any of the calls above are reached. The far plane lies
    // where the haze is complete, so nothing is seen to be cut off.
    for (const Object* root : scene.rootList()) {
        for (const Ref<Camera>& camera : root->GetAllInChildren<Camera>(Search::Everything)) {
            camera->nearClip = 0.6f;
            camera->farClip = kSky.hazeEnd;
        }
    }
}

// Just past the joint at z 1000, where the slope goes from 8 to 24 degrees, and 9 above the
// water's bed, so the boat is caught in a leap. It is worked out at start-up, so SlideAt must rely
// on compile-time constants.
const Vec3 kPosterBoat = SlideAt(4, 1020).position + kUp * 9.0f;

void BuildPoster(Object& set) {
    AddIsland(set, AddLikeness);
    AddSlide(set);
    // The poster has no water zone to pass, so AddCourse has to accept null.
    AddCourse(set, nullptr);
    Object& boat = set.AddChild("Boat", kPosterBoat).SetLocalEulerAngles({-6, 38, 10});
    AddLikeness(boat, {"cliff/duck", Make::Decor, kBoatVoxelSize});
    Object& rider = AddPlayerModel(boat.AddChild("Rider", {0, 0.9f, -1}));
    rider.FindDescendant("ArmR")->Rotate({0, 0, 140});
    rider.FindDescendant("ArmL")->Rotate({0, 0, -140});
}

}  // namespace

MapEntry SpeedCliffMap() {
    return {.name = "Speed Cliff",
            .blurb = "Pick a boat, dodge the mines and ride the rapids from the summit to the sea.",
            .build = BuildMap,
            .poster = {BuildPoster, kPosterBoat + Vec3(4, 8, -14), kPosterBoat + Vec3(1, 2.5f, 0), kSky}};
}

}  // namespace rubble::content
