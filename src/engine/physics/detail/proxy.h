// The simulation's records of a live collider and of two that are near each other.
#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bounds_tree.h"
#include "engine/physics/detail/motion.h"
#include "engine/physics/detail/solver.h"

namespace rubble::physics {

struct Pair;

enum class Role { Solid, Character, Trigger, Wheel };

struct Proxy {
    Collider* collider = nullptr;
    /// Counts up in order of enabling, and settles every question of order.
    std::uint32_t id = 0;
    Role role = Role::Solid;
    Layer layer = Layer::Default;
    Motion* motion = nullptr;

    Geometry geometry;
    Bounds bounds;
    /// What the tree holds: room to move in before the leaf and the pairs have to be renewed.
    Bounds roomyBounds;
    BoundsTree::Leaf leaf = nullptr;
    std::vector<Pair*> pairs;
    int triggerPairCount = 0;
    /// Of `pairs`, those with moving colliders of about its size or larger, whose number is bounded.
    int crowdCount = 0;

    // Between two steps a dynamic body may be drawn where no step put it. Its colliders are then not read again:
    // the queries of that frame see the record carried along with the body, and the next step finds it as it was.
    /// Whether it moves with its body as one piece, and where the body's object was when it was read.
    bool rigid = false;
    Pose readAt;
    /// Whether `geometry` and `bounds` are carried, and the record itself meanwhile.
    bool carried = false;
    Geometry record;
    Bounds recordBounds;

    /// Whether its object or its body's has a component that wants the stay callbacks, as of one step.
    struct {
        std::uint64_t step = 0;
        bool contactStays = false;
        bool triggerStays = false;
    } listeners;

    // What has changed besides its pose since it was last read from the scene.
    bool reshaped = true;
    bool refiltered = true;

    int staleSlot = kNoSlot;
    int seekingSlot = kNoSlot;
    int contactSlot = kNoSlot;
    int triggerSlot = kNoSlot;
    int displacedSlot = kNoSlot;

    bool blocks() const { return role == Role::Solid || role == Role::Character; }
    bool dynamic() const { return motion && motion->dynamic; }
};

enum class Meeting {
    None,
    Contact,
    Trigger,
    /// A wheel and what it may stand on, whose changes must wake the vehicle.
    Support,
};

/// Two colliders that may meet and whose roomy bounds overlap. `a` is the older.
struct Pair {
    Proxy* a = nullptr;
    Proxy* b = nullptr;
    Meeting meeting = Meeting::None;
    /// Whether it counts in the `Proxy::crowdCount` of `a` and of `b`.
    std::array<bool, 2> crowds{};
    bool touching = false;
    bool wasTouching = false;
    std::uint64_t examinedInStep = 0;
    /// Its points may be measured ahead of its examination, on a worker.
    std::uint64_t measuredInStep = 0;
    /// Of `b` against `a`, before the solver.
    Vec3 relativeVelocity;
    ContactCache contacts;

    /// Its places in the lists of `a` and `b`.
    std::array<int, 2> slots{};
    int overlapSlot = kNoSlot;

    Proxy& other(const Proxy& one) const { return &one == a ? *b : *a; }
};

}  // namespace rubble::physics
