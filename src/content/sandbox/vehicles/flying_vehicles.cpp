#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/vehicles/vehicle_kit.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "content/scenery/scenery.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/photo.h"
#include "engine/ui/joystick.h"
#include "sandbox/vehicles/aircraft.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/vehicles/helicopter_gun.h"
#include "sandbox/vehicles/nitro.h"
#include "sandbox/vehicles/vehicle_cameras.h"
#include "sandbox/vehicles/vehicle_health.h"

namespace rubble::content {
namespace {

/// What has no wheels is placed this far above the aimed point, and so stands on it.
constexpr float kOriginHeight = 0.7f;
/// More than it flies in a physics step, so that a crash is felt while it still has its speed.
constexpr float kFeelerReach = 1.6f;
/// Gentler than a car's: an aircraft keeps its speed after a crash, and would bore on through the ground.
constexpr float kRam = 0.1f;

struct AircraftOptions {
    HullOptions hull;
    float realSpeed;
    std::string sound;
    Vec3 boom;
};

void ConnectPanel(const Sandbox& sandbox, HelicopterController& flight) {
    const DrivingControls& controls = sandbox.driving;
    flight._vehicle_contr_panel = sandbox.hud.vehicle;
    flight.panel_of_car_cam_rotation = controls.look;
    flight.joystick = controls.stick;
    flight.joystick_controller = controls.stick->object();
    flight._shoot_Button = controls.shoot;
    flight.helicopter_crosshair = controls.crosshair;
    flight.hand_breaker = controls.brake;
    flight.vehicle_controller = controls.layouts;
    flight.forwardGoBut = controls.forward;
    flight.backGoBut = controls.back;
    flight.protect_panel = controls.pedalGuard;
}

/// Its model is named like its wreck.
Hull AddAirframe(Sandbox& sandbox, const std::string& name, const AircraftOptions& options) {
    // The line of sight meets the line of fire about this far ahead.
    constexpr float kSightRange = 90;
    Object& root = sandbox.AddTemplate(Shelf::Vehicles, name, {name});
    const Hull hull = AddHull(root, options.hull, kOriginHeight, kFeelerReach);
    MakeDrivable(sandbox, hull);
    AddFigure(hull.frame, "vehicles/" + options.hull.wreck + ".vox", {.voxelSize = kVehicleVoxel});

    HelicopterController& flight = root.Add<HelicopterController>();
    // Only its pilot turns it: a brush with a wall must not send it spinning.
    flight.controller = root.Get<Body>()->SetMass(1500).SetDrag(0.3f).SetFrozen(Freeze::Rotation);
    flight.realSpeed = options.realSpeed;
    flight._helicopter_body = hull.frame;
    flight.helicopter_engine_sound =
        AddEngineSound(root, options.sound, 0.9f, 1.3f, options.realSpeed * Clock::kFrameTime);
    Object& mast = root.AddChild("CameraMast", kUp * 3.0f);
    const float tilt = std::atan2(mast.localPosition().y + options.boom.y, kSightRange) * kRadToDeg;
    flight._car_camera = AddBoomCamera(mast, options.boom, tilt).object();
    ConnectPanel(sandbox, flight);
    return hull;
}

HelicopterShooting& AddTwinGun(const Hull& aircraft, Object& projectile, std::string_view sound) {
    HelicopterShooting& gun = aircraft.root.Add<HelicopterShooting>();
    gun.projectile = projectile;
    gun.bulletExit = gun.bulletExitLeft = aircraft.frame.Find("MuzzleL");
    gun.bulletExitRight = aircraft.frame.Find("MuzzleR");
    gun.ShooEffect1 = AddMuzzleFlash(gun.bulletExitLeft->AddChild("Flash", -kForward), {.scale = 1.6f});
    gun.ShooEffect2 = AddMuzzleFlash(gun.bulletExitRight->AddChild("Flash", -kForward), {.scale = 1.6f});
    gun.shotSound = AddSound(aircraft.root, sound, {.volume = 0.7f, .minDistance = 30, .maxDistance = 300});
    return gun;
}

void AddHelicopter(Sandbox& sandbox) {
    const HullOptions hull{.boxes = {{{-2, 0, -2.8f}, {2, 5.4f, 4.4f}}, {{-1, 3, -9.2f}, {1, 5, -2.8f}}},
                           .wreck = "helicopter",
                           .ram = kRam};
    const Hull helicopter = AddAirframe(sandbox, "Helicopter", {hull, 1900, "RotorLoop", {0, 9, -25}});
    Object& root = helicopter.root;

    Rotor2RotationScript& rotors = root.Add<Rotor2RotationScript>();
    rotors.rotation_speed = 23;
    rotors.rotor1 = helicopter.frame.Find("LowerRotor");
    rotors.rotor11 = helicopter.frame.Find("UpperRotor");
    rotors.rotor2 = helicopter.frame.Find("TailRotor");
    root.Get<HelicopterController>()->rotors_Controller = rotors;

    HelicopterHealth& health = root.Add<HelicopterHealth>();
    health.bursted_helicopter_body = root.Get<VehicleHealthManager>()->bursted_vehicle;
    health.player = sandbox.player;

    const BulletOptions round{.caliber = 0.3f, .blastRadius = 2.5f, .bore = 4, .hurtsPlayer = true};
    HelicopterShooting& gun = AddTwinGun(helicopter, AddBullet(sandbox.scene, "HelicopterRound", round), "HeavyShot");
    // The barrels meet at about the distance from which an evil one attacks.
    const Vec3 focus = helicopter.frame.PointToWorld({0, -0.5f, 48});
    for (const Ref<Object>& barrel : {gun.bulletExitLeft, gun.bulletExitRight}) barrel->LookAt(focus);
    gun.speed = 150;
    gun.ak_shootCycle = 0.18f;
    gun._damage = 5;

    AddEvilForm(sandbox, helicopter, "helicopter", {0, 5.2f, -1.6f}).isItHelicopter = true;
    // From straight above, it could not be seen or shot at.
    root.Get<NavAgent>()->stoppingDistance = 30;
    EvilHelicopterController& hunter = root.Add<EvilHelicopterController>();
    hunter._helicopter_body = helicopter.frame;
    hunter.player = sandbox.player;
    hunter.SetEnabled(false);
}

void AddJet(Sandbox& sandbox) {
    const HullOptions hull{.boxes = {{{-1.4f, 0, -9.8f}, {1.4f, 4, 5.2f}}, {{-6, 2.2f, -7.6f}, {6, 2.8f, -5}}},
                           .convex = false,
                           .wreck = "jet",
                           .ram = kRam};
    const Hull jet =
        AddAirframe(sandbox, "Jet", {hull, JetNitroBoostScript().init_jet_speed, "JetLoop", {0, 7.5f, -29}});

    const ShellOptions rocket{.blast = {.radius = 6}, .model = "weapons/rocket.vox", .scale = 1.6f};
    HelicopterShooting& gun = AddTwinGun(jet, AddShell(sandbox.scene, "JetRocket", rocket), "RocketLaunch");
    gun.speed = 170;
    gun.ak_shootCycle = 0.45f;
    gun._damage = 30;

    JetNitroBoostScript& nitro = jet.root.Add<JetNitroBoostScript>();
    nitro.NitroCircleBar = sandbox.driving.jetNitroGauge;
    nitro._nitroBoost_but = sandbox.driving.jetNitro;
    std::vector<Vec3> nozzles;
    for (const char* name : {"NozzleL", "NozzleR"}) {
        Object& nozzle = *jet.frame.Find(name);
        AddJetFlame(nozzle, {.scale = 0.55f});
        nozzles.push_back(nozzle.localPosition());
    }
    FitNitro(nitro, jet.frame, nozzles);
}

/// The floor, and the walls on either side of the two ways in.
std::vector<Bounds> BasketSolid() {
    std::vector<Bounds> boxes{{{-3, 0, -3}, {3, 0.4f, 3}}};
    const auto addWall = [&](Vec3 corner, Vec3 opposite) {
        boxes.push_back({glm::min(corner, opposite), glm::max(corner, opposite)});
    };
    for (const float x : {-1.0f, 1.0f}) {
        addWall({2.6f * x, 0.4f, -3}, {3 * x, 2.6f, 3});
        for (const float z : {-1.0f, 1.0f}) addWall({1.4f * x, 0.4f, 2.6f * z}, {2.6f * x, 2.6f, 3 * z});
    }
    return boxes;
}

/// The basket, and the envelope as `addEnvelope` makes it.
void AddBalloonLook(Object& frame, Scenery::Maker addEnvelope) {
    AddModel(frame, "vehicles/basket.vox", {.voxelSize = kVehicleVoxel});
    addEnvelope(frame.AddChild("Envelope", kUp * 8.8f), {"vehicles/envelope", Make::Balloon});
}

void AddBalloon(Sandbox& sandbox) {
    const Sprite icon = IconOf(sandbox.scene.game(), [](Object& set) { AddBalloonLook(set, AddLikeness); });
    Object& root = sandbox.AddTemplate(Shelf::Vehicles, "HotAirBalloon", {"Balloon", icon});
    const Hull balloon = AddHull(root, {BasketSolid(), false, "basket", 0}, kOriginHeight, 0);
    AddBalloonLook(balloon.frame, AddPiece);
    // A shot at the hull itself is passed on to the envelope below it, finds no voxels and flies on. This stops it.
    Object& lining = root.AddChild("Lining").SetLayer(root.layer()).SetLocalScale(0.97f);
    lining.Add<MeshCollider>(root.Get<MeshCollider>()->shape());

    airbaloonflightscript& flight = root.Add<airbaloonflightscript>();
    flight.controller = root.Get<Body>()->SetMass(600).SetFrozen(Freeze::Rotation);
    flight.realSpeed = 360;
    flight._player_transform = sandbox.player;
    Object& burner = balloon.frame.AddChild("Burner", kUp * 6.8f);
    flight.fire_particles = AddFire(burner, {.scale = 0.8f, .waits = true});
    flight.fire_sound = AddSound(burner, "FireLoop", {.loop = true});
}

}  // namespace

void AddAircraft(Sandbox& sandbox) {
    AddHelicopter(sandbox);
    AddJet(sandbox);
    AddBalloon(sandbox);
}

}  // namespace rubble::content
