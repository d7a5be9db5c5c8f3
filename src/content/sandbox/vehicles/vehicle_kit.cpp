/*
 * Puts vehicles together from physics, sounds, effects and scripts. AddHull makes what any vehicle
 * has, MakeDrivable lets the player in, and AddWheeledChassis calls both and then adds wheels, an
 * obstacle, an engine and a camera. Its helpers pass a Chassis along, which refers to the objects
 * made so far and holds its own copy of the options. The extras build on what is already there:
 * MakeReward needs the VehicleRewardManager from MakeDrivable, and AddEvilForm needs the
 * EngineNote from AddEngineSound. Places are given from the ground, while the root's origin is
 * higher, so most things hang from the frame, which is at ground level.
 */
#include "content/sandbox/vehicles/vehicle_kit.h"

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/kit/screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/vehicles/fittings.h"
#include "sandbox/vehicles/nitro.h"
#include "sandbox/vehicles/vehicle_cameras.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/dynamic/destruction_tools.h"

namespace rubble::content {
namespace {

/// A player who gets out is put 0.4 above it, and so just clear of the ground.
constexpr float kSeatHeight = 3.2f;
constexpr SoundOptions kEngineSound{.volume = 0.6f, .loop = true, .minDistance = 25, .maxDistance = 180};

/// Lets an effect that would go on for ever end by itself.
void BurnOut(const ParticleSystem& effect, float seconds) {
    // An effect may have several layers, and a single one left looping would keep it going, so the
    // whole tree under it is changed.
    for (const auto& layer : effect.object().GetAllInChildren<ParticleSystem>(Search::Everything)) {
        layer->settings.loop = false;
        layer->settings.duration = seconds;
    }
}

// The wreck waits, inactive, inside the frame with its own body, blast, fire and sound, until the
// health manager that AddHull hands it to has a use for it. The smoke is given 16 seconds and the
// fire 10, so it goes on after the flames die.
Object& AddWreck(Object& frame, const std::string& model) {
    constexpr float kMass = 800;
    Object& wreck = frame.AddChild("Wreck", kUp).SetActive(false).SetTag(tags::kGrabbable);
    AddModel(wreck, "vehicles/" + model + "_wreck.vox", {.voxelSize = kVehicleVoxel, .solid = Solid::Hull});
    wreck.Add<Body>().SetMass(kMass);
    AddExplosion(wreck.AddChild("Blast", kUp), {.scale = 1.1f});
    BurnOut(AddFire(wreck.AddChild("Fire", {0, 1.6f, 1.5f}), {.scale = 1.1f}), 10);
    BurnOut(AddSmoke(wreck.AddChild("Smoke", {0, 3, 1.5f}), {.color = Color::Hex(0x4a4750)}), 16);
    AddPlayingSound(wreck, "BigExplosion", {.minDistance = 30, .maxDistance = 400});
    return wreck;
}

// One strength sets both how hard a hit counts and how wide it breaks: 0.3 gives a radius of 6 and
// 0.9 gives 18. Impacts slower than 10 are below the breaker's threshold.
void AddRam(Object& root, float strength) {
    root.Add<VoxelCollider>().collisionScale = strength;
    VoxCollider& breaker = root.Add<VoxCollider>();
    breaker.minCollisionRelative = 10;
    breaker.destructionRadius = 20 * strength;
}

ParticleSystem& AddSpeedWind(Object& frame) {
    // It starts 14 ahead of the middle. A streak covers 27 to 36 units in its 0.3 seconds, enough
    // to pass the length of a car.
    Object& emitter = frame.AddChild("Wind", {0, 5, 14}).SetLocalEulerAngles({-90, 0, 0});
    return emitter.Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Streak,
                                                        .rate = 90,
                                                        .loop = true,
                                                        .playOnEnable = false,
                                                        .radius = 12,
                                                        .angle = 3,
                                                        .local = true,
                                                        .life = 0.3f,
                                                        .speed = {90, 120},
                                                        .size = 0.2f,
                                                        .startColor = kWhite.WithAlpha(0.6f)});
}

// Fills the controller's four corners. The copy in StillWheels is a child of the seen wheels'
// parent, so it goes wherever that goes.
void AddRunningGear(const Chassis& car) {
    // The tail grips better than the nose, so a turn taken too fast runs wide instead of spinning.
    constexpr float kRearGripFactor = 1.35f;
    const ChassisOptions& options = car.options;
    WheelOptions rear = options.wheels;
    rear.grip *= kRearGripFactor;
    CarController& controller = car.controller;
    controller.wheelsCopy = car.wheels.AddChild("StillWheels").SetActive(false);
    // Each corner gets a collider, a wheel that is seen and a still copy, all at the same place.
    // Only the collider takes the rear options, because they differ in grip alone, which a model
    // does not use. With the usual 4.3 the rear grip is about 5.8.
    const auto fit = [&](Ref<WheelCollider>& collider, Ref<Object>& model, float side, bool front) {
        const float axle = front ? options.frontAxle : options.rearAxle;
        collider = AddWheelCollider(car.colliders, front ? options.wheels : rear, side, axle);
        model = AddWheelModel(car.wheels, options.wheels, side, axle);
        AddWheelModel(*controller.wheelsCopy, options.wheels, side, axle);
    };
    fit(controller.frontLeftWheelCollider, controller.frontLeftWheelTransform, -1, true);
    fit(controller.frontRightWheelCollider, controller.frontRightWheelTransform, 1, true);
    fit(controller.rearLeftWheelCollider, controller.rearLeftWheelTransform, -1, false);
    fit(controller.rearRightWheelCollider, controller.rearRightWheelTransform, 1, false);
}

/// Creatures walk round it. It goes with the wheel colliders, so an evil vehicle does not shy from itself.
void AddObstacle(const Chassis& car) {
    // One disc for the whole car: a walker wedges itself between two, and breaks on the hull.
    constexpr float kClearance = 0.5f;
    const float track = car.options.wheels.track;
    // Starts from the rectangle between the hubs and grows to take in the hull, so wheels that
    // stick out are covered too.
    Bounds outline{{-track, 0, car.options.rearAxle}, {track, 0, car.options.frontAxle}};
    for (const Bounds& box : car.options.hull.boxes) outline.Add(box);
    Object& middle = car.colliders.AddChild("Obstacle", Flat(outline.center()));
    // Half the diagonal reaches the corners of the outline. The default hull is 4.8 by 10, with a
    // diagonal of about 11.1, so the radius is about 5.5 + 0.5 = 6.
    middle.Add<NavObstacle>().radius = Length(Flat(outline.size())) / 2 + kClearance;
}

void AddEngine(const Chassis& car) {
    constexpr float kDrivenWheels = 4;
    constexpr float kBrakeFactor = 3;
    constexpr float kRevRange = 2.6f;
    const ChassisOptions& options = car.options;
    CarController& controller = car.controller;
    // The force that gives the mass its acceleration, turned into torque by the wheel's radius and
    // shared by four wheels. The defaults give 17 * 1500 * 1 / 4 = 6375 for each wheel, and three
    // times that, 19125, for the brakes.
    controller.motorForce = options.acceleration * options.mass * options.wheels.radius / kDrivenWheels;
    controller.breakForce = kBrakeFactor * controller.motorForce;
    controller.maxSteerAngle = options.steerAngle;

    const float pitch = options.enginePitch;
    controller.engineStart = AddSound(car.root, "EngineStart", {.pitch = pitch, .minDistance = 25});
    // This also puts the EngineNote on the root, which AddEvilForm later reads without checking
    // that it is there.
    controller.engineWorking = AddEngineSound(car.root, "EngineLoop", pitch, pitch * kRevRange, options.topSpeed);
    controller.engine_smoke = AddSmoke(car.frame.AddChild("Exhaust", options.exhaust), {.scale = 0.25f, .waits = true});
}

}  // namespace

Hull AddHull(Object& root, const HullOptions& options, float originHeight, float reach) {
    const Vec3 toGround = -kUp * originHeight;
    std::vector<Bounds> boxes;
    // The options measure from the ground but the collider from the root, so the boxes move down
    // by the origin's height. At 2.4, a floor at 0.9 ends up at -1.5.
    for (const Bounds& box : options.boxes) boxes.push_back({box.min + toGround, box.max + toGround});
    const CollisionShape::Shared shape = CollisionShape::FromBoxes(std::move(boxes));
    root.SetTag(tags::kGrabbable).SetLayer(layers::kVehicle);
    root.Add<MeshCollider>(shape, options.convex).SetSurface({.friction = 0.3f});
    root.Add<Body>();
    if (options.ram > 0) AddRam(root, options.ram);

    // On an object of its own, and out of the way of rays, so that a shot or a blast finds the vehicle just once.
    Bounds felt = shape->bounds();
    // The solid stops short of the ground, so the trigger's box is stretched down to it first.
    felt.Add(toGround);
    Object& feeler = root.AddChild("Feeler").SetLayer(kIgnoreRaysLayer);
    // The size grows by twice the reach because the centre stays put, which leaves one reach on
    // each side. With the default hull on wheels the box runs from -2.4 to 0.4 in height, and a
    // reach of 0.5 makes it -2.9 to 0.9.
    feeler.Add<BoxCollider>(felt.size() + 2 * reach, felt.center()).SetTrigger(true);

    Object& frame = root.AddChild(std::string(kFrameName), toGround);
    Object& seat = root.AddChild("Seat", toGround + kUp * kSeatHeight);
    VehicleHealthManager& health = root.Add<VehicleHealthManager>();
    health.rotation_keeper = seat;
    health.bursted_vehicle = AddWreck(frame, options.wreck);
    return {root, frame, seat};
}

namespace {

/// How far from the origin of a hull are the eyes of a player who stands beside the middle of any of its faces, or
/// on its roof. The offer to get in reaches the origin from any of these.
float ReachOfAllSides(const Sandbox& sandbox, const Hull& hull) {
    // A step back from the face, and on a built car a layer of blocks over the roof.
    constexpr float kStepAway = 1;
    const float aside = sandbox.player.Get<CharacterController>()->radius() + kStepAway;
    const Bounds solid = hull.root.Get<MeshCollider>()->shape()->bounds();
    // The frame is at ground level, below the origin, so this is the eye height of someone
    // standing on the ground, as seen from the origin.
    const float eyes = hull.frame.localPosition().y + PlayerManager::kEyeHeight;
    const float roof = solid.max.y + kCarBlockSize + PlayerManager::kEyeHeight;
    const Vec3 middle = solid.center();
    const Vec3 spots[] = {{solid.max.x + aside, eyes, middle.z},
                          {solid.min.x - aside, eyes, middle.z},
                          {middle.x, eyes, solid.max.z + aside},
                          {middle.x, eyes, solid.min.z - aside},
                          {middle.x, roof, middle.z}};
    float reach = 0;
    // The spots are in the root's own space, where the origin is zero, so the length of each is
    // its distance. The furthest one decides.
    for (const Vec3& spot : spots) reach = std::max(reach, Length(spot));
    return reach;
}

}  // namespace

// Needs the MeshCollider and the frame that AddHull makes, since the reach is measured from them.
void MakeDrivable(const Sandbox& sandbox, const Hull& hull) {
    // One reach serves every vehicle, so it is that of the largest.
    VehicleDriving& driving = sandbox.OnPlayer<VehicleDriving>();
    const float reach = ReachOfAllSides(sandbox, hull);
    // The value only ever grows, so vehicles can be added in any order and a small one does not
    // shorten the reach of a larger one.
    driving.getin_min_dist = std::max(driving.getin_min_dist, reach);
    SaveRotationForCam& keeper = hull.root.Add<SaveRotationForCam>();
    keeper.ground = sandbox.managers;
    keeper.ob_for_spin = hull.seat;
    // Added to vehicles that are not rewards as well; MakeReward only looks it up and sets its
    // lock.
    hull.root.Add<VehicleRewardManager>();
}

// The boom sits at the parent's origin and the eye hangs from it at an offset, so turning the boom
// swings the eye around the parent. The boom starts inactive and hides the camera with it; whoever
// shows the view activates the ChaseCamera's object.
ChaseCamera& AddBoomCamera(Object& parent, Vec3 boom, float tilt) {
    ChaseCamera& chase = parent.AddChild("CameraBoom").SetActive(false).Add<ChaseCamera>();
    chase.eye = chase.object().AddChild("VehicleCamera", boom).SetLocalEulerAngles({tilt, 0, 0});
    chase.eye->Add<Camera>();
    return chase;
}

AudioSource& AddEngineSound(Object& root, std::string_view clip, float idlePitch, float topPitch, float topSpeed) {
    EngineNote& note = root.Add<EngineNote>();
    note.sound = AddSound(root, clip, kEngineSound);
    // Sound and note start from the same pitch, so the first thing heard is the idle.
    note.sound->pitch = note.idlePitch = idlePitch;
    note.topPitch = topPitch;
    note.topSpeed = topSpeed;
    return *note.sound;
}

void FitNitro(Nitro& nitro, Object& frame, const std::vector<Vec3>& nozzles) {
    Object& flames = frame.AddChild("NitroFlames");
    for (const Vec3& nozzle : nozzles) {
        AddJetFlame(flames.AddChild("Flame", nozzle), {.color = Color::Hex(0x4fc3ff), .waits = true});
    }
    // The nitro has one field for its effect, so the parent of the flames gets a system of its own
    // to fill it. That system must not start by itself, just as the flames wait.
    nitro.nitro_boost_effect = flames.Add<ParticleSystem>(ParticleSettings{.playOnEnable = false});
    nitro.speed_wind = AddSpeedWind(frame);
    nitro.nitro_sound = AddSound(flames, "JetLoop", {.pitch = 1.6f, .loop = true, .minDistance = 25});
}

Chassis AddWheeledChassis(const Sandbox& sandbox, Object& root, const ChassisOptions& options) {
    constexpr float kFeelerReach = 0.5f;
    constexpr float kPlacingDrop = 0.7f;
    const Hull hull = AddHull(root, options.hull, kChassisHeight, kFeelerReach);
    MakeDrivable(sandbox, hull);
    // With its weight at the hubs it leans a little and never rolls.
    const Vec3 weight{0, options.wheels.radius - kChassisHeight, (options.frontAxle + options.rearAxle) / 2};
    Body& body = root.Get<Body>()->SetMass(options.mass).SetLocalCenterOfMass(weight);
    // Drag is what limits the speed. It slows the car by drag times speed, and at topSpeed that
    // equals the engine's acceleration. With 17 and 42 the drag is about 0.4, and 0.4 * 42 is
    // again about 17.
    body.SetDrag(options.acceleration / options.topSpeed).SetAngularDrag(1);

    // Keeps a controller that the caller has already added, as AddTruck does, instead of adding a
    // plain one beside it.
    CarController& controller = root.GetOrAdd<CarController>();
    const Chassis car{hull, controller, hull.frame.AddChild("WheelColliders"), hull.frame.AddChild("Wheels"), options};
    AddRunningGear(car);
    AddObstacle(car);
    AddEngine(car);

    ChaseCamera& camera = AddBoomCamera(hull.seat, options.boom);
    camera.vehicle = root;
    controller._car_camera = camera.object();
    controller._vehicle_contr_panel = sandbox.hud.vehicle;
    controller.panel_of_car_cam_rotation = sandbox.driving.look;
    // 2.4 + 0.7 = 3.1, so a vehicle put down at this height has a short drop on to its wheels.
    controller.height_from_ground = kChassisHeight + kPlacingDrop;
    return car;
}

WheelCollider& AddWheelCollider(Object& parent, const WheelOptions& options, float side, float axle) {
    constexpr float kSlidingShare = 0.9f;
    // The hub is one radius above the ground, so the bottom of the wheel just touches it.
    Object& hub = parent.AddChild("Hub", {side * options.track, options.radius, axle}).SetTag(tags::kWheel);
    WheelCollider& wheel = hub.Add<WheelCollider>(options.radius);
    wheel.suspensionTravel = options.travel;
    wheel.suspensionFrequency = 1.2f;
    wheel.lean = 0.3f;
    // Once it slides, the tyre keeps nine tenths of its grip: 4.3 falls to 3.87. The next line
    // uses the same curve for driving and braking, so `grip` changes those as well as turns.
    wheel.sidewaysFriction = {.extremumValue = options.grip, .asymptoteValue = options.grip * kSlidingShare};
    wheel.forwardFriction = wheel.sidewaysFriction;
    return wheel;
}

Object& AddWheelModel(Object& parent, const WheelOptions& options, float side, float axle) {
    constexpr float kCellsInRadius = 6;
    Object& wheel = parent.AddChild("Wheel", {side * options.track, options.radius, axle});
    if (options.model.empty()) return wheel;
    // The voxels are sized so that six of them make the radius, which lets one model serve wheels
    // of any size: 1/6 for a radius of 1 and 1/3 for a radius of 2.
    AddModel(wheel, "vehicles/" + options.model + ".vox", {.voxelSize = options.radius / kCellsInRadius});
    return wheel;
}

// The second nozzle has its x negated, so {1.4, 0.9, -5.4} also burns at {-1.4, 0.9, -5.4}. One on
// the centre line would give two flames in the same place.
void AddNitro(const Sandbox& sandbox, const Chassis& car, Vec3 nozzle) {
    NitroBoostScript& nitro = car.root.Add<NitroBoostScript>();
    nitro.NitroCircleBar = sandbox.driving.carNitroGauge;
    FitNitro(nitro, car.frame, {nozzle, nozzle * Vec3(-1, 1, 1)});
}

void MakeReward(const Hull& hull, float height) {
    const Canvas& marker = AddWorldCanvas(hull.frame, "RewardMarker", kUp * height, Vec2(100), 2);
    const Relief disc{.radius = theme::kRound, .outline = 6, .outlineColor = theme::kInk};
    AddIcon(AddShape(marker, "Disc", Fill(), theme::kYellow, disc), "Lock", Icon::Lock, Fill(18));
    VehicleRewardManager& lock = *hull.root.Get<VehicleRewardManager>();
    lock.isVehicleForReward = true;
    lock.reward_video_cam = marker.object();
}

// Everything it adds is dormant: the agent and the chase are disabled and the look is inactive, so
// the vehicle drives as usual until it is turned. An EngineNote must already be on the root.
CarEvilnessController& AddEvilForm(const Sandbox& sandbox, const Hull& hull, const std::string& model, Vec3 crown) {
    constexpr Color kEvilFlame = Color::Hex(0xb03bff);
    NavAgent& agent = hull.root.Add<NavAgent>();
    agent.speed = 12;
    agent.acceleration = 18;
    agent.angularSpeed = 150;
    agent.radius = 3.5f;
    // The agent moves along the ground but the root's origin is above it. The frame is at -2.4 on
    // a wheeled chassis, so the offset is 2.4 and the wheels stay on the ground.
    agent.baseOffset = -hull.frame.localPosition().y;
    agent.autoCrossLinks = false;
    agent.SetEnabled(false);

    EvilCarAutoDriveController& chase = hull.root.Add<EvilCarAutoDriveController>();
    chase.player = sandbox.player;
    chase.agent = agent;
    chase.SetEnabled(false);

    Object& look = hull.frame.AddChild("Evil").SetActive(false);
    const Material glowing{.unlit = true};
    AddModel(look, "vehicles/" + model + "_evil.vox", {.voxelSize = kVehicleVoxel, .material = glowing});
    AddFire(look.AddChild("Flames", crown), {.scale = 0.9f, .color = kEvilFlame});
    AddPoof(look.AddChild("Poof", crown), {.scale = 1.6f, .color = kEvilFlame});
    AddPlayingSound(look, "Roar", {.pitch = 0.7f, .minDistance = 25});

    CarEvilnessController& evil = hull.root.Add<CarEvilnessController>();
    evil.evillness_effects = look;
    evil.engine_sound = hull.root.Get<EngineNote>()->sound;
    return evil;
}

CarEvilnessController& AddEvilForm(const Sandbox& sandbox, const Chassis& car, const std::string& model, Vec3 crown) {
    // The cast picks the overload for a Hull. Without it the call would choose this same function
    // and recurse without end.
    CarEvilnessController& evil = AddEvilForm(sandbox, static_cast<const Hull&>(car), model, crown);
    evil.FakeWheelCollidersHolder = car.colliders;
    evil.FakeWheelsHolder = car.wheels;
    const WheelOptions& wheels = car.options.wheels;
    // Tracked machines stop here, so the chase's wheel fields are left unset for them.
    if (wheels.model.empty()) return evil;

    EvilCarAutoDriveController& chase = *car.root.Get<EvilCarAutoDriveController>();
    Object& look = *evil.evillness_effects;
    // A front wheel has to steer and roll at once, so it gets two objects. The pivot is put at the
    // wheel's own place before it becomes the parent, so that turning it steers the wheel about
    // its middle instead of swinging it around the car.
    const auto addSteered = [&](Ref<Object>& pivot, Ref<Object>& wheel, float side) {
        wheel = AddWheelModel(look, wheels, side, car.options.frontAxle);
        pivot = look.AddChild("Pivot", wheel->localPosition());
        wheel->SetParent(pivot);
    };
    addSteered(chase.flForYrot, chase.fl, -1);
    addSteered(chase.frForYrot, chase.fr, 1);
    chase.rl = AddWheelModel(look, wheels, -1, car.options.rearAxle);
    chase.rr = AddWheelModel(look, wheels, 1, car.options.rearAxle);
    // Speed over radius is radians a second, turned here into degrees for each frame. At speed 12
    // a wheel of radius 1 turns 12 radians, about 688 degrees, a second, and one of radius 2 half
    // that. The agent's speed must be set by now, which the call at the top has done.
    chase.wheels_rotation_speed = chase.agent->speed / wheels.radius * kRadToDeg * Clock::kFrameTime;
    return evil;
}

}  // namespace rubble::content
