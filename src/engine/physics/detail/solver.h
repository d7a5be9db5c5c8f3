// Bullet's persistent contact points and its solver, fed from our own records.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/convex.h"

namespace rubble {
class BallJoint;
}

namespace rubble::physics {

struct Motion;

/// The contact points between two colliders. They are kept from step to step, which is what lets stacks rest.
class ContactCache {
public:
    ContactCache();
    ~ContactCache();

    /// Looks for contacts between at most `maxPatches` pairs of parts. `scratch` is only working space.
    void Update(const Geometry& a, const Geometry& b, int maxPatches, std::vector<Gap>& scratch);
    void Clear();

    bool empty() const { return patches_.empty(); }
    const Gap& deepest() const { return deepest_; }
    /// What the solver last gave the first collider.
    Vec3 impulse() const;

private:
    friend class Solver;
    struct Patch;

    std::vector<std::unique_ptr<Patch>> patches_;
    Gap deepest_;
};

/// A joint in the world's terms. `b` is null for the world.
struct Link {
    Motion* a = nullptr;
    Motion* b = nullptr;
    /// The joint's frame as each body carries it.
    Pose onA;
    Pose onB;
};

/// Finds the velocities that respect one step's contacts and joints. A null motion is the immovable world, and
/// a sleeping body is a part of that.
class Solver {
public:
    Solver();
    ~Solver();

    void AddContacts(ContactCache& contacts, Motion* a, Motion* b, const Surface& surface);
    void AddFixedJoint(const Link& link);
    void AddBallJoint(const Link& link, const BallJoint& joint);
    /// Changes the velocities of the dynamic bodies involved, eases them out of each other, and forgets them.
    void Solve();

private:
    struct Work;

    std::unique_ptr<Work> work_;
};

}  // namespace rubble::physics
