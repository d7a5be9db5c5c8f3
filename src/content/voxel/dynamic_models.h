// Makes objects destructible with the dynamic voxel engine, tuned and with their debris, dust and sound.
//
//     AddVoxelManager(scene);  // Once in every scene that has any of these.
//     AddDynamicBuilding(scene.Add("Barn", {40, 0, 10}), "buildings/barn.vox").object().SetTag(tags::kBuilding);
//     AddDynamicProp(crate, "street/crate.vox", {.mode = dynamic::DestructionMode::VoxelFragment});
//
// The object must keep a scale of 1. It gets a first child, "Voxel Mesh", which has the mesh and the collider a few
// frames after the object starts, and takes the object's tag. A path is one that was given to `SaveBreakable`.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/scene.h"
#include "voxel/dynamic/destruction_tools.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::content {

struct DynamicOptions {
    /// By default 0.5 for a building or a block and 0.25 for a prop, as their models are drawn.
    std::optional<float> voxelSize;
    dynamic::DestructionMode mode = dynamic::DestructionMode::SphereBasedFragments;
    /// What becomes of parts that are cut loose.
    dynamic::IsolationMode isolation = dynamic::IsolationMode::Fragment;
};

/// The settings asset of a mode, with its fragment templates.
std::shared_ptr<const dynamic::DynSettings> DynamicSettings(Game& game, dynamic::DestructionMode mode);

void AddVoxelManager(Scene& scene);

/// Fixed in place, standing on the object's origin and held up by its lowest layer. One can walk into it.
DynamicVoxelObj& AddDynamicBuilding(Object& object, std::string_view path, const DynamicOptions& options = {});
/// A convex body standing on the object's origin, as heavy as its voxels make it.
DynamicVoxelObj& AddDynamicProp(Object& object, std::string_view path, const DynamicOptions& options = {});

/// A fixed cube of one colour, centred on the object and tagged "block", that reports what is left of it.
DynamicVoxelObj& AddDynamicBlock(Object& object, Color color, int cells = 8, const DynamicOptions& options = {});
/// The same from a model of any shape and colours.
DynamicVoxelObj& AddDynamicBlock(Object& object, std::string_view path, const DynamicOptions& options = {});

/// A cube of one colour with a body and a box collider, centred on the object, which is switched off when it is gone.
DynamicVoxelObj& AddDynamicCube(Object& object, Color color, int cells, const DynamicOptions& options = {});

/// A blast that waits for `Explode`. It reaches objects within `reach` units and takes a ball of `voxels` out of each.
Explosive& AddExplosive(Object& object, float reach, float voxels = 4);

}  // namespace rubble::content
