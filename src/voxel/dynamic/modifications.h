// Components that sit beside a voxel object and add to how it breaks.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "voxel/dynamic/destructor.h"

namespace rubble {

class Body;
class DynamicVoxelObj;
class VoxelObjBase;

class VoxModification : public Component {
public:
    void OnCreate() override;

protected:
    /// None if the target is a voxel object of a plainer kind.
    Ref<DynamicVoxelObj> dynamicTarget() const;

    Ref<VoxelObjBase> targetObj;
};

/// Throws new fragments away from the point of destruction.
class DestructionForce : public VoxModification {
public:
    bool inverseDirection = false;
    /// The speed that they get.
    float destructionForce = 10;

    void OnStart() override;
    void OnFixedStep() override;

private:
    struct Push {
        Ref<Body> body;
        Vec3 force;
    };

    void OnFragmentSpawned(Object& fragment);

    /// A fragment is frozen until its collider is ready, so its push has to wait.
    Native<std::vector<Push>> cachedFragments;
};

/// Leaves an effect behind when the object removes itself.
class Mod_DestroyParticleEffect : public VoxModification {
public:
    Ref<Object> particleEffect;
    /// How long the effect stays.
    float destroyTime = 2;
    /// Gives it one of the object's colours.
    bool setParticleColor = false;

    void OnStart() override;

private:
    void OnVoxelDestroy();
};

/// Lets an object that starts out small shrug some requests off, and be knocked away by all.
class Mod_SmallFragment : public VoxModification {
public:
    /// It is small with fewer voxels than this.
    int thresholdVoxelCount = 10;
    /// The share of requests that still break it.
    float destructionPercentage = 0.5f;
    /// The speed that it gets.
    float destructionForce = 10;

    void OnStart() override;

private:
    void OnVoxDestruction(DynamicVoxelObj& sender, dynamic::VoxDestructionEventArgs& args);

    bool isSmallFragment = false;
};

}  // namespace rubble
