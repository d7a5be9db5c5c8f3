#include "engine/nav/walker.h"

#include "engine/nav/crowd.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"

namespace rubble {
namespace {

// How far from its feet an agent looks for mesh to stand on. Upwards it looks as far as it is tall.
constexpr float kSnapAside = 16;
constexpr float kSnapDown = 200;
/// How far from the mesh the end of a link may be.
constexpr float kLinkReach = 8;
/// A shorter move by others is a nudge along the mesh, and a longer one a warp.
constexpr float kLongestNudge = 4;
/// Nearer to its goal than this, it is there.
constexpr float kThere = 0.1f;

// Shares a second.
constexpr float kSidewaysGrip = 14;
constexpr float kSeparationRate = 10;
/// Somebody who stands makes way for somebody who walks.
constexpr float kGiveStanding = 2;
/// Slower than this, it neither turns nor is pushed.
constexpr float kLeastSpeed = 0.2f;

/// Routes are straightened this often, and searched anew every few of those times if they are stale.
constexpr float kUpkeepPeriod = 0.25f;
constexpr int kUpkeepsPerSearch = 4;
/// Agents take turns at it, so that no frame does it for all.
constexpr int kUpkeepShifts = 59;

}  // namespace

Walker::Walker(NavAgent& agent, Navigation& navigation)
    : agent_(agent),
      navigation_(navigation),
      mesh_(navigation.mesh()),
      route_(mesh_),
      destination_(agent.object().position()),
      untilUpkeep_(kUpkeepPeriod * (agent.object().id() % kUpkeepShifts) / kUpkeepShifts),
      upkeeps_(agent.object().id() % kUpkeepShifts) {
    NoticeParent();
}

void Walker::Sync() {
    if (riding_) return;
    if (meshVersion_ != mesh_.version()) FollowMesh();
    if (agent_.object().position() != placedAt_) FollowObject();
}

void Walker::NoticeParent() {
    const Ref<Object> parent = agent_.object().parent();
    const bool riding = parent && parent->GetInParents<Body>();
    if (std::exchange(riding_, riding) != riding) Restart();
}

void Walker::Restart() {
    crossing_ = {};
    DropPath();
    route_.Reset({});
    velocity = {};
    meshVersion_ = 0;
}

bool Walker::SetDestination(Vec3 destination) {
    if (!IsFinite(destination) || !(spot() || crossing_.valid)) return false;
    destination_ = destination;
    hasPath_ = true;
    if (crossing_.valid) return true;
    if (!Retarget()) return false;
    const float left = Distance(spot().position, route_.goal().position);
    if (status_ == PathStatus::Partial && left <= agent_.stoppingDistance + kThere) hasPath_ = false;
    return true;
}

void Walker::DropPath() {
    hasPath_ = false;
    status_ = PathStatus::Invalid;
    linkEnd_.reset();
    route_.Reset(spot());
}

float Walker::RemainingDistance() const {
    if (crossing_.valid) return Distance(feet(), crossing_.end) + Distance(crossing_.end, aim_.wanted.position);
    if (!spot()) return kInfinity;
    if (!hasPath_) return 0;
    if (!linkEnd_) return route_.Length();
    return route_.Length() + Distance(route_.goal().position, *linkEnd_) + Distance(*linkEnd_, aim_.wanted.position);
}

Disc Walker::disc() const {
    if (!spot()) return {};
    const bool walks = hasPath_ && !stopped && agent_.speed > 0;
    return {spot().position + kUp * agent_.baseOffset, velocity, agent_.radius, agent_.height,
            walks ? 1 : kGiveStanding};
}

void Walker::Step(float seconds, const Neighbourhood& neighbourhood, int index) {
    if (crossing_.valid) {
        Cross(seconds);
    } else if (spot()) {
        if (hasPath_) Upkeep(seconds);
        Walk(seconds, neighbourhood, index);
    } else {
        return;
    }
    Turn(seconds);
    if (Body* const body = dynamicBody()) body->SetVelocity(velocity).SetAngularVelocity({});
}

Vec3 Walker::feet() const { return agent_.object().position() - kUp * agent_.baseOffset; }

Body* Walker::dynamicBody() const {
    Body* const body = agent_.Get<Body>().get();
    return body && !body->kinematic() ? body : nullptr;
}

void Walker::FollowMesh() {
    meshVersion_ = mesh_.version();
    if (crossing_.valid) return;
    if (!mesh_.IsValid(spot().polygon)) return Land();
    if (hasPath_ && route_.IsValid()) return route_.MarkStale();
    Replan();
}

void Walker::FollowObject() {
    const Vec3 moved = agent_.object().position() - std::exchange(placedAt_, agent_.object().position());
    if (crossing_.valid) return;
    if (!spot() || !(Length(moved) <= kLongestNudge)) return Land();
    // A simulated body only repeats, a little early or late, the move that the agent makes itself.
    if (!dynamicBody()) route_.MoveTo(spot().position + moved);
}

/// Steps onto the nearest mesh and goes on from there.
void Walker::Land() {
    const Vec3 from = feet();
    const Bounds reach{from - Vec3(kSnapAside, kSnapDown, kSnapAside),
                       from + Vec3(kSnapAside, agent_.height, kSnapAside)};
    route_.Reset(mesh_.NearestWithin(from, reach));
    placedAt_ = agent_.object().position();
    if (!spot()) {
        velocity = {};
        return DropPath();
    }
    Place(spot().position);
    Replan();
}

void Walker::Replan() {
    route_.Reset(spot());
    if (hasPath_) Retarget();
}

/// Leads the route to the destination, or to a link to there, or as near as it gets.
bool Walker::Retarget() {
    const int island = mesh_.IslandOf(spot().polygon);
    if (aim_.destination != destination_ || aim_.meshVersion != mesh_.version() || aim_.island != island) {
        const NavSpot wanted = mesh_.Nearest(destination_);
        const bool reachable = wanted && mesh_.IslandOf(wanted.polygon) == island;
        aim_ = {destination_, mesh_.version(), island, wanted,
                reachable ? wanted : mesh_.Nearest(destination_, island)};
    }
    if (!aim_.reachable) {
        DropPath();
        return false;
    }

    const bool walkable = aim_.reachable.polygon == aim_.wanted.polygon;
    const auto link = walkable ? std::nullopt : FindLink();
    status_ = walkable || link ? PathStatus::Complete : PathStatus::Partial;
    linkEnd_ = link ? std::optional(link->second.position) : std::nullopt;
    route_.MoveGoal(link ? link->first : aim_.reachable);
    return true;
}

/// The near and far end of the handiest link from its island to the destination's.
std::optional<std::pair<NavSpot, NavSpot>> Walker::FindLink() const {
    if (!agent_.autoCrossLinks) return std::nullopt;
    const auto snap = [&](Vec3 point) { return mesh_.NearestWithin(point, {point - kLinkReach, point + kLinkReach}); };
    const int farIsland = mesh_.IslandOf(aim_.wanted.polygon);

    std::optional<std::pair<NavSpot, NavSpot>> best;
    float shortest = kInfinity;
    const auto weigh = [&](const NavSpot& from, const NavSpot& to) {
        if (mesh_.IslandOf(from.polygon) != aim_.island || mesh_.IslandOf(to.polygon) != farIsland) return;
        const float length = Distance(spot().position, from.position) + Distance(from.position, to.position) +
                             Distance(to.position, aim_.wanted.position);
        if (length >= shortest) return;
        shortest = length;
        best = {from, to};
    };
    const auto consider = [&](NavLink& link) {
        if (link.autoUpdatePositions) link.UpdatePositions();
        if (!link.live() || !link.span().valid) return;
        const NavSpot start = snap(link.span().start);
        const NavSpot end = snap(link.span().end);
        if (!start || !end) return;
        weigh(start, end);
        if (link.bidirectional) weigh(end, start);
    };

    if (const Ref<NavLink> own = agent_.Get<NavLink>()) consider(*own);
    for (const Ref<NavLink>& link : navigation_.crowd().sharedLinks) consider(*link);
    return best;
}

void Walker::Upkeep(float seconds) {
    // Links move without notice.
    if ((linkEnd_ || status_ == PathStatus::Partial) && !Retarget()) return;

    untilUpkeep_ -= seconds;
    if (untilUpkeep_ > 0) return;
    untilUpkeep_ = Wrap(untilUpkeep_, kUpkeepPeriod);
    if (++upkeeps_ % kUpkeepsPerSearch == 0 && route_.stale()) return Replan();
    route_.Straighten();
}

void Walker::Walk(float seconds, const Neighbourhood& neighbourhood, int index) {
    const bool walks = hasPath_ && !stopped;
    const Route::Waypoint next = walks ? route_.Next() : Route::Waypoint{spot().position};
    const Vec3 way = Flat(next.position - spot().position);
    const float distance = Length(way);

    float speed = std::max(agent_.speed, 0.0f);
    if (walks) {
        const float beyond = next.isGoal ? 0 : Distance(next.position, route_.goal().position);
        const float left = distance + beyond - (linkEnd_ ? 0 : agent_.stoppingDistance);
        if (left <= (next.isGoal ? std::max(kThere, Length(velocity) * seconds) : 0)) {
            if (left > 0) route_.MoveTo(spot().position + way * (left / distance));
            Place(spot().position);
            return Arrive();
        }
        if (!linkEnd_) speed = std::min(speed, std::sqrt(2 * agent_.acceleration * left));
    }

    const Dodge dodge = neighbourhood.Avoid(index, Normalized(way) * speed, distance);
    Accelerate(dodge.velocity, seconds);
    const Vec3 shove = dodge.push * std::min(kSeparationRate, 1 / seconds);
    if (velocity != Vec3() || Length(shove) > kLeastSpeed)
        route_.MoveTo(spot().position + (velocity + shove) * seconds);
    Place(spot().position);
}

/// Speed changes at the agent's rate, but direction quickly, so that a fast agent does not orbit its goal.
void Walker::Accelerate(Vec3 wanted, float seconds) {
    const Vec3 heading = Normalized(wanted);
    if (heading != Vec3()) {
        const Vec3 onCourse = heading * std::max(Dot(velocity, heading), 0.0f);
        velocity = Lerp(velocity, onCourse, kSidewaysGrip * seconds);
    }
    velocity = MoveTowards(Flat(velocity), wanted, agent_.acceleration * seconds);
}

void Walker::Arrive() {
    if (linkEnd_) {
        crossing_ = {true, spot().position, *std::exchange(linkEnd_, std::nullopt)};
        route_.Reset({});
    } else {
        hasPath_ = false;
        velocity = {};
        route_.Reset(spot());
    }
}

void Walker::Cross(float seconds) {
    const Vec3 from = feet();
    const Vec3 to = MoveTowards(from, crossing_.end, stopped ? 0 : agent_.speed * seconds);
    velocity = (to - from) / seconds;
    Place(to);
    if (Distance(to, crossing_.end) > kThere) return;
    crossing_ = {};
    Land();
}

void Walker::Turn(float seconds) {
    constexpr float kUprightEnough = 0.99999f;
    constexpr float kFacingEnough = 0.999999f;
    if (agent_.angularSpeed <= 0) return;
    Object& object = agent_.object();
    const Vec3 facing = object.forward();
    const Vec3 heading = Normalized(Flat(Length(Flat(velocity)) > kLeastSpeed ? velocity : facing));
    if (object.up().y > kUprightEnough && Dot(facing, heading) > kFacingEnough) return;
    object.SetRotation(RotateTowards(object.rotation(), LookRotation(heading), agent_.angularSpeed * seconds));
}

void Walker::Place(Vec3 feet) {
    // Under a parent, a position does not read back exactly as it was set.
    constexpr float kSamePlace = 1e-4f;
    Object& object = agent_.object();
    const Vec3 position = feet + kUp * agent_.baseOffset;
    if (Distance(object.position(), position) > kSamePlace) object.SetPosition(position);
    placedAt_ = object.position();
}

}  // namespace rubble
