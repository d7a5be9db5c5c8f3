// How a creature chases on ground that can be dug away: it climbs out of craters along a link of its own, and falls
// when the floor under it is gone.
#include <array>

#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

constexpr float kLowestClimb = 0.7f;
constexpr float kHighestClimb = 12;
/// A nextbot without a path links itself to an aim that is more than this above or below it.
constexpr float kNextbotStep = 2;

constexpr float kRayLength = 200;
constexpr float kProbeSpread = 4;
constexpr float kLongestDrop = 5;
constexpr float kEyeHeight = 9;
constexpr float kAimHeight = 3;

bool IsInCrater(const Object& creature) { return creature.position().y < 0; }
bool IsClimbable(float rise) { return rise > kLowestClimb && rise < kHighestClimb; }

}  // namespace

void MobBasicBehavior::AddOwnLink() {
    if (!object().Has<NavLink>()) object().Add<NavLink>().start = object();
}

void MobBasicBehavior::ChaseOverCraters() {
    const float rise = _follow_aim->position().y - object().position().y;
    const bool hasPath = agent->hasPath();
    game().log().Write(Severity::Info, hasPath ? "JustRun" : "Can't Find");
    if (hasPath) {
        ChaseAlongPath(rise);
    } else if (isItNextbot) {
        SeekAsNextbot();
    } else {
        ChaseWithoutPath(rise);
    }
}

void MobBasicBehavior::ChaseAlongPath(float rise) {
    const bool inCrater = IsInCrater(object());
    if (inCrater && rise > kHighestClimb) return StopClimbing();
    if (inCrater && IsClimbable(rise)) return Climb();
    if (FallIfUnsupported()) return;
    _is_attacking = false;
    HeadForAim();
    ShowRunning(true);
}

void MobBasicBehavior::ChaseWithoutPath(float rise) {
    if (FallIfUnsupported()) return;
    // At a crater's wall it is at the end of its way already, so it never gets the path with which it would climb
    // unseen.
    if (IsClimbable(rise) && (IsInCrater(object()) || CheckIsAimVisible(object(), *_follow_aim))) return Climb();
    if (rise > kHighestClimb) return StopClimbing();
    AttackFromAfar();
    if (!agent->enabled()) return;
    HeadForAim();
    ShowRunning(true);
}

void MobBasicBehavior::SeekAsNextbot() {
    agent->SetDestination(_follow_aim->position());
    const float rise = _follow_aim->position().y - object().position().y;
    if (!agent->hasPath() && std::abs(rise) > kNextbotStep) StretchLink();
}

void MobBasicBehavior::StretchLink() {
    const Ref<NavLink> link = Get<NavLink>();
    if (!link) return;
    link->end = _follow_aim;
    link->UpdatePositions();
}

void MobBasicBehavior::Climb() {
    agent->autoCrossLinks = true;
    StretchLink();
    HeadForAim();
    ShowRunning(true);
}

void MobBasicBehavior::StopClimbing() {
    agent->autoCrossLinks = false;
    agent->SetDestination(object().position());
    ShowRunning(false);
}

bool MobBasicBehavior::FallIfUnsupported() {
    if (!CheckIsFloorFarAway() || agent->isOnLink()) return false;
    if (std::exchange(shouldDieWhenContactGround, true)) return true;
    LoseFooting();
    return true;
}

bool MobBasicBehavior::CheckIsFloorFarAway() {
    const Vec3 feet = object().position();
    return std::ranges::all_of(std::array{-kProbeSpread, 0.0f, kProbeSpread}, [&](float ahead) {
        const Ray probe{feet + object().forward() * ahead, -object().up()};
        const auto floor = game().physics().Raycast(probe, kRayLength, {.layers = layer_mask_forgroundCheck});
        if (!floor) return false;
        game().log().Write(Severity::Info, floor->object->name());
        return std::abs(floor->point.y - feet.y) > kLongestDrop;
    });
}

bool MobBasicBehavior::CheckIsAimVisible(const Object& creature, const Object& target) const {
    const Ray sight{object().position() + kUp * kEyeHeight, target.position() + kUp * kAimHeight - creature.position()};
    const auto seen = game().physics().Raycast(sight, kRayLength);
    return seen && !seen->object->HasTag(tags::kGround);
}

}  // namespace rubble
