#include "content/kit/models.h"
#include "content/sandbox/maps/sandbox_maps.h"
#include "content/sandbox/sandbox.h"
#include "content/voxel/classic_models.h"
#include "content/voxel/dynamic_models.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr Color kGrass = Color::Hex(0x74c442);

void AddLawn(Object& lawn) {
    const Vec3 size(400, 20, 400);
    lawn.SetTag(tags::kGround).SetLayer(layers::kGround).SetLocalPosition({0, -size.y / 2, 0});
    lawn.Add<MeshRenderer>(BoxMesh(size, kGrass, 2));
    lawn.Add<BoxCollider>(size);
}

void BuildMap(Scene& scene) {
    const Sandbox sandbox = AddSandbox(scene, {});
    AddLawn(sandbox.scenery.AddChild("Ground"));
    AddStandingModel(sandbox.scenery.AddChild("Barn", {-30, 0, 70}).Rotate({0, 180, 0}), Classic::Building,
                     "buildings/barn.vox");
    AddDynamicBuilding(sandbox.scenery.AddChild("Cottage", {30, 0, 70}).Rotate({0, 180, 0}).SetTag(tags::kBuilding),
                       "buildings/cottage.vox");
}

void BuildPoster(Object& set) {
    AddLawn(set.AddChild("Ground"));
    AddModel(set.AddChild("Barn"), "buildings/barn.vox", {.voxelSize = 0.5f});
}

}  // namespace

MapEntry OpenFieldMap() {
    return {.name = std::string(SandboxSceneLoad::SandboxSceneKey),
            .blurb = "A wide meadow with room for anything. Spawn it, build it, break it.",
            .build = BuildMap,
            .poster = {BuildPoster, {22, 14, 42}, {0, 9, 0}}};
}

}  // namespace rubble::content
