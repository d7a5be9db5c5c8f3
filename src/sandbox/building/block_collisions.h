// Keeps the blocks on a vehicle from shoving it, its wheels and each other.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

/// On a car block. Once its model is built, that stops meeting the body, blocks and wheels that it touches then.
class IgnoreCarBodyScriptForCarBlock : public Component {
public:
    /// The block's own colliders; empty until it has done its work.
    std::vector<Ref<Collider>> _allColliders;
    Ref<Object> voxel_block_obj;

private:
    void OnFrame() override;
};

/// On a vehicle's body. Whenever that has more children than ever before, all below it stops meeting the first wheel.
class IgnoreCollisionsForCarBuildMode : public Component {
public:
    std::vector<Ref<Collider>> _allColliders;
    /// The parent of the wheels' objects.
    Ref<Object> _wheel_colliders;
    int last_num_of_child_objs = 0;

    void AddColliderToList(Collider& collider);
    void UpdateCollisionIgnoring();

private:
    void OnCreate() override;
    void OnFrame() override;
    void List(Collider& collider);
};

}  // namespace rubble
