/*
 * Lays out one plot of classic models, each standing on its own empty spot below a single yard
 * object. Spots are given in the yard's coordinates, so the whole plot moves with its origin.
 * Every spot is turned about the vertical, by half a turn unless a yaw is given.
 */
#include "content/voxel/classic_yard.h"

#include "content/voxel/classic_models.h"
#include "engine/scene/scene.h"

namespace rubble::content {

Object& AddClassicYard(Scene& scene, Vec3 origin) {
    using enum Classic;
    using enum VoxelObject::PivotType;
    Object& yard = scene.Add("Classic Yard", origin);
    const auto spot = [&](std::string name, float x, float z, float yaw = 180) -> Object& {
        return yard.AddChild(std::move(name), {x, 0, z}).SetLocalEulerAngles({0, yaw, 0});
    };

    // Sunk as far as it stood proud, the slab has its top at the origin.
    VoxelObject& ground = AddStandingModel(spot("Ground", 0, 0), Ground, "destroy-ground.vox");
    // For a centred pivot the offset is half the height: a slab 4 cells high with voxels of 1
    // stands with its centre at 2, and negated at -2, which brings its top to 0.
    ground.object().SetLocalPosition(-ground.object().localPosition());

    AddStandingModel(spot("Cottage", -14, 10), Building, "buildings/cottage.vox", {.pivot = Standard});
    AddStandingModel(spot("Lighthouse", 14, 14, 225), Toppling, "buildings/lighthouse.vox");
    AddStandingModel(spot("Oak", 22, -4), Toppling, "nature/oak.vox");
    AddStandingModel(spot("Rocks", -20, -12), Building, "nature/rocks.vox", {.pivot = Min});

    AddStandingModel(spot("Hay Bale", -10, -12), PassiveProp, "street/hay_bale.vox");
    AddStandingModel(spot("Crate", -3, -12, 160), ActiveProp, "street/crate.vox");
    AddStandingModel(spot("Statue", 4, -10), ChunkyProp, "street/statue.vox");
    AddStandingModel(spot("Barrel", 11, -12), ChunkyProp, "street/barrel.vox").destructionPFS->useJobFragmentation =
        false;
    AddStandingModel(spot("Color Block", 17, -13), ColorBlock, "blocks/stone.vox");
    return yard;
}

}  // namespace rubble::content
