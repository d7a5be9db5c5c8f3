// Keeps the simulation's records and the scene in step with each other, and answers questions from them.
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/wheel_collider.h"

namespace rubble::physics {
namespace {

/// How far a collider that has moved once may move again before the tree is told.
constexpr float kRoom = 0.08f;
/// A moving body also gets room for this many steps ahead, and for the one behind that interpolation goes back into.
constexpr float kStepsOfRoom = 3;
/// Room that was made for a higher speed is given up once it is this much more than is needed.
constexpr float kSpareRoom = 0.4f;
/// Both are more on a kinematic body, whose velocity says nothing of how its limbs are swung.
constexpr float kDrivenRoom = 1.2f;
constexpr float kSpareDrivenRoom = 8;
/// What is woken from outside may be about to move at any speed; this one wakes a heap of its equals.
constexpr float kUnknownSpeed = 1000;

// Poses come back from the scene a little rounded.
bool Differ(Vec3 a, Vec3 b) { return Distance(a, b) > 1e-5f + 2e-6f * Length(a); }
// A quaternion and its negative are the same turn, so the nearer of the two counts.
bool Differ(Quat a, Quat b) { return std::min(glm::length(a - b), glm::length(a + b)) > 1e-5f; }

Role RoleOf(Collider& collider) {
    if (dynamic_cast<WheelCollider*>(&collider)) return Role::Wheel;
    if (dynamic_cast<CharacterController*>(&collider)) return Role::Character;
    return collider.isTrigger() ? Role::Trigger : Role::Solid;
}

bool IsDriven(const Proxy& proxy) { return proxy.motion && !proxy.dynamic(); }

Bounds RoomFor(const Proxy& proxy) {
    const bool settled = !proxy.leaf && !proxy.dynamic() && proxy.role != Role::Wheel;
    Bounds room = Grown(proxy.bounds, Vec3(settled ? kContactRange : IsDriven(proxy) ? kDrivenRoom : kRoom));
    if (!proxy.motion) return room;
    const Vec3 travel = proxy.motion->velocity * Clock::kFixedStep;
    // Room ahead is three steps and behind is one, on each axis by its sign: a travel of 0.1 along
    // x moves max.x by 0.3 and min.x by -0.1, and a travel of -0.1 does the reverse.
    room.min += glm::min(travel * kStepsOfRoom, -travel);
    room.max += glm::max(travel * kStepsOfRoom, -travel);
    return room;
}

/// Whether the room that it has will still do, given what it would get now.
bool Suits(const Proxy& proxy, const Bounds& fresh) {
    const Bounds& room = proxy.roomyBounds;
    const Bounds needed = Grown(proxy.bounds, Vec3(kContactRange));
    // The excess is summed over the three axes. For a dynamic body, room made for a travel of 0.15
    // a step is 0.6 longer than what it would get once stopped, so it is given up; at 0.05 the
    // excess is 0.2 and the room stays.
    return room.Contains(needed.min) && room.Contains(needed.max) &&
           Dot(room.size() - fresh.size(), Vec3(1)) < (IsDriven(proxy) ? kSpareDrivenRoom : kSpareRoom);
}

std::optional<Gap> CastAt(const Proxy& proxy, const Convex& moving, Vec3 direction, float maxDistance) {
    const auto gap = Sweep(moving, direction, maxDistance, proxy.geometry);
    // A sweep that starts inside the collider is no hit. The boxes are compared first, to spare
    // the dearer overlap test.
    const bool startsInside = gap && moving.bounds().Intersects(proxy.bounds) && Overlap(moving, proxy.geometry);
    return startsInside ? std::nullopt : gap;
}

bool SamePose(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

bool IsEven(Vec3 scale) { return scale.x == scale.y && scale.y == scale.z; }

/// `pose`, which was taken with a body at `from`, moved with that body to `to`.
Pose Carried(const Pose& pose, const Pose& from, const Pose& to) {
    const Quat back = Inverse(from.rotation);
    return {to.position + to.rotation * (back * (pose.position - from.position)),
            glm::normalize(to.rotation * (back * pose.rotation))};
}

bool Sooner(const Hit& a, const Hit& b) {
    return std::pair(a.gap.distance, a.proxy->id) < std::pair(b.gap.distance, b.proxy->id);
}

}  // namespace

Proxy& Simulation::Add(Collider& collider) {
    Proxy& proxy = proxies_[nextId_];
    proxy.id = nextId_++;
    proxy.collider = &collider;
    staleProxies_.Add(proxy);
    return proxy;
}

void Simulation::Remove(Proxy& proxy) {
    while (!proxy.pairs.empty()) Drop(*proxy.pairs.back());
    // Attach returns at once for a collider without a body, so the pairs are dropped above rather
    // than left to it.
    Attach(proxy, nullptr);
    tree_.Remove(proxy.leaf);
    staleProxies_.Remove(proxy);
    displaced_.Remove(proxy);
    seeking_.Remove(proxy);
    newToContacts_.Remove(proxy);
    newToTriggers_.Remove(proxy);
    // A copy of the id is passed, because the id itself lies in the record that is being erased.
    proxies_.erase(std::uint32_t(proxy.id));
}

void Simulation::Moved(Proxy& proxy, const Object& origin) {
    if (IsShownWithBody(proxy, origin)) return Displace(proxy);
    staleProxies_.Add(proxy);
    if (showing_ || !proxy.motion || proxy.role != Role::Solid) return;
    const Object& owner = proxy.motion->body->object();
    // Within its body the collider now sits elsewhere, which shifts the centre and the inertia. A
    // move of the body itself, or of something above it, shifts neither.
    if (&origin != &owner && origin.IsWithin(owner)) Reweigh(*proxy.motion);
}

void Simulation::Reshaped(Proxy& proxy) {
    proxy.reshaped = true;
    staleProxies_.Add(proxy);
    if (proxy.motion) Reweigh(*proxy.motion);
}

void Simulation::Refilter(Proxy& proxy) {
    proxy.refiltered = true;
    staleProxies_.Add(proxy);
}

Motion& Simulation::Add(Body& body) {
    Motion& motion = motions_[nextId_];
    motion.id = nextId_++;
    motion.body = &body;
    motion.includedLayers = body.includedLayers();
    motion.excludedLayers = body.excludedLayers();
    motion.pose = motion.previous = motion.shown = body.object().pose();
    staleMotions_.Add(motion);
    Reweigh(motion);
    for (const Ref<Collider>& collider : body.object().GetAllInChildren<Collider>()) collider->Refilter();
    return motion;
}

void Simulation::Remove(Motion& motion) {
    WakeJoined(motion);
    while (!motion.proxies.empty()) {
        Proxy& proxy = *motion.proxies.back();
        Attach(proxy, nullptr);
        Refilter(proxy);
    }
    // Each Attach above reweighs this body, which can put it back in these lists, so it leaves
    // them only after the loop; they must not hold it once it is erased.
    staleMotions_.Remove(motion);
    awake_.Remove(motion);
    driven_.Remove(motion);
    motions_.erase(std::uint32_t(motion.id));
}

void Simulation::Moved(Motion& motion) {
    if (showing_ && motion.dynamic) {
        // A dynamic body is not dragged along by the body above it.
        QueueToShow(motion, motion.shown);
    } else {
        staleMotions_.Add(motion);
    }
}

void Simulation::Reweigh(Motion& motion) {
    motion.weighed = false;
    const bool dynamic = !motion.body->kinematic() && motion.body->frozen() != Freeze::All;
    if (std::exchange(motion.dynamic, dynamic) != dynamic) {
        awake_.Remove(motion);
        driven_.Remove(motion);
        motion.velocity = motion.angularVelocity = {};
        motion.pose = motion.previous = motion.shown;
        motion.departure.reset();
        // Read puts it into driven_ if it has just stopped being dynamic; Wake below takes the
        // other case.
        staleMotions_.Add(motion);
    }
    Wake(&motion);
}

void Simulation::Wake(Motion* motion) {
    if (!motion || !motion->dynamic) return;
    motion->restTime = 0;
    // FindContacts wakes a neighbour when the shove is over its mass times kRestSpeed, and hands
    // on half. Among bodies of mass 1 that goes 1000, 500, 250 and so on: the twelfth neighbour in
    // a row is still woken, by 0.49, and is handed 0.24, too little to wake the next.
    motion->shove = motion->body->mass() * kUnknownSpeed;
    awake_.Add(*motion);
}

void Simulation::Attach(Proxy& proxy, Motion* motion) {
    if (proxy.motion == motion) return;
    // What was carried along with the old body is put back; the collider is read again before it is used.
    PutBack(proxy);
    proxy.rigid = false;
    // The touches of another body are new touches.
    while (!proxy.pairs.empty()) Drop(*proxy.pairs.back());
    if (proxy.motion) {
        std::erase(proxy.motion->proxies, &proxy);
        Reweigh(*proxy.motion);
    }
    proxy.motion = motion;
    if (motion) {
        motion->proxies.push_back(&proxy);
        Reweigh(*motion);
    }
}

void Simulation::Sync() {
    // Bodies come first, because carrying and reading a collider both use its body's shown pose.
    ReadMovedBodies();
    for (Proxy* proxy : displaced_) {
        // A collider carried out of its room would be missed by the tree, so it is read after all,
        // in the loop below.
        if (!Carry(*proxy)) staleProxies_.Add(*proxy);
    }
    displaced_.Clear();
    for (Proxy* proxy : staleProxies_) Read(*proxy);
    staleProxies_.Clear();
}

void Simulation::ReadMovedBodies() {
    for (Motion* motion : staleMotions_) Read(*motion);
    staleMotions_.Clear();
}

void Simulation::Read(Motion& motion) {
    const Object& object = motion.body->object();
    const Pose now = object.pose();
    // The scene is compared with the pose it was last known to have, not with the simulated one,
    // which differs whenever a body is shown between steps. A difference from shown means that
    // something else has moved the object.
    const Pose shown = std::exchange(motion.shown, now);
    if (Differ(std::exchange(motion.scale, object.worldScale()), object.worldScale())) Reweigh(motion);
    if (!motion.dynamic) {
        motion.pose = motion.previous = now;
        return driven_.Add(motion);
    }
    if (Differ(now.position, shown.position)) {
        motion.pose.position = motion.previous.position = now.position;
        motion.positionSet = true;
        Wake(&motion);
    }
    if (Differ(now.rotation, shown.rotation)) {
        motion.pose.rotation = motion.previous.rotation = now.rotation;
        motion.rotationSet = true;
        Wake(&motion);
    }
}

void Simulation::Read(Proxy& proxy) {
    // The filter is read first, as the role and the body that it settles decide the rest.
    if (std::exchange(proxy.refiltered, false)) ReadFilter(proxy);
    displaced_.Remove(proxy);
    proxy.carried = false;
    proxy.record = {};
    proxy.geometry = proxy.collider->geometry();
    proxy.bounds = proxy.geometry.bounds();
    proxy.rigid = false;
    if (proxy.dynamic() && (proxy.role == Role::Solid || proxy.role == Role::Trigger)) {
        // Under an uneven scale, turning the body would also change the collider's form.
        const Object* const above = proxy.motion->body->object().parent().get();
        proxy.rigid = !above || IsEven(above->worldScale());
        // This is the pose that goes with the geometry just read: Displace compares with it, and
        // Carry moves the geometry on from it.
        proxy.readAt = proxy.motion->shown;
    }
    if (proxy.geometry.empty()) {
        while (!proxy.pairs.empty()) Drop(*proxy.pairs.back());
        return tree_.Remove(proxy.leaf);
    }
    const bool reshaped = std::exchange(proxy.reshaped, false);
    if (reshaped) {
        for (Pair* pair : proxy.pairs) pair->contacts.Clear();
    }
    const Bounds room = RoomFor(proxy);
    // While the old room suits, the tree is left alone, and since FindPairs searches by room, a
    // small move needs no new search.
    if (reshaped || !proxy.leaf || !Suits(proxy, room)) {
        proxy.roomyBounds = room;
        tree_.Place(proxy.leaf, proxy.roomyBounds, proxy);
        seeking_.Add(proxy);
    }
    // A dynamic body's colliders are reached through awake_ in FindContacts; for the others, this
    // list is what gets their sleeping neighbours examined and woken.
    if (!proxy.dynamic() && proxy.blocks()) newToContacts_.Add(proxy);
    newToTriggers_.Add(proxy);
}

void Simulation::ReadFilter(Proxy& proxy) {
    const Role role = RoleOf(*proxy.collider);
    if (std::exchange(proxy.role, role) != role && proxy.motion) Reweigh(*proxy.motion);
    proxy.layer = proxy.collider->object().layer();

    Motion* motion = nullptr;
    for (const Object* above = &proxy.collider->object(); above && !motion; above = above->parent().get()) {
        // The nearest body wins, starting with one on the collider's own object. A body without a
        // record is passed over and the search goes on upwards.
        if (const Ref<Body> body = above->Get<Body>()) motion = body->state_->motion;
    }
    Attach(proxy, role == Role::Character ? nullptr : motion);

    // Drop takes the pair out of proxy.pairs, so a copy is walked. FindPairs can make a dropped
    // pair anew if the two still meet in another way.
    for (Pair* pair : std::vector(proxy.pairs)) {
        if (MeetingOf(*pair->a, *pair->b) != pair->meeting) Drop(*pair);
    }
    seeking_.Add(proxy);
    Wake(proxy.motion);
}

Vec3 Simulation::CenterOf(Motion& motion) {
    // Weigh reads the colliders' geometry and the scale, so both must be up to date before it.
    Sync();
    motion.Weigh(motion.body->localCenterOfMass_);
    return motion.shown.position + motion.shown.rotation * motion.localCenter;
}

bool Simulation::IsShownWithBody(const Proxy& proxy, const Object& origin) const {
    // A collider with a change waiting must not take this path, because the geometry it holds is
    // out of date.
    return showing_ && proxy.rigid && proxy.leaf && proxy.dynamic() && &origin == &proxy.motion->body->object() &&
           !staleProxies_.Has(proxy) && !proxy.reshaped && !proxy.refiltered;
}

void Simulation::Displace(Proxy& proxy) {
    if (SamePose(proxy.motion->shown, proxy.readAt)) {
        PutBack(proxy);
    } else if (showingBetweenSteps_) {
        displaced_.Add(proxy);
    } else {
        // Where a step has put it, it is read.
        staleProxies_.Add(proxy);
    }
}

bool Simulation::Carry(Proxy& proxy) {
    if (!proxy.carried) {
        proxy.record = proxy.geometry;
        proxy.recordBounds = proxy.bounds;
        proxy.carried = true;
    }
    // It starts from the record each time rather than from the last carried pose, so rounding does
    // not pile up over many frames.
    proxy.geometry.pose = Carried(proxy.record.pose, proxy.readAt, proxy.motion->shown);
    proxy.bounds = proxy.geometry.bounds();
    newToTriggers_.Add(proxy);
    const Bounds& room = proxy.roomyBounds;
    return room.Contains(proxy.bounds.min) && room.Contains(proxy.bounds.max);
}

void Simulation::PutBack(Proxy& proxy) {
    displaced_.Remove(proxy);
    if (!std::exchange(proxy.carried, false)) return;
    proxy.geometry = std::move(proxy.record);
    proxy.bounds = proxy.recordBounds;
    proxy.record = {};
}

void Simulation::Show(float fraction) {
    // What game code has written is taken in first; otherwise the poses queued below would
    // overwrite it.
    ReadMovedBodies();
    showingBetweenSteps_ = fraction < 1;
    for (Motion* motion : awake_) {
        const Pose& from = motion->previous;
        const Pose& to = motion->pose;
        if (fraction < 1 && motion->body->interpolated()) {
            QueueToShow(*motion,
                        {Lerp(from.position, to.position, fraction), Lerp(from.rotation, to.rotation, fraction)});
        } else if (motion->shown.position != to.position || motion->shown.rotation != to.rotation) {
            QueueToShow(*motion, to);
        }
    }
    ShowQueued();
    showingBetweenSteps_ = false;
}

void Simulation::QueueToShow(Motion& motion, const Pose& pose) {
    // This is set before the scene is, so that the next Read finds the two alike and does not take
    // this write for game code's.
    motion.shown = pose;
    if (!std::exchange(motion.queuedToShow, true)) toShow_.push_back(&motion);
}

void Simulation::ShowQueued() {
    showing_ = true;
    // Moving an object queues the dynamic bodies below it again, so the list may grow.
    for (std::size_t i = 0; i < toShow_.size(); ++i) {
        Motion& motion = *toShow_[i];
        motion.body->object().SetPose(motion.shown);
        // The flag is cleared only after SetPose: a notice for the body itself then finds it still
        // queued and does not add it again without end, while a body moved later by one above it
        // is queued once more.
        motion.queuedToShow = false;
    }
    toShow_.clear();
    showing_ = false;
}

std::vector<const Proxy*> Simulation::Near(const Bounds& region, const Accepts& accepts) const {
    std::vector<const Proxy*> found;
    tree_.ForEachIn(region, [&](const Proxy& proxy) {
        // The tree knows colliders by their roomy bounds, so the tight ones are tested here.
        if (proxy.bounds.Intersects(region) && accepts(proxy)) found.push_back(&proxy);
    });
    // Sorting by id keeps the result free of the tree's order.
    std::ranges::sort(found, {}, &Proxy::id);
    return found;
}

std::optional<Hit> Simulation::Cast(const Convex& moving, Vec3 direction, float maxDistance,
                                    const Accepts& accepts) const {
    std::optional<Hit> first;
    // Only the walk is cut short by a hit, so that equal hits are all seen whatever the tree's order.
    float horizon = maxDistance;
    const Vec3 reach = moving.bounds().size() / 2.0f;
    tree_.ForEachAlong({moving.pose.position, direction}, horizon, reach, [&](const Proxy& proxy) {
        const auto gap = accepts(proxy) ? CastAt(proxy, moving, direction, horizon) : std::nullopt;
        // Of two hits at distance 5 with ids 7 and 3, the one with id 3 is kept, whichever is seen
        // first.
        if (!gap || (first && Sooner(*first, {&proxy, *gap}))) return;
        first = {&proxy, *gap};
        horizon = std::min(horizon, gap->distance + kContactRange);
    });
    return first;
}

std::vector<Hit> Simulation::CastThrough(const Convex& moving, Vec3 direction, float maxDistance,
                                         const Accepts& accepts) const {
    std::vector<Hit> hits;
    const Vec3 reach = moving.bounds().size() / 2.0f;
    tree_.ForEachAlong({moving.pose.position, direction}, maxDistance, reach, [&](const Proxy& proxy) {
        if (!accepts(proxy)) return;
        // Each collider gives one hit at most, and one that the shape starts inside gives none.
        if (const auto gap = CastAt(proxy, moving, direction, maxDistance)) hits.push_back({&proxy, *gap});
    });
    std::ranges::sort(hits, Sooner);
    return hits;
}

}  // namespace rubble::physics
