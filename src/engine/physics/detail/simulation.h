#pragma once

#include <array>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/physics/detail/callbacks.h"
#include "engine/physics/detail/proxy.h"
#include "engine/physics/physics.h"

namespace rubble {
class Joint;
}  // namespace rubble

namespace rubble::physics {

struct Hit {
    const Proxy* proxy = nullptr;
    /// Its distance is how far the cast went.
    Gap gap;

    RayHit ToRayHit() const;
};

/// Mirrors the live colliders and bodies, and steps them.
///
/// Bullet supplies the tree, the contact points, the joints and the solver. Its world is not used: that pairs whole
/// bodies and visits all of them in every step, where the game wants pairs of colliders and nothing spent on what
/// lies still. So every list here holds only what has changed or is awake.
class Simulation {
public:
    using Accepts = std::function<bool(const Proxy&)>;

    Vec3 gravity{0, -9.81f, 0};

    // What the components report. It is only noted, and read from the scene when it is next needed. (mirror.cpp)
    Proxy& Add(Collider& collider);
    void Remove(Proxy& proxy);
    void Moved(Proxy& proxy, const Object& origin);
    void Reshaped(Proxy& proxy);
    void Refilter(Proxy& proxy);
    Motion& Add(Body& body);
    void Remove(Motion& motion);
    void Moved(Motion& motion);
    /// Its mass, its centre, or whether it is dynamic.
    void Reweigh(Motion& motion);
    void Wake(Motion* motion);
    /// Brings every record up to date with the scene.
    void Sync();
    /// Gives the objects of awake bodies their poses at `fraction` of the last step.
    void Show(float fraction);
    Vec3 CenterOf(Motion& motion);

    // Who meets whom. (pairs.cpp)
    bool LayersMeet(Layer a, Layer b) const { return !keptApart_[static_cast<int>(a)].Has(b); }
    void SetLayersMeet(Layer a, Layer b, bool meet);
    /// Whether they are of different bodies, and neither the layer matrix nor a body keeps their layers apart.
    bool LayersAllow(const Proxy& a, const Proxy& b) const;
    /// Whether nothing keeps the two apart, whatever their roles.
    bool MayMeet(const Proxy& a, const Proxy& b) const;

    // Queries, which do not sync. (mirror.cpp)
    /// The accepted colliders whose bounds reach into `region`, oldest first.
    std::vector<const Proxy*> Near(const Bounds& region, const Accepts& accepts) const;
    /// What `moving` meets first along a unit direction, leaving out what it starts in.
    std::optional<Hit> Cast(const Convex& moving, Vec3 direction, float maxDistance, const Accepts& accepts) const;
    std::vector<Hit> CastThrough(const Convex& moving, Vec3 direction, float maxDistance, const Accepts& accepts) const;

    // (step.cpp)
    void Step();

    /// Whether colliders have been left unpaired because too many bodies crowded them: true the first time only.
    bool FirstCrowded() { return crowded_ && !std::exchange(crowdingTold_, true); }

    int bodyCount() const { return static_cast<int>(motions_.size()); }
    int awakeCount() const { return awake_.size(); }

private:
    // mirror.cpp
    void Read(Motion& motion);
    void Read(Proxy& proxy);
    void ReadFilter(Proxy& proxy);
    void ReadMovedBodies();
    void Attach(Proxy& proxy, Motion* motion);
    void QueueToShow(Motion& motion, const Pose& pose);
    void ShowQueued();
    /// Whether the simulation, and nothing else, has just moved the collider with its body.
    bool IsShownWithBody(const Proxy& proxy, const Object& origin) const;
    void Displace(Proxy& proxy);
    /// Shows the record where the body is drawn now. False if the tree has no room for it there.
    bool Carry(Proxy& proxy);
    void PutBack(Proxy& proxy);

    // pairs.cpp
    Meeting MeetingOf(const Proxy& a, const Proxy& b) const;
    void FindPairs();
    void Drop(Pair& pair);
    void DropParted();
    void WakeIfLeaning(const Pair& pair);
    bool BeginExamining(Pair& pair);
    void FindContacts();
    void FindContacts(Motion& motion);
    /// Notes a pair whose points the coming examinations will measure, and then measures all noted, on the workers.
    void MeasureAhead(Pair& pair);
    void MeasureAhead();
    void ExamineContact(Pair& pair);
    const Proxy& FirstChanged(const Pair& pair) const;
    void FindOverlaps();
    /// Tells of an overlap that has begun or ended.
    void ReportOverlap(Pair& pair);

    // step.cpp
    void FollowDriven();
    void ApplyForces(Motion& motion);
    void Solve();
    void Advance(Motion& motion);
    Vec3 StopAtSolids(const Motion& motion, Vec3 travel) const;
    Vec3 StopAtEntries(const Motion& motion, Vec3 start, Vec3 end) const;
    void PutIslandsToSleep();

    // joints.cpp
    bool Joined(const Motion& a, const Motion& b) const;
    void WakeJoined(Motion& motion);
    std::optional<Link> LinkOf(Joint& joint) const;
    void ApplyJoints();

    // wheels.cpp
    void ApplyWheels(Motion& motion);

    // The maps only own the records; nothing that matters depends on their order.
    std::unordered_map<std::uint32_t, Proxy> proxies_;
    std::unordered_map<std::uint32_t, Motion> motions_;
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::uint32_t nextId_ = 0;
    std::uint64_t step_ = 0;
    std::array<LayerMask, kLayerCount> keptApart_;
    BoundsTree tree_;
    Solver solver_;
    Callbacks callbacks_;

    /// To be read from the scene.
    Roster<Proxy, &Proxy::staleSlot> staleProxies_;
    Roster<Motion, &Motion::staleSlot> staleMotions_;
    /// To look for new neighbours.
    Roster<Proxy, &Proxy::seekingSlot> seeking_;
    /// Changed since contacts, and since overlaps, were last looked for.
    Roster<Proxy, &Proxy::contactSlot> newToContacts_;
    Roster<Proxy, &Proxy::triggerSlot> newToTriggers_;
    Roster<Motion, &Motion::awakeSlot> awake_;
    /// Kinematic bodies that are being moved.
    Roster<Motion, &Motion::drivenSlot> driven_;
    /// Trigger pairs that overlap.
    Roster<Pair, &Pair::overlapSlot> overlaps_;
    /// Colliders of bodies that are drawn between two steps.
    Roster<Proxy, &Proxy::displacedSlot> displaced_;

    // The work of one step.
    std::vector<Pair*> contacts_;
    std::vector<Pair*> pressing_;
    std::vector<Pair*> parted_;
    /// Pairs noted to be measured together.
    std::vector<Pair*> ahead_;
    /// Colliders that look for neighbours together, and what each found.
    std::vector<Proxy*> seekers_;
    std::vector<std::vector<Proxy*>> found_;
    /// For each collider new to the triggers, the trigger pairs that it found to have begun or ended an overlap, or
    /// to have parted.
    struct Change {
        Pair* pair;
        bool parted;
    };
    std::vector<std::vector<Change>> changes_;
    /// Joined bodies, which can only sleep together.
    std::vector<std::pair<Motion*, Motion*>> ties_;
    std::vector<Gap> scratch_;
    std::vector<Motion*> toShow_;
    bool showing_ = false;
    bool showingBetweenSteps_ = false;
    bool crowded_ = false;
    bool crowdingTold_ = false;
};

/// Whether `rider` belongs to a kinematic body that hangs below the dynamic body of `carrier`. It goes wherever the
/// carrier goes, so to push the carrier away from it would drive both off for ever.
bool Rides(const Proxy& rider, const Proxy& carrier);

}  // namespace rubble::physics
