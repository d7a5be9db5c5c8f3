// The assets that say how dynamic objects are meshed, how they break and what becomes of parts that come loose.
#pragma once

#include <cstdint>
#include <variant>

#include "engine/scene/ref.h"

namespace rubble {

class Object;

namespace dynamic {

/// A fragment reaches the square root of a radius drawn from min up to, but not including, max.
struct SphereFragmenterData {
    int minSphereRadius = 5;
    int maxSphereRadius = 10;
    /// Without effect: every removed voxel ends up in a fragment.
    float fragmentCover = 0.5f;
};

struct VoxelFragmenterData {
    /// The share of the removed voxels that fly off.
    float cover = 0.5f;
};

/// What one request may use in place of its object's defaults.
using FragmenterSettings = std::variant<std::monostate, SphereFragmenterData, VoxelFragmenterData>;

/// What becomes of the voxels that a request removes.
enum class DestructionMode {
    Remove,
    /// They fly off as one piece.
    SingleFragment,
    /// They fly off as many chips.
    SphereBasedFragments,
    /// Some fly off one by one, as copies of `voxelPrefab`.
    VoxelFragment,
};

struct DynSettings {
    DestructionMode destructionMode = DestructionMode::SphereBasedFragments;
    /// Carries a voxel object without a provider, with `setPivot` off.
    Ref<Object> fragmentPrefab;
    /// A unit cube that removes itself.
    Ref<Object> voxelPrefab;
    SphereFragmenterData defaultSphereSettings;
    VoxelFragmenterData defaultVoxelSettings;
};

/// What becomes of voxels that no longer hang together with the anchored part.
enum class IsolationMode { None, Remove, Fragment };

/// The face of the grid that holds an object. With none, the part with the lowest cell stays.
enum class IsolationOrigin { XPos, XNeg, YPos, YNeg, ZPos, ZNeg, None };

struct IsoSettings {
    IsolationMode isolationMode = IsolationMode::Fragment;
    bool runIsolationOnStart = true;
    Ref<Object> isolationFragmentPrefab;
    /// Parts of no more voxels than this vanish.
    int minVoxelCount = 0;
};

/// What an object does to itself when its last voxel is gone.
enum class EmptyAction { Destroy, Deactive, None };

enum class MeshCalculationType {
    Simple,
    /// A job for each axis, side by side.
    Parallel3,
};

struct MeshSettingsObj {
    EmptyAction emptyAction = EmptyAction::Destroy;
    bool useThreadedCollisionBaking = true;
    /// Without effect: shapes made of cells need no cleaning.
    std::uint32_t cookingOptions = 0;
    /// Holds the object's body still until it has something to collide with.
    bool freezeRbWhileBaking = true;
    MeshCalculationType mesherType = MeshCalculationType::Simple;
    /// Whether quads become a mesh on a worker too.
    bool meshConstructionJob = true;
};

}  // namespace dynamic
}  // namespace rubble
