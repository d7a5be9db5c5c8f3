/*
 * Keeps contact points between collider pairs from step to step, and runs Bullet's constraint
 * solver on them and on joints without a Bullet world. `ContactCache::Update` refreshes the
 * points, and the `Add` methods of `Solver` queue them and the joints, creating a temporary Bullet
 * body for each awake or driven motion they touch. `Solve` then settles everything queued, copies
 * the results into the dynamic motions and empties the queues. Queued contact caches must
 * therefore stay alive and unchanged until `Solve` has run.
 */
#include "engine/physics/detail/solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/motion.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/joint.h"

namespace rubble::physics {
namespace {

/// Joints start from nothing in each step, so they get more rounds than contacts do.
constexpr int kJointIterations = 30;
/// Resting things may overlap this much, so that their contacts do not come and go.
constexpr float kSlop = 0.004f;
/// Slower hits do not bounce.
constexpr float kLeastBounceSpeed = 1.5f;
/// Beyond this the middle one of a joint's three angles makes the other two ambiguous.
constexpr float kMaxMiddleAngle = 85;
/// The share of its error that a driven joint makes up in a second.
constexpr float kDriveRate = 20;
// Bullet numbers a joint's axes 0 to 2 for moving and 3 to 5 for turning.
constexpr int kFirstTurnAxis = 3;

// The gap's point lies on `b` and its normal points towards `a`. At a distance of -0.01 the point
// on `a` thus lies 0.01 against the normal, inside `b`. Both are stored in local frames, so they
// can follow the colliders later.
void AddPoint(btPersistentManifold& manifold, const Gap& gap, const btTransform& a, const btTransform& b) {
    const btVector3 onA = ToBullet(gap.point + gap.normal * gap.distance);
    const btVector3 onB = ToBullet(gap.point);
    const btManifoldPoint point(a.invXform(onA), b.invXform(onB), ToBullet(gap.normal), gap.distance);
    const int known = manifold.getCacheEntry(point);
    // Replacing a known point keeps its accumulated impulses, from which the solver starts the
    // next time. Adding it anew would lose them.
    if (known >= 0) {
        manifold.replaceContactPoint(point, known);
    } else {
        manifold.addManifoldPoint(point);
    }
}

}  // namespace

/// The points between one part of each collider.
struct ContactCache::Patch {
    std::pair<int, int> parts;
    btPersistentManifold manifold{nullptr, nullptr, 0, kContactRange, kContactRange};
    // Set when an update finds points for these parts, and cleared again before that update ends.
    bool found = false;
};

// Defined here because destroying the patches needs the full `Patch`.
ContactCache::ContactCache() = default;
ContactCache::~ContactCache() = default;

void ContactCache::Clear() {
    patches_.clear();
    deepest_ = {};
}

// Patches are matched by their pair of part indices, so a lasting contact keeps its manifold.
// `scratch` is only working space, overwritten for each pair of parts.
void ContactCache::Update(const Geometry& a, const Geometry& b, int maxPatches, std::vector<Gap>& scratch) {
    const btTransform frameA = ToBullet(a.pose);
    const btTransform frameB = ToBullet(b.pose);
    ForPartsNear(a, Envelope(b), 2 * kContactRange, [&](int indexA, const Convex& partA) {
        return ForPartsNear(b, partA, 2 * kContactRange, [&](int indexB, const Convex& partB) {
            scratch.clear();
            FindContacts(partA, partB, scratch);
            if (scratch.empty()) return true;
            const std::pair parts(indexA, indexB);
            const auto known = std::ranges::find(patches_, parts, &Patch::parts);
            Patch& patch = known != patches_.end() ? **known : *patches_.emplace_back(new Patch{parts});
            patch.found = true;
            for (const Gap& gap : scratch) AddPoint(patch.manifold, gap, frameA, frameB);
            // Only pairs with points use up the allowance. When it runs out, false ends the inner
            // walk, whose own false result ends the outer one: with `maxPatches` 1, both stop
            // after the first touching pair.
            return --maxPatches > 0;
        });
    });
    // The refresh computes world positions and distances from the local points and drops those
    // that have drifted too far. It must come before the search for the deepest point, which reads
    // these world values. A patch not found this time goes even if it still has points.
    std::erase_if(patches_, [&](const auto& patch) {
        patch->manifold.refreshContactPoints(frameA, frameB);
        return !std::exchange(patch->found, false) || patch->manifold.getNumContacts() == 0;
    });

    deepest_ = {};
    for (const auto& patch : patches_) {
        for (int i = 0; i < patch->manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = patch->manifold.getContactPoint(i);
            // On a tie the earlier point stays.
            if (point.getDistance() >= deepest_.distance) continue;
            deepest_ = {point.getDistance(), FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
        }
    }
}

// Sums the normal impulses of the last solve, without friction. The normals point towards `a`, so
// this is the push on `a`, and `b` received the opposite.
Vec3 ContactCache::impulse() const {
    Vec3 sum;
    for (const auto& patch : patches_) {
        for (int i = 0; i < patch->manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = patch->manifold.getContactPoint(i);
            sum += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
        }
    }
    return sum;
}

struct Solver::Work {
    btRigidBody& StandIn(Motion* motion);
    btGeneric6DofSpring2Constraint& AddJoint(const Link& link);

    btSequentialImpulseConstraintSolver solver;
    // Without mass it cannot be moved, and it stands for whatever takes no active part in the
    // step.
    btRigidBody world{0, nullptr, nullptr};
    /// Reused from step to step; the first `motions.size()` are in use.
    std::deque<btRigidBody> standIns;
    std::vector<Motion*> motions;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::deque<btGeneric6DofSpring2Constraint> joints;
    std::vector<btTypedConstraint*> constraints;
};

btRigidBody& Solver::Work::StandIn(Motion* motion) {
    if (!motion || (!motion->awake() && motion->drivenSlot == kNoSlot)) return world;
    if (motion->solverSlot != kNoSlot) return standIns[motion->solverSlot];

    motion->solverSlot = static_cast<int>(motions.size());
    motions.push_back(motion);
    // Clearing the flags turns off the gyroscopic forces that Bullet gives new bodies by default.
    if (standIns.size() < motions.size()) standIns.emplace_back(0, nullptr, nullptr).setFlags(0);
    btRigidBody& body = standIns[motion->solverSlot];
    bodies.push_back(&body);
    body.setWorldArrayIndex(motion->solverSlot);
    // Bullet takes a body's origin as its centre of mass, so the centre stands here in place of
    // the pose's position.
    body.setWorldTransform(ToBullet(Pose{motion->center, motion->pose.rotation}));
    body.setLinearFactor(ToBullet(motion->freeMoves()));
    body.setAngularFactor(ToBullet(motion->freeTurns()));
    // Zero mass keeps contacts from pushing a kinematic body, while its velocity, set below, still
    // carries others along. Bullet marks a massless body as static here, so the collision flags
    // have to be set afterwards.
    body.setMassProps(motion->dynamic ? motion->body->mass() : 0, ToBullet(motion->dynamic ? motion->inertia : Vec3()));
    body.setCollisionFlags(motion->dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    // Needs the rotation and the inertia set above.
    body.updateInertiaTensor();
    body.setLinearVelocity(ToBullet(motion->velocity));
    body.setAngularVelocity(ToBullet(motion->angularVelocity));
    return body;
}

// Locks all six axes, which makes a fixed joint; other kinds loosen what they need. The link's two
// frames are in world space and are converted to each body's own. The rotation order has to match
// the one by which `AddBallJoint` splits its target into angles.
btGeneric6DofSpring2Constraint& Solver::Work::AddJoint(const Link& link) {
    btRigidBody& a = StandIn(link.a);
    btRigidBody& b = StandIn(link.b);
    auto& joint = joints.emplace_back(a, b, a.getWorldTransform().inverseTimes(ToBullet(link.onA)),
                                      b.getWorldTransform().inverseTimes(ToBullet(link.onB)), RO_XZY);
    for (int axis = 0; axis < kFirstTurnAxis + 3; ++axis) joint.setLimit(axis, 0, 0);
    joint.setOverrideNumSolverIterations(kJointIterations);
    constraints.push_back(&joint);
    return joint;
}

Solver::Solver() : work_(std::make_unique<Work>()) {}

Solver::~Solver() = default;

// `a` and `b` must be in the order in which `Update` was given their colliders, since the points
// are stored by side.
void Solver::AddContacts(ContactCache& contacts, Motion* a, Motion* b, const Surface& surface) {
    const btRigidBody& bodyA = work_->StandIn(a);
    const btRigidBody& bodyB = work_->StandIn(b);
    for (const auto& patch : contacts.patches_) {
        btPersistentManifold& manifold = patch->manifold;
        manifold.setBodies(&bodyA, &bodyB);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            manifold.getContactPoint(i).m_combinedFriction = surface.friction;
            manifold.getContactPoint(i).m_combinedRestitution = surface.bounce;
        }
        work_->manifolds.push_back(&manifold);
    }
}

void Solver::AddFixedJoint(const Link& link) { work_->AddJoint(link); }

void Solver::AddBallJoint(const Link& link, const BallJoint& joint) {
    btGeneric6DofSpring2Constraint& constraint = work_->AddJoint(link);
    btVector3 target;
    btGeneric6DofSpring2Constraint::matrixToEulerXZY(btMatrix3x3(ToBullet(joint.targetRotation())), target);
    // In the order XZY the middle angle is the one about Z, hence the narrower third value: a
    // minimum of -120 there becomes -85.
    const Vec3 widest(180, 180, kMaxMiddleAngle);
    const Vec3 low = glm::max(joint.minAngles, -widest);
    const Vec3 high = glm::min(joint.maxAngles, widest);
    const float torque = std::max(joint.driveTorque, joint.friction);
    for (int i = 0; i < 3; ++i) {
        const int axis = kFirstTurnAxis + i;
        // Only a full span from -180 to 180 counts as free. The third axis spans 170 at most, so
        // it is always limited.
        if (high[i] - low[i] < 360) {
            constraint.setLimit(axis, low[i] * kDegToRad, high[i] * kDegToRad);
        } else {
            // Limits the wrong way round are Bullet's word for none.
            constraint.setLimit(axis, 1, -1);
        }
        // Normalizing takes the short way round: from 170 to -170 degrees is 20 onwards, not 340
        // back.
        const float error = btNormalizeAngle(target[i] - constraint.getAngle(i));
        // A motor with a target speed of zero resists turning up to its torque, which is how an
        // undriven joint gets its friction. A locked axis needs no motor.
        constraint.enableMotor(axis, torque > 0 && low[i] < high[i]);
        constraint.setMaxMotorForce(axis, torque);
        constraint.setTargetVelocity(axis, joint.driveTorque > 0 ? error * kDriveRate : 0);
    }
}

void Solver::Solve() {
    Work& work = *work_;
    btContactSolverInfo settings;
    settings.m_timeStep = Clock::kFixedStep;
    settings.m_linearSlop = kSlop;
    settings.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    work.solver.solveGroup(work.bodies.data(), static_cast<int>(work.bodies.size()), work.manifolds.data(),
                           static_cast<int>(work.manifolds.size()), work.constraints.data(),
                           static_cast<int>(work.constraints.size()), settings, nullptr, nullptr);

    for (Motion* motion : work.motions) {
        const btRigidBody& body = work.standIns[std::exchange(motion->solverSlot, kNoSlot)];
        if (!motion->dynamic) continue;
        motion->velocity = FromBullet(body.getLinearVelocity());
        motion->angularVelocity = FromBullet(body.getAngularVelocity());
        // The solver shifts the transform only to push overlapping bodies apart; moving along by
        // the velocity is not done here.
        motion->center = FromBullet(body.getWorldTransform().getOrigin());
        // A body with any locked turn keeps its rotation exactly as it was.
        if (motion->freeTurns() == Vec3(1)) motion->pose.rotation = FromBullet(body.getOrientation());
    }
    work.motions.clear();
    work.bodies.clear();
    work.manifolds.clear();
    work.constraints.clear();
    work.joints.clear();
}

}  // namespace rubble::physics
