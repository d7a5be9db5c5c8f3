#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "voxel/tags.h"

namespace rubble {
class MobsController;
}

namespace rubble::simulated_multiplayer {

/// Keeps a map's crowd of bots up to strength: it drops each on the ground under a name that no other has, and
/// replaces one that is gone after a pause. They count among the registry's allies.
class FakeMultiplayerController : public Component {
public:
    Ref<Object> botTemplate;
    std::vector<Ref<Object>> steve_bots;
    int max_num_of_steve_bots_onMap = 4;
    /// The longest pause before a replacement.
    float max_time_for_spawn = 12;
    /// Where they are dropped, each from its x to its y.
    Vec2 xRange;
    Vec2 zRange;
    std::string ground_tag{tags::kGround};
    Ref<MobsController> mobs_controller;
    bool isSpawningNow = false;

private:
    void OnStart() override;
    void OnFrame() override;
    /// Drops as many as are missing when it begins, each after a pause of its own.
    Routine Fill(float shortestPause, float longestPause);
    /// False if it found no ground.
    bool DropBot();
    std::string UniqueName() const;
};

}  // namespace rubble::simulated_multiplayer
