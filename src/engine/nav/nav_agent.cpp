/*
 * Forwards requests to a `Walker` that the component holds only while it is enabled: `OnEnable`
 * makes it and joins the crowd, `OnDisable` leaves the crowd and lets it go. Calls in between
 * reach it through `walker()`, which syncs it first. Without one they answer neutrally, such as
 * with the object's own position or an invalid path.
 */
#include "engine/nav/nav_agent.h"

#include "engine/game.h"
#include "engine/nav/crowd.h"
#include "engine/nav/navigation.h"
#include "engine/nav/walker.h"

namespace rubble {

bool NavAgent::SetDestination(Vec3 destination) { return *walker_ && walker().SetDestination(destination); }

Vec3 NavAgent::destination() const { return *walker_ ? walker().destination() : object().position(); }

void NavAgent::ResetPath() {
    if (*walker_) walker().DropPath();
}

bool NavAgent::hasPath() const { return *walker_ && walker().hasPath(); }

PathStatus NavAgent::pathStatus() const { return *walker_ ? walker().status() : PathStatus::Invalid; }

float NavAgent::remainingDistance() const { return *walker_ ? walker().RemainingDistance() : kInfinity; }

NavPath NavAgent::CalculatePath(Vec3 target) const {
    return *walker_ ? FindPathFrom(game().navigation().mesh(), walker().spot(), target) : NavPath();
}

void NavAgent::SetStopped(bool stopped) {
    if (*walker_) walker().stopped = stopped;
}

bool NavAgent::stopped() const { return *walker_ && walker().stopped; }

Vec3 NavAgent::velocity() const { return *walker_ ? walker().velocity : Vec3(); }

void NavAgent::SetVelocity(Vec3 velocity) {
    if (*walker_) walker().velocity = velocity;
}

bool NavAgent::Warp(Vec3 position) {
    // The walker restarts before the object moves; `isOnMesh` then syncs it with the new position.
    // A disabled agent's object moves too, but the result is false.
    if (*walker_) walker().Restart();
    object().SetPosition(position);
    return isOnMesh();
}

bool NavAgent::isOnMesh() const { return *walker_ && walker().spot(); }

LinkCrossing NavAgent::currentLink() const { return *walker_ ? walker().crossing() : LinkCrossing(); }

void NavAgent::OnEnable() {
    walker_ = std::make_shared<Walker>(*this, game().navigation());
    game().navigation().crowd().agents.push_back(*this);
    (*walker_)->Sync();
}

void NavAgent::OnDisable() {
    // Leaves the crowd first, since `Crowd::Step` calls `walker()` on each listed agent, which
    // needs the pointer to be set.
    std::erase(game().navigation().crowd().agents, *this);
    walker_->reset();
}

void NavAgent::OnReparented() {
    if (*walker_) (*walker_)->NoticeParent();
}

Walker& NavAgent::walker() const {
    Walker& walker = **walker_;
    walker.Sync();
    return walker;
}

}  // namespace rubble
