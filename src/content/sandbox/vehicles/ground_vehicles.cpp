/*
 * Builds the templates of the ground vehicles: cars with plain wheels, a truck that tows a
 * trailer, a tank and an excavator. Each begins with AddWheeledChassis, which makes the hull,
 * wheels, engine and camera, and the functions here then add models, weapons and extras to the
 * Chassis that comes back. AddCar and AddTracked wrap that step for their kinds and overwrite some
 * of the options they are given. Order matters throughout: the tower and the shovel can be found
 * only once the model is in place, and the truck's own controller must be on the root before the
 * chassis is made.
 */
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/vehicles/vehicle_kit.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/vehicles/fittings.h"
#include "sandbox/vehicles/tank.h"
#include "sandbox/vehicles/vehicle_cameras.h"

namespace rubble::content {
namespace {

/// A box that reaches as far to the left as to the right.
Bounds Slab(float halfWidth, Vec2 heights, Vec2 ends) {
    // Heights are bottom and top, ends are rear and front. Slab(2, {2.8, 4.4}, {-2.4, 1}) gives a
    // box 4 wide, 1.6 high and 3.4 long.
    return {{-halfWidth, heights.x, ends.x}, {halfWidth, heights.y, ends.y}};
}

/// A car of the usual size whose roof is at that height.
HullOptions Saloon(float roof) {
    // The body comes first and the cabin last, because AddCar reads the height of the roof from
    // the last box.
    return {{Slab(2.4f, {0.9f, 2.8f}, {-5.1f, 5.1f}), Slab(2, {2.8f, roof}, {-2.4f, 1})}};
}

// The model's name also picks the wreck and the evil face, so a wreck set by the caller is lost.
// The evil flames burn at the top of the last box, 1 behind the middle: with Saloon(4.4) that is
// {0, 4.4, -1}. A hull with several boxes must therefore list its roof last.
Chassis AddCar(Sandbox& sandbox, const std::string& name, const std::string& model, ChassisOptions options) {
    options.hull.wreck = model;
    const Chassis car = AddWheeledChassis(sandbox, sandbox.AddTemplate(Shelf::Vehicles, name, {name}), options);
    AddModel(car.frame, "vehicles/" + model + ".vox", {.voxelSize = kVehicleVoxel});
    AddEvilForm(sandbox, car, model, {0, options.hull.boxes.back().max.y, -1});
    return car;
}

// Hangs a second body behind the truck. The trailer's origin is on the ground below the coupling,
// `hitch` along the truck's frame, and its other places are measured from there. The truck must
// already have its Body, which the joint connects to.
void AddTrailer(const Chassis& truck, float hitch) {
    constexpr float kAxle = -11;
    Object& trailer = truck.frame.AddChild("Trailer", kForward * hitch);
    AddModel(trailer, "vehicles/trailer.vox", {.voxelSize = kVehicleVoxel});
    const Bounds box = Slab(2.8f, {3.2f, 9.2f}, {-14, 1.2f});
    trailer.Add<BoxCollider>(box.size(), box.center());
    // The weight lies 1.5 ahead of the only axle, at -9.5 between the coupling at 0 and the wheels
    // at -11. At rest the wheels carry about 9.5 / 11 of it, or 777 of the 900, and the coupling
    // the rest, so the nose presses down on the truck instead of tipping up.
    trailer.Add<Body>().SetMass(900).SetDrag(0.2f).SetAngularDrag(1).SetLocalCenterOfMass({0, 1.5f, kAxle + 1.5f});

    BallJoint& coupling = trailer.Add<BallJoint>();
    // At 2.8 the joint sits in the gap between the truck's deck, whose top is at 2.6, and the
    // trailer's floor at 3.2.
    coupling.anchor = kUp * 2.8f;
    coupling.maxAngles = {30, 75, 6};
    coupling.minAngles = -coupling.maxAngles;
    coupling.Connect(truck.root.Get<Body>());

    SemiTrailerScript& script = trailer.Add<SemiTrailerScript>();
    script.main_Truck = truck.root;
    script.wheelCopy = trailer.AddChild("StillWheels").SetActive(false);
    // Makes three things for a side: the collider, the wheel that is seen, which moves under the
    // collider's object and reads it through FreeWheel, and a still copy in the hidden
    // StillWheels.
    const auto addWheel = [&](float side) -> WheelCollider& {
        const WheelOptions& options = truck.options.wheels;
        WheelCollider& wheel = AddWheelCollider(trailer, options, side, kAxle);
        AddWheelModel(trailer, options, side, kAxle).SetParent(wheel.object()).Add<FreeWheel>().wheel = wheel;
        AddWheelModel(*script.wheelCopy, options, side, kAxle);
        return wheel;
    };
    script.w1 = addWheel(-1);
    script.w2 = addWheel(1);
}

void AddTruck(Sandbox& sandbox) {
    constexpr float kThirdAxle = -6.8f;
    Object& root = sandbox.AddTemplate(Shelf::Vehicles, "Truck", {"Truck"});
    // AddWheeledChassis takes a CarController that the root already has and adds one only if there
    // is none, so this one has to come first.
    SemiTrukController& controller = root.Add<SemiTrukController>();
    // The hull is not convex because of the trailer. A convex one would slope from the cab's roof,
    // 7 high at -2, to the end of the deck, 2.6 high at -8.4. At -4.2, where the trailer's front
    // stands from 3.2 upwards, it would be about 5.5 high and cut into it.
    const Chassis truck = AddWheeledChassis(
        sandbox, root,
        {.hull = {{Slab(2.8f, {1, 4.4f}, {-2, 7}), Slab(2.6f, {4.4f, 7}, {-2, 2}), Slab(2.6f, {1, 2.6f}, {-8.4f, -2})},
                  false,
                  "truck",
                  0.5f},
         .wheels = {.radius = 1.3f, .track = 2.3f, .grip = 3.8f},
         .frontAxle = 4.6f,
         .rearAxle = -4,
         .mass = 3500,
         .acceleration = 16,
         .topSpeed = 40,
         .steerAngle = 36,
         .enginePitch = 0.7f,
         .exhaust = {2.8f, 9, -1.6f},
         .boom = {0, 7, -42}});
    AddModel(truck.frame, "vehicles/truck.vox", {.voxelSize = kVehicleVoxel});

    // With all its grip, an axle that does not steer would fight every turn.
    WheelOptions third = truck.options.wheels;
    third.grip = 1.2f;
    controller.thirdLeftWheel = AddWheelCollider(truck.colliders, third, -1, kThirdAxle);
    controller.thirdRightWheel = AddWheelCollider(truck.colliders, third, 1, kThirdAxle);
    controller.thirdLeftWheelTransform = AddWheelModel(truck.wheels, third, -1, kThirdAxle);
    controller.thirdRightWheelTransform = AddWheelModel(truck.wheels, third, 1, kThirdAxle);
    // Replaces the centre that AddWheeledChassis chose from two axles, (4.6 - 4) / 2 = 0.3, with
    // one further back, towards the third axle. The height stays at the hubs: 1.3 - 2.4 = -1.1
    // from the origin.
    root.Get<Body>()->SetLocalCenterOfMass({0, third.radius - kChassisHeight, -1.4f});
    AddTrailer(truck, -5.4f);
}

// Tracked machines run on four hidden wheels. The wreck, wheels, steering angle and mass are set
// here, so whatever a caller gives for them is ignored.
Chassis AddTracked(Sandbox& sandbox, const std::string& name, const std::string& model, ChassisOptions options) {
    options.hull.wreck = model;
    // With no model, AddWheelModel leaves bare objects in place of wheels, and AddEvilForm adds no
    // wheels to chase with.
    options.wheels = {.radius = 1.2f, .track = 2.7f, .model = {}, .grip = 4, .travel = 0.3f};
    options.steerAngle = 48;
    options.mass = 4000;
    const Chassis machine = AddWheeledChassis(sandbox, sandbox.AddTemplate(Shelf::Vehicles, name, {name}), options);
    AddFigure(machine.frame, "vehicles/" + model + ".vox", {.voxelSize = kVehicleVoxel});

    TrackRollers& tracks = machine.root.Add<TrackRollers>();
    // This has to follow AddFigure, which brings the parts in. Only direct children of the frame
    // are looked at, so a roller nested deeper in the figure would not be found.
    for (const Ref<Object>& part : machine.frame.children()) {
        if (part->name().starts_with("Roller")) tracks.rollers.push_back(part);
    }
    return machine;
}

// Makes a part follow drags on the look field, about one axis only: up and down if it `tilts`,
// sideways if not. It starts disabled, and AddTurret passes each one to the TankManager.
Object& MakeSwiper(const Sandbox& sandbox, Object& part, bool tilts) {
    Swiper& swiper = part.Add<Swiper>();
    swiper.lookAroundScript = sandbox.driving.look;
    swiper.Camera = part;
    swiper.changeX = !tilts;
    swiper.changeY = tilts;
    swiper.leastTilt = -30;
    swiper.mostTilt = 10;
    swiper.SetEnabled(false);
    return part;
}

/// Returns the turret's camera.
Camera& AddTurret(const Sandbox& sandbox, const Chassis& tank, Object& tower) {
    // Below the seat, the aim holds still while the hull turns.
    Object& yaw = MakeSwiper(sandbox, tank.seat.AddChild("TurretYaw"), false);
    // The tilt hangs from the yaw and the camera from the tilt, so the view takes on both turns.
    Object& tilt = MakeSwiper(sandbox, yaw.AddChild("TurretTilt", kUp * 2.0f), true);
    ChaseCamera& view = AddBoomCamera(tilt, {0, 6, -24}, 7);
    // What the look field turns shows nothing: the turret's view takes its place.
    tank.controller._car_camera->DestroyNow();
    tank.controller._car_camera = tank.seat.AddChild("Periscope");

    // The tower belongs to the frame but the yaw to the seat, so turning the yaw does not move the
    // tower by itself. This component carries the aim across.
    CopyRotationForTankTower& follower = tower.Add<CopyRotationForTankTower>();
    follower.obj_to_copy = yaw;
    follower.objectForXZ = tank.frame;
    tower.Add<TankPlayerChecker>().tank = tank.root;

    TankManager& manager = tank.root.Add<TankManager>();
    // The barrel is not under the camera's tilt, so it has a swiper of its own with the same
    // limits to rise and fall along with the view.
    manager.swipers = {yaw, tilt, MakeSwiper(sandbox, *tower.Find("Barrel"), true)};
    manager.cameras = {view.object(), sandbox.driving.crosshair};
    manager._shoot_Button = sandbox.driving.shoot;
    manager.car_cam_panel = sandbox.driving.look;
    return *view.eye->Get<Camera>();
}

void AddCannon(const Sandbox& sandbox, Object& tank, Object& muzzle, Camera& sight) {
    ShootBehaviour& cannon = tank.Add<ShootBehaviour>();
    cannon.projectile =
        AddShell(sandbox.scene, "TankShell", {.blast = {.radius = 8}, .scale = 1.5f, .hitsPlayer = true});
    cannon.speed = 120;
    cannon.bulletExit = muzzle;
    cannon.ShootFire = AddMuzzleFlash(muzzle.AddChild("Flash", -kForward), {.scale = 3});
    cannon.shotSound = AddSound(muzzle, "Cannon", {.minDistance = 35, .maxDistance = 400});
    cannon.ak_shootCycle = 1.1f;
    // The gun starts with a full magazine.
    cannon.numberOfBullets = cannon.magazineStorage = 200;
    cannon._damage = 40;
    cannon.fpsCam = sight;
}

void AddTank(Sandbox& sandbox) {
    const Chassis tank =
        AddTracked(sandbox, "Tank", "tank",
                   {.hull = {.boxes = {Slab(3.4f, {0.9f, 3.4f}, {-5.4f, 5.6f}), Slab(2, {3.4f, 5.4f}, {-2.6f, 2.2f})},
                             .ram = 0.9f},
                    .frontAxle = 3.8f,
                    .rearAxle = -3.8f,
                    .acceleration = 18,
                    .topSpeed = 22,
                    .enginePitch = 0.6f,
                    .exhaust = {1.4f, 3.6f, -4.4f}});
    Object& tower = *tank.frame.Find("Tower");
    Object& muzzle = *tower.Find("Barrel/Muzzle");
    // AddTurret runs first, as an argument, because the cannon aims through the camera that it
    // returns.
    AddCannon(sandbox, tank.root, muzzle, AddTurret(sandbox, tank, tower));

    AddEvilForm(sandbox, tank, "tank", {0, 3.6f, -4}).isItTank = true;
    // Any nearer, and its muzzle would reach past the player.
    tank.root.Get<NavAgent>()->stoppingDistance = 18;
    EvilTankAutoShooting& gunner = tank.root.Add<EvilTankAutoShooting>();
    gunner.Tower = tower;
    // It is placed where the muzzle is now, but under the tower, so it turns with the tower and
    // does not follow the barrel's tilt.
    gunner.ShootPoint = tower.AddChild("ShootPoint", tower.PointToLocal(muzzle.position()));
    gunner._player = sandbox.player;
    gunner.SetEnabled(false);
}

// One stroke of the arm. Each part reaches its raised angle at 0.55, strikes at 0.75 and is back
// at zero at 1, so the blow is much quicker than the lift. The boom, for example, goes to -30,
// then 2, then 0. The three share their key times and so move as one arm.
Clip Digging() {
    const auto stroke = [](float raised, float struck) {
        return Keyframes<Vec3>{{0.55f, kRight * raised}, {0.75f, kRight * struck, Ease::InQuad}, {1, {}}};
    };
    return Clip(1.1f).Turn("Boom", stroke(-30, 2)).Turn("Stick", stroke(-40, 10)).Turn("Shovel", stroke(-50, 35));
}

void AddExcavator(Sandbox& sandbox) {
    // The second box is the cabin, which is off centre: it runs from -3 to 0.2, so its middle is
    // at -1.4. The evil flames below use that same -1.4 and the cabin's top, 7.8.
    const Chassis digger = AddTracked(
        sandbox, "Excavator", "excavator",
        {.hull = {.boxes = {Slab(3.4f, {0.9f, 5}, {-4.8f, 4.2f}), {{-3, 5, -1}, {0.2f, 7.8f, 2.4f}}}, .ram = 0.9f},
         .acceleration = 16,
         .topSpeed = 20,
         .enginePitch = 0.75f,
         .exhaust = {1.8f, 6.6f, -3},
         .boom = {0, 4.5f, -25}});
    Object& shovel = *digger.frame.FindDescendant("Shovel");
    AddFittedBox(shovel);
    shovel.Add<ExcavatorCollisionOffForShovel>();

    AddEvilForm(sandbox, digger, "excavator", {-1.4f, 7.8f, 0.6f}).isItExcavator = true;
    // Digging is the state the animator rests in, so it is added disabled; enabled, it would dig
    // from the start.
    digger.root.Add<Animator>(AnimatorController().Rest(Digging())).SetEnabled(false);
}

}  // namespace

void AddCars(Sandbox& sandbox) {
    // Just behind the body, which ends at -5.1. AddNitro mirrors it to the left side.
    const Vec3 tailpipe{1.4f, 0.9f, -5.4f};
    AddNitro(sandbox, AddCar(sandbox, "Coupe", "coupe", {.hull = Saloon(4.4f), .acceleration = 20, .topSpeed = 48}),
             tailpipe);
    AddCar(sandbox, "Taxi", "taxi", {.hull = Saloon(4.8f), .enginePitch = 1.1f});
    AddNitro(sandbox, AddCar(sandbox, "Patrol", "patrol", {.hull = Saloon(4.8f), .acceleration = 19, .topSpeed = 46}),
             tailpipe);
    // A single tall box, so the last box is the body itself and the flames burn on its top, at
    // 5.6.
    AddCar(sandbox, "Camper", "camper",
           {.hull = {{Slab(2.4f, {0.9f, 5.6f}, {-5.1f, 5.1f})}},
            .acceleration = 14,
            .topSpeed = 35,
            .enginePitch = 0.9f,
            .boom = {0, 3.6f, -21}});

    const Chassis stomper =
        AddCar(sandbox, "Stomper", "stomper",
               {.hull = {.boxes = {Slab(3, {2, 6}, {-5.1f, 5.1f}), Slab(2.2f, {6, 8}, {-1.2f, 1.6f})}, .ram = 0.5f},
                .wheels = {.radius = 2, .track = 2.7f, .model = "wheel_studded", .grip = 3.4f, .travel = 0.9f},
                .frontAxle = 3.4f,
                .rearAxle = -3.4f,
                .mass = 2500,
                .steerAngle = 32,
                .enginePitch = 0.8f,
                .exhaust = {1.4f, 4, -5.5f},
                .boom = {0, 4.8f, -24}});
    AddNitro(sandbox, stomper, {1.4f, 4, -5.4f});

    // The marker's height is measured from the ground, so at 6 it floats 2.2 above the roof.
    MakeReward(AddCar(sandbox, "Racer", "racer",
                      {.hull = Saloon(3.8f),
                       .wheels = {.track = 2.3f, .model = "wheel_gold", .grip = 5.5f},
                       .acceleration = 27,
                       .topSpeed = 66,
                       .steerAngle = 24,
                       .enginePitch = 1.3f,
                       .exhaust = {0.4f, 1.6f, -5.5f}}),
               6);
    AddTruck(sandbox);
}

void AddTrackedVehicles(Sandbox& sandbox) {
    AddTank(sandbox);
    AddExcavator(sandbox);
}

}  // namespace rubble::content
