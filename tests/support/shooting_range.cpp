/*
 * Sets up targets for shooting: houses of either voxel kind and a creature that stays put. Each is
 * put together while inactive and switched on when complete, so its components start with
 * everything in place. The houses then get some frames to build before they are returned.
 */
#include "support/shooting_range.h"

#include "content/voxel/classic_models.h"
#include "content/voxel/dynamic_models.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/world/markers.h"

namespace rubble {
namespace {

constexpr std::string_view kHouse = "buildings/townhouse.vox";
constexpr float kHalfDepth = 7;
constexpr int kFramesToBuild = 12;

}  // namespace

Object& ShootingRange::AddPlot(Vec3 front) {
    // `front` is where the facade stands: the middle lies 7 units behind it, and the half turn
    // faces the house back towards it.
    return game().Create("House", front + kForward * kHalfDepth).SetActive(false).SetEulerAngles({0, 180, 0});
}

VoxelObject& ShootingRange::AddClassicHouse(Vec3 front) {
    Object& plot = AddPlot(front);
    VoxelObject& house = content::AddStandingModel(plot, content::Classic::Building, kHouse);
    plot.SetActive(true);
    Frames(kFramesToBuild);
    return house;
}

DynamicVoxelObj& ShootingRange::AddDynamicHouse(Vec3 front) {
    DynamicVoxelObj& house = content::AddDynamicBuilding(AddPlot(front), kHouse);
    house.object().SetActive(true);
    Frames(kFramesToBuild);
    return house;
}

MobBasicBehavior& ShootingRange::AddDummy(Vec3 feet) {
    Object& dummy = game().Create("Dummy", feet).SetActive(false);
    dummy.Add<BoxCollider>(Vec3(4), kUp * 2.1f);
    dummy.Add<Body>().SetKinematic(true);
    dummy.Add<NextbotScript>();
    MobBasicBehavior& creature = dummy.Add<MobBasicBehavior>();
    creature._health = 1000;
    creature._mobs_controller_obj = registry();
    creature.agent = dummy.Add<NavAgent>();
    // With the agent and the behaviour off, the dummy neither walks nor acts, but its collider and
    // health are there to be hit.
    creature.agent->SetEnabled(false);
    creature.SetEnabled(false);
    dummy.SetActive(true);
    return creature;
}

}  // namespace rubble
