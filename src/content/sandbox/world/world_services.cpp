#include "content/sandbox/world/world_services.h"

#include <fmt/core.h>

#include "content/sandbox/sandbox.h"
#include "content/voxel/classic_models.h"
#include "content/voxel/dynamic_models.h"
#include "engine/physics/collider.h"
#include "sandbox/world/map_start.h"
#include "sandbox/world/runtime_navigation.h"
#include "sandbox/world/tags.h"
#include "voxel/debris.h"

namespace rubble::content {
namespace {

using namespace layers;

struct LayerRule {
    Layer layer;
    LayerMask passesThrough;
};

/// A shot that must hit the player includes `kPlayer` in its own body.
constexpr LayerRule kLayerRules[] = {
    // The chips of one bullet linger in its hole, where they would stop the rest of the burst.
    {kProjectile, {kProjectile, kBlast, kPickup, kPlayer, kChip}},
    {kBlast, {kBlast, kPickup, kBorder}},
    {kPickup, {kPickup, kCreature, kBodyPart}},
    {kPortal, LayerMask::All().Without({kPlayer, kCreature})},
    // A block has a kinematic body of its own, which would shove the car that it rides on.
    {kCarBlock, {kCarBlock, kVehicle, kHull}},
    {kBlockCell, LayerMask::All()},
};

/// How often the mesh follows the craters of ground that can be dug.
constexpr float kCraterRefreshPeriod = 0.5f;

/// One builder for the whole map, which serves until the surface is built, and four for where the player starts.
void AddLocalBuilders(const Sandbox& sandbox) {
    // A builder's box snaps down by up to a tenth of its size.
    constexpr float kSnapAllowance = 1.25f;
    const Bounds& area = sandbox.options.area;
    auto& ground = sandbox.scene.Add("GroundNavigation", area.center()).Add<LocalNavMeshBuilder>();
    ground.m_Size = area.size() * kSnapAllowance;
    sandbox.Manager<NavMeshUpdatersController>().groundBuider = ground;

    int number = 0;
    for (const Vec3 side : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)}) {
        Object& box = sandbox.managers.AddChild(fmt::format("NavigationBox{}", ++number));
        const Vec3 size = box.Add<LocalNavMeshBuilder>().m_Size;
        box.SetPosition(sandbox.options.start + side * size / 2.0f).Add<NavMeshObjectsInAreaChecker>();
    }
}

void AddNavigation(const Sandbox& sandbox) {
    const Bounds& area = sandbox.options.area;
    auto& surface = sandbox.Manager<NavSurface>();
    // The box lies around the origin, where the managers are.
    surface.size = 2.0f * glm::max(-area.min, area.max);
    surface.buildAtStart = false;
    if (sandbox.options.destructibleGround) surface.refreshPeriod = kCraterRefreshPeriod;
    sandbox.Manager<BuildNavMeshAtRuntime>().nav_mesh_surf = surface;
    sandbox.scenery.Add<NavMeshSourceTag>();
    AddLocalBuilders(sandbox);
}

/// Voxel ground has no collider in the first frames.
void AddTemporaryFloor(const Sandbox& sandbox) {
    constexpr float kThickness = 2;
    const Bounds& area = sandbox.options.area;
    Object& floor = sandbox.scene.Add("TemporaryFloor", WithY(area.center(), -kThickness / 2));
    floor.SetTag(tags::kGround).SetLayer(kGround).Add<BoxCollider>(WithY(area.size(), kThickness));
    auto& remover = sandbox.Manager<FakeGroundDeleteScript>();
    remover.fake_ground = floor;

    // A mesh built meanwhile would be of the bedrock alone, and the creatures of a loaded map would snap down to it.
    NavMeshSourceTag& source = *sandbox.scenery.Get<NavMeshSourceTag>();
    source.SetEnabled(false);
    remover.onDeleted.Add(source, &Component::SetEnabled, true);
}

}  // namespace

void SetLayerRules(Physics& physics) {
    for (const LayerRule& rule : kLayerRules) {
        for (int index = 0; index < kLayerCount; ++index) {
            const auto other = static_cast<Layer>(index);
            if (rule.passesThrough.Has(other)) physics.SetLayersMeet(rule.layer, other, false);
        }
    }
}

void AddWorldServices(const Sandbox& sandbox) {
    sandbox.Manager<PhysicsSettings>();
    AddClassicVoxelServices(sandbox.scene);
    AddVoxelManager(sandbox.scene);
    AddNavigation(sandbox);
    if (sandbox.options.destructibleGround) AddTemporaryFloor(sandbox);
}

}  // namespace rubble::content
