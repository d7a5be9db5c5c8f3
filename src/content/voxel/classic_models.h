// Puts destructible models of the classic engine on objects, tuned for what they are, with their dust and sounds.
//
//     AddClassicVoxelServices(scene);                                                     // once a map
//     AddStandingModel(scene.Add("Bakery", spot), Classic::Building, "buildings/shop.vox");
//     AddBlockModel(blockTemplate, Classic::Block, "blocks/brick.vox").collapse = true;   // change what you need
#pragma once

#include <optional>
#include <string_view>

#include "voxel/classic/voxel_object.h"

namespace rubble::content {

/// What a model is. It decides the tag, the way it breaks, its body and the size of its voxels.
enum class Classic {
    /// Stays put, sheds debris and drops the parts that are cut off. Voxels of 0.5.
    Building,
    /// The same, but it topples once more than a chip has been cut off: a tower, a tree, a lamp post. Voxels of 0.5.
    Toppling,
    /// Stays put and sheds debris that soon goes. Voxels of 1.
    Ground,

    // Props that can be grabbed, with voxels of 0.25.
    /// Crumbles to dust, and stands fast until it is hit.
    PassiveProp,
    /// A loose body that bursts into cubes, which stay.
    ActiveProp,
    /// A loose body that breaks into chunks: those of its fragment list file, or else random ones.
    ChunkyProp,

    // These fragment and report to a `VoxelOwner`. Voxels of 0.5.
    /// Fill its grid: its owner counts every cell.
    Block,
    /// It shows nothing until its owner runs `ChangeColorInASchedule`.
    CarBlock,
    /// The direct child of its boat, whose body it joins.
    Hull,
    /// It needs a parent, and has its owner on its own object. Voxels of 1.
    MonsterPart,

    /// Fragments, and joins the body above it. Voxels of 0.5.
    Balloon,
    /// Only to look at and recolour: it has no collider. Voxels of 0.5.
    ColorBlock,
};

struct ClassicOptions {
    /// In place of the kind's own.
    std::optional<float> voxelSize;
    VoxelObject::PivotType pivot = VoxelObject::PivotType::Center;
};

/// Makes `object` itself the model, which tags it and will scale it. It must have no children.
VoxelObject& AddClassicModel(Object& object, Classic kind, std::string_view path, const ClassicOptions& options = {});

/// Adds the model as a child, with the middle of its base on `parent`. It is named after `parent` and " Model".
VoxelObject& AddStandingModel(Object& parent, Classic kind, std::string_view path, const ClassicOptions& options = {});

/// Adds "Holder/Model" below a block's `owner`, where the owner's reports come from.
VoxelObject& AddBlockModel(Object& owner, Classic kind, std::string_view path, const ClassicOptions& options = {});

/// The `SoundManager` and the `FragmentsAmountController` that every scene with classic models needs.
void AddClassicVoxelServices(Scene& scene);

}  // namespace rubble::content
