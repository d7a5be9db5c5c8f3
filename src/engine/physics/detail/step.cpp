// One fixed step: forces, the solver, motion and sleep.
#include <algorithm>
#include <numeric>

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/detail/simulation.h"

namespace rubble::physics {
namespace {

constexpr float kStep = Clock::kFixedStep;
constexpr float kMaxSpeed = 1000;
/// In radians a second.
constexpr float kMaxSpin = 25;
/// A fast solid is stopped when a ball of this share of its thickness meets something, which leaves it deep enough
/// to be in contact. The second ball serves when the first starts inside what it meets.
constexpr std::array kCoreShares{0.8f, 0.25f};
/// A stopped ball or trigger goes on by this share of its thickness, so that it is surely inside.
constexpr float kOvershoot = 0.2f;
/// A trigger that starts inside something still goes this far, so that nothing can hold it for ever.
constexpr float kLeastTravel = 0.001f;

// A proxy without a motion counts as standing still, so callers need no case of their own for it.
Vec3 VelocityAt(const Proxy& proxy, Vec3 point) { return proxy.motion ? proxy.motion->VelocityAt(point) : Vec3(); }

// Friction is the mean and bounce the greater of the two: frictions of 0.2 and 0.8 give 0.5,
// bounces of 0 and 0.6 give 0.6.
Surface Between(const Surface& a, const Surface& b) {
    return {(a.friction + b.friction) / 2, std::max(a.bounce, b.bounce)};
}

// This is also true of a motion that has no proxies at all.
bool HasOnlyTriggers(const Motion& motion) {
    return std::ranges::all_of(motion.proxies, [](const Proxy* proxy) { return proxy->role == Role::Trigger; });
}

bool Touches(const Proxy& proxy, const Proxy& other) {
    return std::ranges::any_of(proxy.pairs,
                               [&](const Pair* pair) { return pair->touching && &pair->other(proxy) == &other; });
}

}  // namespace

// The order matters. Driven bodies settle their velocities before contacts are sought, and the
// solver runs before anything is moved. Pairs are then sought a second time, because the bodies
// have moved and overlaps are to be found where they ended.
void Simulation::Step() {
    ++step_;
    Sync();
    FollowDriven();
    FindPairs();
    FindContacts();
    Solve();
    for (Motion* motion : awake_) Advance(*motion);
    // A pair in this list that no longer touches is on its way out. One that touches is entering
    // if it did not touch before, and staying if it did.
    for (const Pair* pair : contacts_) {
        callbacks_.Add(*pair, !pair->touching ? Phase::Exit : pair->wasTouching ? Phase::Stay : Phase::Enter);
    }
    contacts_.clear();
    DropParted();
    Show(1);
    PutIslandsToSleep();

    Sync();
    FindPairs();
    FindOverlaps();
    DropParted();
    // Callbacks are only gathered above. They are delivered last, when the loops over the step's
    // own lists are over.
    callbacks_.Deliver();
}

void Simulation::FollowDriven() {
    // Going backwards lets the current entry be removed without skipping one that is still to be
    // visited.
    for (int i = driven_.size() - 1; i >= 0; --i) {
        Motion& motion = driven_[i];
        // A swept body that has only triggers is checked along the whole way from its last
        // departure, not just where it stands now. If it is stopped short, its object has to be
        // shown at the stop, which is why a pose is queued.
        if (motion.body->swept() && motion.departure && HasOnlyTriggers(motion)) {
            const Vec3 stop = StopAtEntries(motion, motion.departure->position, motion.pose.position);
            if (stop != motion.pose.position) QueueToShow(motion, {stop, motion.pose.rotation});
            motion.pose.position = stop;
        }
        motion.InferVelocity();
        motion.departure = motion.pose;
        // A body that did not move leaves the list here, after its velocity has been inferred once
        // more.
        if (motion.movedLastStep) {
            WakeJoined(motion);
        } else {
            driven_.Remove(motion);
        }
    }
    ShowQueued();
    Sync();
}

// Velocities are read from the bodies, changed by forces, wheels and joints, and then by the
// solver. Advance writes them back to the bodies. The pose saved in `previous` is what Advance
// returns to if the result is not finite.
void Simulation::Solve() {
    for (Motion* motion : awake_) {
        motion->Weigh(motion->body->localCenterOfMass_);
        motion->Orient();
        motion->previous = motion->pose;
        motion->velocity = motion->body->velocity();
        motion->angularVelocity = motion->body->angularVelocity();
    }
    // This has to come before forces and the solver, which would change the speed at which the two
    // met. It is b's velocity as seen from a. A pair that has parted has no contact point, so the
    // centre of a's bounds serves instead.
    for (Pair* pair : contacts_) {
        const Vec3 point = pair->touching ? pair->contacts.deepest().point : pair->a->bounds.center();
        pair->relativeVelocity = VelocityAt(*pair->b, point) - VelocityAt(*pair->a, point);
    }
    // Every body gets its forces before any wheel is solved, since a wheel works against gravity
    // already added to its vehicle and reads the velocity of the ground body under it.
    for (Motion* motion : awake_) ApplyForces(*motion);
    for (Motion* motion : awake_) ApplyWheels(*motion);
    ApplyJoints();
    for (Pair* pair : pressing_) {
        const Proxy& a = *pair->a;
        const Proxy& b = *pair->b;
        solver_.AddContacts(pair->contacts, a.motion, b.motion, Between(a.collider->surface(), b.collider->surface()));
    }
    pressing_.clear();
    solver_.Solve();
}

void Simulation::ApplyForces(Motion& motion) {
    Body& body = *motion.body;
    // Taking the pushes out leaves them empty, so each acts in one step only. An impulse is
    // divided by the mass and a velocity change is not: an impulse of 10 on a mass of 2 with a
    // change of 1 adds 6.
    const Body::Push linear = std::exchange(body.state_->linear, {});
    const Body::Push angular = std::exchange(body.state_->angular, {});
    motion.velocity += linear.impulse / body.mass() + linear.velocityChange;
    if (body.usesGravity()) motion.velocity += gravity * kStep;
    // Drag also takes its share of the gravity just added. The clamp keeps strong drag from
    // reversing the motion: if drag times the step is 1.5, the factor is 0, not -0.5.
    motion.velocity = ClampLength(motion.velocity * motion.freeMoves() * Clamp01(1 - body.drag() * kStep), kMaxSpeed);

    motion.angularVelocity += motion.inverseInertia * angular.impulse + angular.velocityChange;
    motion.angularVelocity *= motion.freeTurns() * Clamp01(1 - body.angularDrag() * kStep);
    motion.angularVelocity = ClampLength(motion.angularVelocity, kMaxSpin);
}

void Simulation::Advance(Motion& motion) {
    // Absurd masses or sizes can overflow the solver. The body then loses the step, not its place.
    if (!IsFinite(motion.velocity + motion.angularVelocity + motion.center)) {
        motion.pose = motion.previous;
        motion.Orient();
        motion.velocity = motion.angularVelocity = {};
    }
    // ApplyForces has limited the spin already, but the solver has changed it since.
    motion.angularVelocity = ClampLength(motion.angularVelocity, kMaxSpin);
    motion.body->state_->velocity = motion.velocity;
    motion.body->state_->angularVelocity = motion.angularVelocity;

    Pose& pose = motion.pose;
    const float spin = Length(motion.angularVelocity);
    // The test avoids dividing by a spin of zero. The turn is multiplied from the left because the
    // angular velocity is in world axes, and normalizing keeps rounding errors from piling up.
    if (spin > 0)
        pose.rotation = glm::normalize(glm::angleAxis(spin * kStep, motion.angularVelocity / spin) * pose.rotation);
    // The body turns about its centre of mass, so its origin has to swing round. With the origin
    // at (0, 0, 0) and the centre at (0, 1, 0), a quarter turn about z puts the origin at (1, 1,
    // 0).
    const Vec3 turned = motion.center - pose.rotation * motion.localCenter;
    const Vec3 travel = motion.velocity * kStep;
    if (HasOnlyTriggers(motion)) {
        const Vec3 start = motion.body->swept() && motion.departure ? motion.departure->position : turned;
        pose.position = StopAtEntries(motion, start, turned + travel);
    } else {
        pose.position = turned + StopAtSolids(motion, travel);
    }
    motion.departure = pose;
    // After a position or rotation has been set, both poses are made equal in that part, so that
    // no travel is left between them.
    if (std::exchange(motion.positionSet, false)) motion.previous.position = pose.position;
    if (std::exchange(motion.rotationSet, false)) motion.previous.rotation = pose.rotation;
    // Spin counts as the speed of the farthest point: 2 radians a second at a reach of 0.5 adds 1.
    // A single step at or above the rest speed starts the rest time again from zero.
    const float speed = Length(motion.velocity) + spin * motion.reach;
    motion.restTime = speed < kRestSpeed ? motion.restTime + kStep : 0;
    if (speed >= kRestSpeed) motion.shove = std::max(motion.shove, motion.body->mass() * speed);
}

/// The part of `travel` that takes no solid of the body through another. Its velocity is left for the contact to stop.
Vec3 Simulation::StopAtSolids(const Motion& motion, Vec3 travel) const {
    // The distance only shrinks from proxy to proxy, so each later cast looks no farther than the
    // nearest stop so far.
    float distance = Length(travel);
    const Vec3 direction = Normalized(travel);
    const float wanted = distance;
    for (const Proxy* proxy : motion.proxies) {
        if (proxy->role != Role::Solid || !proxy->leaf) continue;
        const Convex whole = Envelope(proxy->geometry);
        if (distance < whole.thickness() * kCoreShares[0]) continue;
        // Dynamic bodies stop this one only if it is swept; other blockers do so in either case.
        const auto stops = [&](const Proxy& other) {
            return other.blocks() && (!other.dynamic() || motion.body->swept()) && MayMeet(*proxy, other) &&
                   !Rides(other, *proxy);
        };
        for (float share : kCoreShares) {
            const Convex core = Convex::Ball(whole.pose.position, whole.thickness() * share);
            if (const auto hit = Cast(core, direction, distance, stops)) {
                // With a thickness of 0.5 the first ball has a radius of 0.4. If it hits after 2
                // units, the body goes on to 2.08.
                distance = std::min(distance, hit->gap.distance + core.radius * kOvershoot);
                break;
            }
            // The smaller ball is for a start inside something, which is not tried for a proxy
            // that has no pairs.
            if (proxy->pairs.empty()) break;
        }
    }
    return distance < wanted ? direction * distance : travel;
}

/// The first position between two at which one of the body's triggers is inside something new, or else the second.
Vec3 Simulation::StopAtEntries(const Motion& motion, Vec3 start, Vec3 end) const {
    const float wanted = Distance(start, end);
    const Vec3 direction = Normalized(end - start);
    float distance = wanted;
    for (const Proxy* proxy : motion.proxies) {
        // The proxy's geometry still stands where the body was last shown, so it is shifted to the
        // start of the path.
        const Convex whole = Envelope(proxy->geometry).Moved(start - motion.shown.position);
        if (!proxy->leaf || wanted < whole.thickness()) continue;
        // Whatever the trigger touches already is left out, or it would be held back there at each
        // step. So is anything within the body's own object.
        const auto isNew = [&](const Proxy& other) {
            return MeetingOf(*proxy, other) == Meeting::Trigger && !Touches(*proxy, other) &&
                   !other.collider->object().IsWithin(motion.body->object());
        };
        // What it was made inside of is entered where it stands.
        Geometry atStart = proxy->geometry;
        atStart.pose.position += start - motion.shown.position;
        for (const Proxy* other : Near(whole.bounds(), isNew)) {
            if (Overlap(atStart, other->geometry)) distance = std::min(distance, kLeastTravel);
        }
        if (const auto hit = Cast(whole, direction, distance, isNew)) {
            distance = std::min(distance, hit->gap.distance + std::max(whole.thickness() * kOvershoot, kContactRange));
        }
    }
    return distance < wanted ? start + direction * distance : end;
}

// Bodies tied to each other fall asleep together or not at all. Each awake body starts as its own
// leader, found by its slot, and each tie joins two groups: ties 0-1 and 1-2 make 0 the leader of
// all three.
void Simulation::PutIslandsToSleep() {
    std::vector<int> leaders(awake_.size());
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto islandOf = [&](const Motion& motion) {
        int at = motion.awakeSlot;
        while (leaders[at] != at) at = leaders[at] = leaders[leaders[at]];
        return at;
    };
    for (const auto& [a, b] : ties_) {
        const int island = islandOf(*a);
        leaders[islandOf(*b)] = island;
    }
    ties_.clear();

    std::vector<bool> restless(awake_.size());
    for (const Motion* motion : awake_) {
        if (motion->restTime < kTimeToSleep) restless[islandOf(*motion)] = true;
    }
    // Sleepers are gathered first, because the islands are looked up by slot in `awake_` and the
    // list must hold still until that is done.
    std::vector<Motion*> sleepers;
    for (Motion* motion : awake_) {
        if (!restless[islandOf(*motion)]) sleepers.push_back(motion);
    }
    for (Motion* motion : sleepers) {
        awake_.Remove(*motion);
        motion->previous = motion->pose;
        motion->restTime = motion->shove = 0;
        motion->velocity = motion->body->state_->velocity = {};
        motion->angularVelocity = motion->body->state_->angularVelocity = {};
    }
}

}  // namespace rubble::physics
