#pragma once

#include <vector>

#include "engine/nav/avoidance.h"
#include "engine/scene/ref.h"

namespace rubble {

class NavAgent;
class NavLink;
class NavObstacle;

/// The live agents, links and obstacles of a game, each in the order they were enabled.
class Crowd {
public:
    std::vector<Ref<NavAgent>> agents;
    std::vector<Ref<NavObstacle>> obstacles;
    /// The links that any agent may take.
    std::vector<Ref<NavLink>> sharedLinks;

    void Step(float seconds);

private:
    std::vector<Disc> discs_;
    Neighbourhood neighbourhood_;
};

}  // namespace rubble
