// The docks, their boats, and the boat that is only a ragdoll.
#include <fmt/core.h>

#include <array>

#include "content/kit/clips.h"
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/modes/speed_cliff/speed_cliff.h"
#include "content/sandbox/player/player_figure.h"
#include "content/sandbox/vehicles/vehicle_kit.h"
#include "content/voxel/classic_models.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "modes/speed_cliff/boat.h"
#include "modes/speed_cliff/docks.h"
#include "modes/speed_cliff/ride.h"
#include "modes/speed_cliff/water.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/player_motion.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/vehicles/vehicle_cameras.h"
#include "sandbox/world/tags.h"
#include "voxel/debris.h"

namespace rubble::content::cliff {
namespace {

using namespace speed_cliff;

// Also limits the reach of a dock: AddDock makes its trigger 4 narrower than this, so that
// neighbouring triggers never overlap.
constexpr float kDockSpacing = 25;
/// A boat's origin is this far above its keel, and towards its stern, where the rider stands.
constexpr float kKeelDepth = 0.6f;
// Every boat from the docks slides on this same box, whatever its model looks like. AddBoat uses
// it to place both the berth and the hull, so a change here moves them too.
const Bounds kBoatBox{{-2.5f, -kKeelDepth, -3.3f}, {2.5f, 1.6f, 5.3f}};
/// The lift of the sea, for each unit of mass.
constexpr float kBuoyancy = 42;

/// A stream of particles that stays with the boat; its `Wake` sets the rate.
ParticleSystem& AddStream(Object& object, Vec3 direction, ParticleSettings settings) {
    // Looping and local space are forced, whatever the caller asked for. The stream leaves along
    // the object's own up axis, so the object itself is turned; give each stream an object of its
    // own.
    settings.loop = settings.local = true;
    return object.SetLocalRotation(FromToRotation(kUp, Normalized(direction))).Add<ParticleSystem>(std::move(settings));
}

// The sound sits on the same object as the particles, and the returned system is what `Wake` keeps
// as a landing or a plunge. The splash waits instead of playing as soon as it is made.
ParticleSystem& AddSoundingSplash(Object& boat, float scale, float pitch) {
    Object& splash = boat.AddChild("Splash", kForward * 2.0f);
    AddSound(splash, "Splash", {.pitch = pitch, .minDistance = 40});
    return AddSplash(splash, {.scale = scale, .direction = Normalized(Vec3(0, 1, 0.9f)), .waits = true});
}

// One stream leaves each side of the box at the height of the keel, leaning outwards and back. The
// rushing sound loops from the start at volume 0, so it is silent until something raises its
// volume. A plunge is a larger and deeper-pitched splash than a landing.
void AddWake(Object& boat, const Bounds& box) {
    Wake& wake = boat.Add<Wake>();
    wake.spray = boat.AddChild("Spray");
    for (const float side : {-1.0f, 1.0f}) {
        AddStream(wake.spray->AddChild("Stream", {side * box.max.x, box.min.y, box.center().z}),
                  {side * 0.4f, 0.36f, -1},
                  {.look = ParticleLook::Lump,
                   .radius = 0.5f,
                   .angle = 11,
                   .life = {0.3f, 0.55f},
                   .speed = {14, 26},
                   .size = {0.25f, 0.7f},
                   .gravity = 24,
                   .variety = {Color::Hex(0xaee9ff), kWhite, kWhite}});
    }
    wake.rush = AddPlayingSound(boat, "RapidsLoop", {.volume = 0, .loop = true, .minDistance = 25});
    wake.landing = AddSoundingSplash(boat, 1.8f, 1.1f);
    wake.plunge = AddSoundingSplash(boat, 3.2f, 0.6f);
}

/// All that a boat has but for its hull or its ragdoll. It starts switched off.
BoatScript& MakeBoat(const Sandbox& sandbox, const BoatControls& controls, Object& boat, const Bounds& box, Vec3 boom,
                     float tilt = 0) {
    // Switched off before anything is added, since the scripts below get their references only
    // afterwards. The box has no friction, so contact with the slide does not slow the boat; drag
    // is set apart, on the `Keel`.
    boat.SetActive(false)
        .SetLayer(layers::kVehicle)
        .Add<BoxCollider>(box.size(), box.center())
        .SetSurface({.friction = 0});
    BoatScript& script = boat.Add<BoatScript>();
    script.panel_switcher = sandbox.Manager<PanelSwitcher>();
    script.dock_manager = sandbox.Manager<DockManagerScript>();
    script.boat_cam_contr = controls.look;
    script.seat_place = boat.AddChild("Seat", kUp * (PlayerManager::kEyeHeight + 0.4f));
    boat.Add<BoatSitPlace>().boat_sit_place = script.seat_place;
    boat.Add<WaterSimulationScript>().water_densiity = kBuoyancy;

    Keel& keel = boat.Add<Keel>();
    keel.passesThrough = {layers::kChip};
    // The `Keel` and the `BoatScript` share this one gimbal, and the chase camera and the wind
    // both hang from it. Whatever turns the gimbal therefore turns the view and the streaks
    // together.
    keel.gimbal = script.rot_init_obj_for_steeringWheel = boat.AddChild("Gimbal", kUp * 3.0f);
    ChaseCamera& camera = AddBoomCamera(*keel.gimbal, boom, tilt);
    camera.vehicle = keel.gimbal;
    keel.camera = camera;
    camera.eye->Get<Camera>()->depth = 1;
    script.boat_cam = camera.object();

    // Streaks start 34 ahead of the gimbal and fly back. In 0.45 seconds at 90 to 120 they cover
    // about 40 to 54 units, enough to pass the gimbal before they fade. They do not play until
    // they are started.
    script.speed_wind = AddStream(keel.gimbal->AddChild("Wind", {0, -6, 34}), {0, 0.3f, -1},
                                  {.look = ParticleLook::Streak,
                                   .playOnEnable = false,
                                   .radius = 20,
                                   .angle = 0,
                                   .life = 0.45f,
                                   .speed = {90, 120},
                                   .size = 0.16f});
    AddWake(boat, box);
    return script;
}

void AddBoat(const Sandbox& sandbox, const BoatControls& controls, Object& dock, const BoatKind& kind) {
    // The stern of the box reaches 3.3 behind the origin, so adding that and 0.3 puts the whole
    // boat just past the head of the slide. The lift of 0.6 + 0.05 then leaves the keel slightly
    // above the surface, not sunk into it.
    const Pose berth = SlideAt(dock.position().x, kHead - kBoatBox.min.z + 0.3f);
    Object& boat = dock.AddChild(kind.name).SetPose({berth.position + kUp * (kKeelDepth + 0.05f), berth.rotation});
    // High enough to see the slide over the rider's head, and tilted up a little to keep the way ahead in view.
    const Vec3 boom{0, 6.5f, -20};
    constexpr float kTilt = -2;
    MakeBoat(sandbox, controls, boat, kBoatBox, boom, kTilt).force = kind.steering;
    // The kind's drag is a factor on the default of the `Keel`, as its frailty is on the strength
    // of collisions below: 1 leaves the default as it is.
    boat.Get<Keel>()->airDrag *= kind.drag;

    // The hull lies just inside the box, which alone slides.
    VoxelObject& hull = AddStandingModel(boat, Classic::Hull, kind.model, {.voxelSize = kBoatVoxelSize});
    // Moves the hull to the middle of the box, 1 unit ahead of the origin, and down to 0.15 - 0.6
    // = -0.45, which is 0.15 above the bottom of the box.
    hull.object().SetLocalPosition(hull.object().localPosition() + WithY(kBoatBox.center(), 0.15f - kKeelDepth));
    hull.destructionGS->collisionStrength *= kind.frailty;
    // A hit on the bow still finds wood when only the stern is left.
    hull.destructionGS->maxVoxelDistance = 40;
}

/// Two jetties with a slipway between them.
void AddJetties(Object& dock, int index) {
    constexpr float kLength = 14, kWidth = 3.5f, kSlipway = 7;
    const Color wood = grounds::kPlanks.top;
    MeshData mesh{.voxelSize = 0.5f};
    Object& jetties = dock.AddChild("Jetties");
    for (const float side : {-1.0f, 1.0f}) {
        // The middle of a jetty is at (7 + 3.5) / 2 = 5.25, so its planks run from 3.5 to 7 on
        // each side. That leaves a slipway of 7 for a boat whose box is 5 wide.
        const float x = side * (kSlipway + kWidth) / 2;
        for (int plank = 0; plank < kLength; ++plank) {
            mesh.AddBox(Bounds::Around({x, -0.25f, plank + 0.5f}, {kWidth, 0.5f, 1}),
                        wood.Shaded(plank % 2 ? 1 : 0.9f).ToBytes());
        }
        // Posts stand on the outer edge only, halfway along and at the end, clear of the slipway.
        // They reach from -4.4 to 1.6, so they rise above the deck.
        for (const float z : {kLength / 2, kLength}) {
            mesh.AddBox(Bounds::Around({x + side * kWidth / 2, -1.4f, z}, {1, 6, 1}), grounds::kPlanks.side.ToBytes());
        }
        // The top of the collider is at 0, level with the planks, and it goes 4 deep. Without
        // friction, a boat that scrapes along the jetty is not held by it.
        jetties.Add<BoxCollider>(Vec3(kWidth, 4, kLength), Vec3(x, -2, kLength / 2)).SetSurface({.friction = 0});
    }
    jetties.Add<MeshRenderer>(Mesh::Make(std::move(mesh)));
    AddModel(dock.AddChild("Sign", {-kSlipway, 0, 1}).SetLocalEulerAngles({0, kSouth, 0}),
             fmt::format("cliff/dock{}.vox", index + 1), {.voxelSize = 0.4f});
}

// `index` runs from 0 to 2 and puts the docks at x = -25, 0 and 25. The same number picks the
// boats, the sign and the spawn panel, so these must all stay in the same order.
Object& AddDock(const Sandbox& sandbox, const BoatControls& controls, int index) {
    Object& dock = sandbox.scene.Add(fmt::format("Dock{}", index + 1), {(index - 1) * kDockSpacing, kSummit, kHead});
    AddJetties(dock, index);
    for (const BoatKind& kind : BoatsOfDock(index)) AddBoat(sandbox, controls, dock, kind);

    // The trigger is 21 wide against a spacing of 25, which leaves a gap of 4 between docks, so
    // the player's position falls within one dock's reach at a time. It extends from 13 before the
    // head to 15 past it.
    Object& reach = dock.AddChild("Reach", {0, 4, 1}).SetLayer(kIgnoreRaysLayer);
    reach.Add<BoxCollider>(Vec3(kDockSpacing - 4, 8, 28)).SetTrigger(true);
    SpawnBoatController& controller = reach.Add<SpawnBoatController>();
    controller.dock_manager = sandbox.Manager<DockManagerScript>();
    controller.BoatSpawnPanel = controls.dockPanels[index];
    controller.panel_index = index;
    return dock;
}

Object& AddArrow(Object& hints, Vec3 tip) {
    Object& arrow = hints.AddChild("Arrow", tip).SetActive(false);
    AddModel(arrow.AddChild("Model"), "cliff/arrow.vox",
             {.voxelSize = 0.28f, .material = {.emission = Color::Hex(0x403000)}});
    // Only the child called "Model" bobs, so the arrow itself stays at the tip it was given.
    // Renaming the child means changing the clip too.
    arrow.Add<Animator>(AnimatorController().Rest(clips::Bob(kUp * 0.6f, "Model", 1)));
    return arrow;
}

// The part is turned before its body is made, so joints added later start from this pose.
// Excluding every layer but the ground keeps limbs from colliding with each other or with the boat
// they ride in.
Body& AddLimb(Object& part, Vec3 angles, float mass) {
    AddFittedBox(part.SetLocalEulerAngles(angles)).SetSurface({.friction = 0});
    return part.Add<Body>().SetMass(mass).SetExcludedLayers(LayerMask::All().Without(layers::kGround));
}

/// The player on the seat of their trousers, with arms in the air. Returns the joint of the hips.
FixedJoint& AddRagdoll(Object& skin) {
    // `swing` is the limit in degrees to both sides of the pose, the same about all three axes:
    // the head with 25 can turn from -25 to 25.
    struct Limb {
        std::string_view name;
        Vec3 angles;
        float swing;
    };
    const Limb limbs[] = {{"Head", {15, 0, 0}, 25},
                          {"ArmR", {0, 0, 125}, 60},
                          {"ArmL", {0, 0, -125}, 60},
                          {"LegR", {-95, 22, 0}, 35},
                          {"LegL", {-95, -22, 0}, 35}};
    // The model must come first, as the torso and the limbs are looked up among its parts by name.
    AddPlayerModel(skin.SetLayer(layers::kBodyPart));
    Body& torso = AddLimb(*skin.Find("Torso"), {-20, 0, 0}, 8);
    for (const Limb& limb : limbs) {
        BallJoint& joint = AddLimb(*skin.FindDescendant(limb.name), limb.angles, 1).object().Add<BallJoint>();
        joint.minAngles = Vec3(-limb.swing);
        joint.maxAngles = Vec3(limb.swing);
        joint.driveTorque = 16;
        joint.Connect(torso);
    }
    // The joint is not connected to anything here. AddInvisibleBoat hands it to its script as
    // `ragdoll_hips_fj`.
    return torso.object().Add<FixedJoint>();
}

}  // namespace

std::span<const BoatKind> BoatsOfDock(int dock) {
    // The table is static because the returned span points into it and outlives the call. `dock`
    // must be from 0 to `kDockCount` - 1; it is not checked. Values left out of an entry take the
    // defaults of `BoatKind`.
    static const std::array<BoatKind, 2> kBoats[kDockCount] = {
        {{{"Dinghy", "cliff/dinghy.vox", "Steady"}, {"Raft", "cliff/raft.vox", "Light", 70, 0.9f, 1.15f}}},
        {{{"Duck", "cliff/duck.vox", "Nimble", 80, 1.05f},
          {"Speedboat", "cliff/speedboat.vox", "Fast", 66, 0.75f, 1.4f}}},
        {{{"Longship", "cliff/longship.vox", "Tough", 54, 1, 0.7f},
          {"Bathtub", "cliff/bathtub.vox", "Slippery", 50, 0.8f}}},
    };
    return kBoats[dock];
}

void AddDocks(const Sandbox& sandbox, const BoatControls& controls) {
    DockManagerScript& manager = sandbox.Manager<DockManagerScript>();
    manager._player = sandbox.player;
    manager.firstDock = AddDock(sandbox, controls, 0);
    manager.secondDock = AddDock(sandbox, controls, 1);
    manager.thirdDock = AddDock(sandbox, controls, 2);

    Object& hints = sandbox.scene.Add("DockHints");
    arrowsManager& arrows = *(manager.arrows_manager = hints.Add<arrowsManager>());
    // Both lists are filled in the order of the docks, so the same index in each means the same
    // dock. One arrow hangs in front of the dock and the other further in, above the boats.
    for (const Ref<Object>& dock : {manager.firstDock, manager.secondDock, manager.thirdDock}) {
        arrows.arrows.emplace_back(AddArrow(hints, dock->position() + Vec3(0, 2.5f, -4)));
        arrows.arrowsAboveTheBoats.emplace_back(AddArrow(hints, dock->position() + Vec3(0, 4, 3.5f)));
    }

    TurnOffPlayerJoystic& legs = sandbox.Manager<TurnOffPlayerJoystic>();
    legs.players_joystick = sandbox.controls.stick;
    legs.step_sound = sandbox.OnPlayer<PlayerBodyMovementController>()._moving_script->stepSound;
}

Object& AddInvisibleBoat(const Sandbox& sandbox, const BoatControls& controls) {
    Object& boat = sandbox.scene.Add("InvisibleBoat");
    // Much shorter than the box of a real boat, 3.5 against 8.6, since it only has to carry a
    // ragdoll. Its bottom is at the same depth.
    const Bounds box{{-2.2f, -kKeelDepth, -1.5f}, {2.2f, 1, 2}};
    MakeBoat(sandbox, controls, boat, box, {0, 1, -12}).force = 48;
    // Adjusts what MakeBoat has already set up. The list assigned below replaces the earlier one
    // rather than adding to it, which is why chips are named again.
    Keel& keel = *boat.Get<Keel>();
    keel.airDrag *= 1.4f;
    // It is made inside the boat that the player is thrown from.
    keel.passesThrough = {layers::kChip, layers::kVehicle};

    InvisibleBoatForPlayerScript& script = boat.Add<InvisibleBoatForPlayerScript>();
    script._player = sandbox.player;
    script.get_out_but = controls.getOut;
    script.ragdoll_skin = boat.AddChild("Ragdoll", kUp * -1.3f);
    script.ragdoll_hips_fj = AddRagdoll(*script.ragdoll_skin);
    // The buoyancy that MakeBoat set is for one unit of mass, so it is scaled by the mass that the
    // script holds. This has to come after both MakeBoat and the adding of the script.
    boat.Get<WaterSimulationScript>()->water_densiity *= script.inv_boat_mass;
    return boat;
}

}  // namespace rubble::content::cliff
