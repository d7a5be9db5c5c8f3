// Components that turn collisions and explosions into destruction requests on dynamic voxel objects.
#pragma once

#include "engine/scene/component.h"
#include "voxel/dynamic/destructor.h"

namespace rubble {

/// Breaks the dynamic voxel objects that its object runs into.
class VoxCollider : public Component {
public:
    /// The weakest collision that breaks anything. Strength is the relative speed, except for car blocks.
    float minCollisionRelative = 1;
    /// In voxels.
    float destructionRadius = 10;
    /// Scales the radius by a tenth of the strength.
    bool useRelativeVelocity = false;
    /// Reads the radius in world units instead.
    bool useObjScale = false;
    dynamic::DestructionType destructionType = dynamic::DestructionType::Sphere;

    void OnContactEnter(const Contact& contact) override;

private:
    float StrengthOf(const Contact& contact) const;
};

/// Blows a hole in every dynamic voxel object around it.
class Explosive : public Component {
public:
    float explosionDelay = 0;
    /// How far away an object's collider may be, in world units.
    float explosionRadius = 10;
    /// The size of the hole, in voxels. Keep it at 3 to 6: 20 can make thousands of fragments.
    float explosionForce = 20;
    /// Anything but a sphere makes a cube.
    dynamic::DestructionType destructionType = dynamic::DestructionType::Sphere;
    /// Explodes in every frame once the delay is over. Turn it off on whatever calls `Explode` itself.
    bool isItBomb = true;

    void Explode();

    void OnStart() override;
    void OnFrame() override;

private:
    float explosionTime = 0;
};

}  // namespace rubble
