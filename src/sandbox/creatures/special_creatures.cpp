/*
 * Drives creatures that roam at random, one that keeps near the player, and one that hunts every
 * side. Roam picks a point and walks to it; being woken or hit starts a panic, which Recover
 * counts down in fixed steps until the creature calms. The panic flag ties the two together: it
 * picks the gait, and without it there is nothing to recover from.
 */
#include "sandbox/creatures/special_creatures.h"

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

constexpr float kHuntingRange = 10000;

constexpr float kWaypointHeight = 1;
constexpr float kArrived = 1;
constexpr float kPanicTime = 5;
constexpr float kPanicSpeed = 15;
constexpr float kCalmSpeed = 5;
/// A pet picks a new point once the player is this far from the old one,
constexpr float kLeash = 10;
/// or this near it across the ground, so that it never hovers inside the player's head.
constexpr float kPersonalSpace = 3;

// The height is fixed and does not follow the origin: offsets 2 and 4 from (10, 5, -3) give (12,
// 1, 1).
Vec3 RandomWaypoint(Random& random, Vec3 origin, Vec2 xRange, Vec2 zRange) {
    const float x = random.Float(xRange[0], xRange[1]);
    const float z = random.Float(zRange[0], zRange[1]);
    return {origin.x + x, kWaypointHeight, origin.z + z};
}

}  // namespace

void BlackAndroidControllerScript::OnCreate() {
    MobsController::Enlist(_mobs_controller_obj->enemies, object());
    MobsController::Enlist(_mobs_controller_obj->allies, object());
    MobBasicBehavior::OnCreate();
}

void BlackAndroidControllerScript::SearchRegistry() {
    _shortestDistance = kHuntingRange;
    ConsiderList(_mobs_controller_obj->enemies);
    ConsiderList(_mobs_controller_obj->allies);
    ConsiderList(_mobs_controller_obj->nextbots);
    ConsiderPlayer();
}

void RoamingCreature::Roam(Vec3 origin) {
    // A lost path counts as arrival, so a creature left without one picks another point and does
    // not stand still.
    if (isWalking && (Distance(object().position(), walk_point) < kArrived || !agent->hasPath())) {
        ShowGait(false);
        isWalking = false;
    }
    if (!isWalking) {
        walk_point = RandomWaypoint(game().random(), origin, {Xmin, Xmax}, {Zmin, Zmax});
        agent->SetDestination(walk_point);
        isWalking = true;
        ShowGait(true);
    }
    if (_isActive && !isAdrenalineMode) Panic();
}

void RoamingCreature::ShowGait(bool moving) {
    anim->SetBool(isAdrenalineMode ? creature_clips::kRun : creature_clips::kWalk, moving);
}

void RoamingCreature::Panic() {
    time_until_calm_down = kPanicTime;
    isAdrenalineMode = true;
    anim->SetBool(creature_clips::kWalk, false);
    ShowRunning(true);
    agent->speed = kPanicSpeed;
}

void RoamingCreature::Recover(bool mayCalmDown) {
    time_until_calm_down -= Clock::kFixedStep;
    if (time_until_calm_down > 0 || !isAdrenalineMode || !mayCalmDown) return;
    isAdrenalineMode = false;
    ShowRunning(false);
    anim->SetBool(creature_clips::kWalk, true);
    agent->speed = kCalmSpeed;
    // Left set, this flag would make the next Roam panic again at once.
    _isActive = false;
}

void NeutralCreature::Hitted() {
    _isActive = true;
    Panic();
}

void NeutralCreature::OnCreate() { _isActive = _mobs_controller_obj->isSmthActive; }

void NeutralCreature::OnFrame() {
    if (IsIdle()) {
        _isActive = _mobs_controller_obj->isSmthActive;
        ShowRunning(false);
        anim->SetBool(creature_clips::kWalk, false);
        return agent->SetStopped(true);
    }
    agent->SetStopped(false);
    if (isGrabbedWithGravityGun) return;
    if (isWalking) {
        // At 0 or less the walk ends and the timer is refilled, and Roam picks a new point in the
        // same frame. With 0.01 left, a frame of 0.02 seconds brings it to -0.01, and the next
        // frame turns.
        isWalking = switchPath > 0;
        switchPath = isWalking ? switchPath - game().deltaTime() : switchPathCooldown;
    }
    Roam(object().position());
}

void PumpkinCitizenManagerScript::OnFrame() {
    if (!isGrabbedWithGravityGun) Roam(Vec3());
}

void GorsePetScript::OnFrame() {
    if (isGrabbedWithGravityGun) return;
    const Vec3 player = _player->position();
    if (Distance(walk_point, player) > kLeash || Distance(Flat(walk_point), Flat(player)) < kPersonalSpace) {
        // The new point is only a candidate: with a spread of 15 it can lie beyond the leash, as
        // at offsets 12 and 9, and then the next frame draws again. Only a point that passes the
        // test reaches the agent.
        walk_point = RandomWaypoint(game().random(), player, {-Xspread, Xspread}, {-Zspread, Zspread});
        return ShowRunning(false);
    }
    agent->SetDestination(walk_point);
    ShowRunning(Distance(object().position(), walk_point) >= kArrived && DistanceTo(*_player) >= kArrived);
}

}  // namespace rubble
