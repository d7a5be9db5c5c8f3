#include "engine/nav/crowd.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/walker.h"

namespace rubble {

void Crowd::Step(float seconds) {
    if (agents.empty() || seconds <= 0) return;

    // Everybody steers by where the others were, so the order of the agents does not matter.
    discs_.clear();
    for (const Ref<NavAgent>& agent : agents) discs_.push_back(agent->walker().disc());
    for (const Ref<NavObstacle>& obstacle : obstacles) {
        discs_.push_back(
            {.position = obstacle->object().position(), .radius = obstacle->radius, .height = obstacle->height});
    }
    neighbourhood_.Reset(discs_);
    for (int index = 0; index < std::ssize(agents); ++index)
        agents[index]->walker().Step(seconds, neighbourhood_, index);
}

}  // namespace rubble
