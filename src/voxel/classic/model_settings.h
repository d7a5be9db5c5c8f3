// Everything about a classic voxel model that a scene or a template tunes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/render/material.h"

namespace rubble::classic {

struct DestructionGeneralSettings {
    /// A hit must be stronger than this to do anything.
    float minCollisionMag = 0.35f;
    /// How many voxels a hit of strength 1 removes.
    float collisionStrength = 30;
    /// The impulse that each piece gets along the hit's normal.
    float collisionForce = 0.1f;
    /// Whether the first hit gives the model a body.
    bool physicsOnCollision = false;
    /// The reach of a hit that names none, in voxels.
    float maxVoxelDistance = 10;
};

struct DestructionSoundSettings {
    /// Names in the table of the `SoundManager`; each hit plays one of them.
    std::vector<std::string> collisionClip{"Destruction1"};
    /// The strength of a hit that plays at the sound's own volume.
    float soundVolumeScale = 100;
};

/// The number of voxels in a piece of debris: from the minimum up to, but not including, the maximum.
struct DestructionFragmentNRSettings {
    int minFragmentSize = 2;
    int maxFragmentSize = 10;
};

struct DestructionPreFragmentSettings {
    /// Whether a hit releases a number of fragments, which vanish later, or a number of voxels, which stay.
    bool useJobFragmentation = true;
    float fragSphereRadiusMin = 2;
    float fragSphereRadiusMax = 5;
};

/// A group of settings that the models of one file share. A copy of a template gets a group of its own.
template <class Settings>
class SettingsGroup {
public:
    SettingsGroup() = default;
    SettingsGroup(const SettingsGroup& other) : settings_(std::make_shared<Settings>(*other.settings_)) {}
    /// Joins the other's group.
    SettingsGroup& operator=(const SettingsGroup&) = default;

    Settings* operator->() const { return settings_.get(); }

private:
    std::shared_ptr<Settings> settings_ = std::make_shared<Settings>();
};

struct ModelSettings {
    /// The point of the mesh that lies at the object's origin: that of voxel space, the middle or the least corner.
    enum class PivotType { Standard, Center, Min };
    /// How a remesh is shared out if `scheduleParallel` is on: by axes, not at all, or by slices.
    /// The mesh is the same.
    enum class GenerationType { Normal, Safe, Fast };
    enum class DestructionType {
        /// Voxels vanish in a puff.
        PassiveVoxelRemoval,
        /// Each voxel flies off as a cube.
        ActiveVoxelRemoval,
        /// Voxels break off in small clumps, and the model's owner is told.
        FragmentationRemoval,
        /// Chunks that were cut when the model loaded come loose.
        PreCalculatedFragments,
    };
    enum class CollisionMode { Discrete, Continuous };
    enum class Allocator { Temporary, Persistent };

    // Loading

    /// A z-up file among the assets, with its ".vox".
    std::string path;
    bool notBuildOnStart = false;
    /// Whether every model of the file is built, each further one as a sibling object, or only `buildModel`.
    bool buildEntire = true;
    int buildModel = 0;
    /// The edge of a voxel. It scales the object once, on loading; later it only sizes the pieces.
    float objectScale = 1;
    PivotType pivotType = PivotType::Standard;
    Material material;
    bool isResetable = false;
    /// Logs progress, and gives each pre-calculated fragment a colour of its own.
    bool debug = false;

    // Meshing

    /// How many frames a remesh may take before the main thread waits for it.
    int loadingTime = 1;
    /// Whether a hit takes one piece a frame and keeps its pieces hidden until the hole shows, or does it all at once.
    bool delayRecalculation = true;
    GenerationType generationType = GenerationType::Safe;
    bool scheduleParallel = false;
    /// Neither of these has an effect: indices are always wide enough, and every job owns its memory.
    bool use32BitInt = false;
    Allocator allocator = Allocator::Persistent;

    // Physics

    /// Gives the mesh a body and the object's tag, and applies the tag's rules.
    bool startWithPhysics = false;
    bool createCollider = true;
    bool useConvexCollider = false;
    /// Whether the model damages the models that it touches, with `collisionScale` times the speed.
    bool addVoxelCollider = false;
    float collisionScale = 1;
    /// The mass of a full grid; a piece gets the share of its cells.
    float totalMass = 10;
    float drag = 0;
    float angularDrag = 0.05f;
    Freeze constraints = Freeze::None;
    bool interpolation = true;
    CollisionMode collisionMode = CollisionMode::Discrete;

    // Destruction

    bool destructible = false;
    DestructionType destructionType = DestructionType::PreCalculatedFragments;
    /// The template of the puff of the two voxel removal modes.
    Ref<Object> particle;
    SettingsGroup<DestructionGeneralSettings> destructionGS;
    SettingsGroup<DestructionSoundSettings> destructionSS;
    SettingsGroup<DestructionFragmentNRSettings> destructionFNRS;
    SettingsGroup<DestructionPreFragmentSettings> destructionPFS;
    /// Whether parts that no longer touch the largest one fall off.
    bool collapse = false;
    /// Whether the model itself gets a body once a part of more than `collapsePhysicsLimit` voxels falls off.
    bool physicsOnCollapse = false;
    int collapsePhysicsLimit = 0;
    bool destroyWhenFullyDestroyed = true;
    /// Whether hits raise `onDestructionPercentage` in place of `onDestruction`.
    bool destroyDestructionPercentage = false;
};

}  // namespace rubble::classic
