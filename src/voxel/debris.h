// Components that govern loose pieces: how long they last, how many there may be and what they collide with.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

namespace layers {
/// The small fragments of a classic model.
inline constexpr Layer kChip{3};
}  // namespace layers

/// Removes its object some time after it starts. Debris carries it and projectiles derive from it.
class ObjectDestruction : public Component {
public:
    float time_until_destroy = 2;

    void OnStart() override;

private:
    Routine CountDown();
};

/// The scene's list of live debris. Blocks shed no more of it while the list is full.
class FragmentsAmountController : public Component {
public:
    int max_number_of_fragments = 1000;
    std::vector<Ref<Object>> fragments;

    bool full() const { return std::ssize(fragments) >= max_number_of_fragments; }

    void OnFrame() override { PruneDead(fragments); }
};

/// Above the parts of a "BigMob", gives their debris extra layers to collide with and layers to pass through.
class LayersIncludeExcludeForFragments : public Component {
public:
    LayerMask include_layer_mask;
    LayerMask exclude_layer_mask;
};

}  // namespace rubble
