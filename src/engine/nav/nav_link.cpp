/*
 * Lists links and obstacles with the crowd while they are enabled, and records where a link's ends
 * are.
 */
#include "engine/nav/nav_link.h"

#include "engine/game.h"
#include "engine/nav/crowd.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"

namespace rubble {

void NavLink::UpdatePositions() {
    // With either object unset, the span turns into an invalid crossing.
    span_ = start && end ? LinkCrossing{true, start->position(), end->position()} : LinkCrossing();
}

void NavLink::OnEnable() {
    UpdatePositions();
    if (!object().Has<NavAgent>()) game().navigation().crowd().sharedLinks.push_back(*this);
}

// Erasing finds nothing if `OnEnable` left the link out.
void NavLink::OnDisable() { std::erase(game().navigation().crowd().sharedLinks, *this); }

void NavObstacle::OnEnable() { game().navigation().crowd().obstacles.push_back(*this); }

void NavObstacle::OnDisable() { std::erase(game().navigation().crowd().obstacles, *this); }

}  // namespace rubble
