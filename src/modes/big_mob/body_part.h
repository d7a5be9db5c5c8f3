#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "voxel/voxel_owner.h"

namespace rubble::big_mob {

/// One part of a monster, on the object of its voxel model. It falls off when too little of it is left, or when
/// nothing holds it up any more, and is removed a few seconds later.
class BubbaPartOfBodyScript : public Component, public VoxelOwner {
public:
    /// 0 until the model has loaded.
    int start_number_of_active_blocks = 0;
    bool isDestroyed = false;
    /// The parts that it hangs on, of which one is enough. None for a part that stands on the ground.
    std::vector<Ref<Object>> objects_based_on;
    /// The parts that hang on it. The two lists must form no cycle.
    std::vector<Ref<Object>> objects_influence_to;
    float min_percent_of_living = 0.2f;
    /// Raised once its mesh has a body.
    Event<> onFall;

    void NumberOfActiveBlocksChanged(const classic::VoxelData& data) override;
    /// Whether a chain of standing parts leads from this one to the ground.
    bool CheckIsThereActiveBaseObjsLeft() const;
    /// Makes it fall, unless it has.
    void DeactiveVoxModel();
    bool CheckIsThisModelActive() const { return !isDestroyed; }
    void DeleteRigidBodyFromVox();

private:
    void Fall();
};

}  // namespace rubble::big_mob
