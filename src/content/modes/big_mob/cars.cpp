// The arena's ramming cars, whose bodies are voxel models.
#include "modes/big_mob/cars.h"

#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/modes/big_mob/big_mob.h"
#include "content/sandbox/vehicles/vehicle_kit.h"
#include "content/voxel/classic_models.h"
#include "sandbox/menus/reward_buttons.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "voxel/debris.h"

namespace rubble::content {
namespace {

using namespace big_mob;

struct Rammer {
    std::string_view name;
    std::string_view model;
    float acceleration;
    float topSpeed;
    /// The slower, the harder it hits.
    float ram;
};

// Speed is paid for with ramming force: top speed times `ram` stays between 46.75 and 48.3 for
// these four. Keep to that when adding a car, or it will outclass the others.
constexpr Rammer kRammers[] = {{"Roller", "roller", 18, 42, 1.15f},
                               {"Plough", "plough", 19, 46, 1.05f},
                               {"Tusker", "tusker", 21, 50, 0.95f},
                               {"Auger", "auger", 23, 55, 0.85f}};
// From the middle of one car to the middle of the next.
constexpr float kBayWidth = 14;

void AddBodywork(Object& frame, const std::string& path) {
    // Measured at the same voxel size as the model below, so that the offset fits its scale.
    const Vec3 middle = ModelMesh(frame.game(), path, {.voxelSize = kVehicleVoxel})->bounds().center();
    VoxelObject& model =
        AddClassicModel(frame.AddChild("Bodywork", middle), Classic::Hull, path, {.voxelSize = kVehicleVoxel});
    // The car's one collider is on its root: a beam that met the bodywork first would cost it no health.
    model.startWithPhysics = model.createCollider = model.addVoxelCollider = false;
    // A beam hits fifty times a second, and every chip is a body.
    model.destructionGS->collisionStrength = 12;
    // Larger fragments mean fewer bodies for the same damage.
    model.destructionFNRS->minFragmentSize = 10;
    model.destructionFNRS->maxFragmentSize = 18;
}

// Builds one car on an empty root. The chassis comes first, because the bodywork and the nitro
// attach to what it returns and the body settings need the Body that it puts on the root.
void AddRammer(const Sandbox& sandbox, Object& root, const Rammer& rammer) {
    // With a ridge for a roof and its weight on the ground, it rolls back on to its wheels however it lands.
    const HullOptions hull{.boxes = {{{-2.4f, 0.9f, -4.9f}, {2.4f, 3, 5.4f}}, {{-0.1f, 3, -2}, {0.1f, 4.8f, 0}}},
                           .wreck = std::string(rammer.model),
                           .ram = rammer.ram};
    const Chassis car = AddWheeledChassis(sandbox, root,
                                          {.hull = hull,
                                           .wheels = {.model = "wheel_studded", .travel = 0.5f},
                                           .frontAxle = 2.6f,
                                           .acceleration = rammer.acceleration,
                                           .topSpeed = rammer.topSpeed,
                                           .steerAngle = 30,
                                           .enginePitch = 0.85f,
                                           .boom = {0, 5, -23}});
    // The root stands kChassisHeight above the ground, so lowering the centre of mass by as much
    // puts it at ground level. Change one and the other must follow.
    root.Get<Body>()->SetExcludedLayers(layers::kChip).SetAngularDrag(2).SetLocalCenterOfMass(-kUp * kChassisHeight);
    // `hull` was copied into the chassis options, so its wreck name is still there to name the
    // model file. The body and its wreck thus share one name.
    AddBodywork(car.frame, "vehicles/" + hull.wreck + ".vox");
    AddNitro(sandbox, car, {1.4f, 1.1f, -5.4f});
}

// Builds the row as an inactive template, centred on its own origin.
Object& AddCarSet(const Sandbox& sandbox) {
    Object& set = sandbox.scene.AddTemplate("Cars").SetActive(false);
    // Four cars give -14 * 3 / 2 = -21, and so places at -21, -7, 7 and 21. These fit the pits,
    // which are 60 wide; a fifth car would move the outer ones to -28 and 28, only 2 from the
    // edges.
    float x = -kBayWidth * (std::ssize(kRammers) - 1) / 2;
    for (const Rammer& rammer : kRammers) {
        Object& root = set.AddChild(std::string(rammer.name), {x, kChassisHeight, 0});
        AddRammer(sandbox, root, rammer);
        // The set is placed turned half round.
        root.SetLocalEulerAngles({0, kSouth, 0});
        x += kBayWidth;
    }
    return set;
}

// Makes a button with two ways to be used: a press, or the N key, calls the manager, while the
// small marker in its corner calls the reward component.
Object& AddFreshCarsButton(const Hud& hud, SpawnedCarsManager& manager) {
    const ButtonLook look{.text = "New cars", .icon = Icon::Car, .color = theme::kGreen};
    Button& button =
        WithKey(Key::N, AddButton(hud.common, "NewCars", At(Anchor::TopLeft, {18, -100}, {216, 64}), look));
    button.onClick.Add(manager, &SpawnedCarsManager::ReSpawnSetOfCars);

    // Sits on the button's own object, and is handed the marker's object as its icon.
    ResetCarsButtonReward& reward = button.object().Add<ResetCarsButtonReward>();
    Button& marker = AddRoundButton(button, "NewCarsReward", At(Anchor::BottomRight, {8, -10}, Vec2(34)), Icon::Video,
                                    theme::kYellow);
    marker.onClick.Add(reward, &ResetCarsButtonReward::ADwatched);
    reward.rewardIcon = marker.object();
    // Returned hidden. The caller gives it to the manager, which must hold it to be able to show
    // it.
    return button.object().SetActive(false);
}

}  // namespace

void AddArenaCars(const Sandbox& sandbox) {
    constexpr float kPlaneHeight = 12;
    // The middle of the pits, (0, 0, -129), shared by the manager and the plane so that both move
    // with kArenaPits.
    const Vec3 pits{kArenaPits.center().x, 0, kArenaPits.center().y};
    // Made before the button, whose click is bound to it.
    SpawnedCarsManager& manager = sandbox.scene.Add("CarManager", pits).Add<SpawnedCarsManager>();
    manager.cars_sets = {AddCarSet(sandbox)};
    manager._vehicle_drive = sandbox.OnPlayer<VehicleDriving>();
    manager.spawnCarSetButton = AddFreshCarsButton(sandbox.hud, manager);

    Object& plane = sandbox.scene.Add("CarPlane", pits);
    // Scaled to the pits' 60 by 34, so the checker's area follows when they are resized.
    plane.SetLocalScale({kArenaPits.size().x, kPlaneHeight, kArenaPits.size().y});
    plane.Add<CarsOnThePlaneChecker>().spawn_cars_manager = manager;
}

}  // namespace rubble::content
