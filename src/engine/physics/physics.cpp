/*
 * Answers the game's questions about colliders and passes settings and steps on to the simulation,
 * which holds all the state. Queries bring the simulation up to date with Sync before they search,
 * so they see objects where they are now. Rays and sphere casts share one path, a ball swept along
 * a direction, while overlaps compare a still volume with what lies near it. Internal proxies are
 * turned into collider references or ray hits before they are returned.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/detail/simulation.h"

namespace rubble {
namespace {

using physics::Convex;
using physics::Proxy;
using physics::Role;

bool Passes(const Proxy& proxy, QueryFilter filter) {
    return filter.layers.Has(proxy.layer) && (filter.triggers || proxy.role != Role::Trigger);
}

// Casts go through wheels whatever the filter says, while the overlap queries can return them. The
// filter is captured by value because the returned function outlives the parameter.
auto CastsMeet(QueryFilter filter) {
    return [filter](const Proxy& proxy) { return proxy.role != Role::Wheel && Passes(proxy, filter); };
}

// One sum is enough, since an infinite or undefined part in either vector spreads to it. A
// direction of zero length is refused as well, because it leads nowhere.
bool IsUsable(const Ray& ray) { return IsFinite(ray.origin + ray.direction) && Normalized(ray.direction) != Vec3(); }

std::vector<Ref<Collider>> CollidersOf(const std::vector<const Proxy*>& proxies) {
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(proxies.size());
    for (const Proxy* proxy : proxies) colliders.emplace_back(*proxy->collider);
    return colliders;
}

// The bounds of the volume narrow the search, and the exact overlap test is made only for proxies
// that pass the filter.
std::vector<Ref<Collider>> Overlapping(physics::Simulation& simulation, const Convex& volume, QueryFilter filter) {
    simulation.Sync();
    return CollidersOf(simulation.Near(
        volume.bounds(), [&](const Proxy& proxy) { return Passes(proxy, filter) && Overlap(volume, proxy.geometry); }));
}

}  // namespace

RayHit physics::Hit::ToRayHit() const {
    Collider& collider = *proxy->collider;
    return {collider, collider.object(), collider.body(), gap.point, gap.normal, gap.distance};
}

Physics::Physics() : simulation_(std::make_unique<physics::Simulation>()) {}

Physics::~Physics() = default;

Vec3 Physics::gravity() const { return simulation_->gravity; }
void Physics::SetGravity(Vec3 gravity) { simulation_->gravity = gravity; }
bool Physics::LayersMeet(Layer a, Layer b) const { return simulation_->LayersMeet(a, b); }
void Physics::SetLayersMeet(Layer a, Layer b, bool meet) { simulation_->SetLayersMeet(a, b, meet); }

void Physics::Ignore(Collider& a, Collider& b, bool ignore) {
    // Both colliders list each other, so asking one of them tells whether anything would change.
    if (&a == &b || a.Ignores(b) == ignore) return;
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Removing the old entry first prevents duplicates, and references to colliders that are
        // gone are cleared out on the way.
        std::erase_if(*own->ignored_,
                      [other = other](const Ref<Collider>& known) { return !known || known == *other; });
        if (ignore) own->ignored_->emplace_back(*other);
        own->Refilter();
    }
}

// A ray is a ball of radius 0.
std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    return SphereCast(ray, 0, maxDistance, filter);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
    if (!IsUsable(ray)) return {};
    simulation_->Sync();
    std::vector<RayHit> hits;
    const Convex point = Convex::Ball(ray.origin, 0);
    for (const auto& hit : simulation_->CastThrough(point, Normalized(ray.direction), maxDistance, CastsMeet(filter))) {
        hits.push_back(hit.ToRayHit());
    }
    return hits;
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    if (!IsUsable(ray)) return {};
    simulation_->Sync();
    const Convex ball = Convex::Ball(ray.origin, radius);
    // The direction is normalized, so the distance does not depend on its length: (0, 0, 5) with a
    // limit of 10 reaches 10 units, not 50.
    const auto hit = simulation_->Cast(ball, Normalized(ray.direction), maxDistance, CastsMeet(filter));
    return hit ? std::optional(hit->ToRayHit()) : std::nullopt;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlapping(*simulation_, Convex::Ball(center, radius), filter);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    // Negative half sizes are taken as positive ones.
    return Overlapping(*simulation_, {.pose = {center, rotation}, .halfSize = glm::abs(halfSize)}, filter);
}

bool Physics::CheckSphere(Vec3 center, float radius, QueryFilter filter) {
    // The whole list is gathered even though only its emptiness matters, so this costs as much as
    // the overlap query.
    return !OverlapSphere(center, radius, filter).empty();
}

bool Physics::CheckBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    return !OverlapBox(center, halfSize, rotation, filter).empty();
}

// Unlike the overlap queries, this makes no exact test of shapes, so a solid may be listed that is
// near the region without reaching into it. Triggers and wheels are left out.
std::vector<Ref<Collider>> Physics::SolidsIn(const Bounds& region, LayerMask layers) {
    simulation_->Sync();
    return CollidersOf(simulation_->Near(
        region, [layers](const Proxy& proxy) { return proxy.role == Role::Solid && layers.Has(proxy.layer); }));
}

int Physics::bodyCount() const { return simulation_->bodyCount(); }
int Physics::awakeBodyCount() const { return simulation_->awakeCount(); }

void Physics::BeginStep() { simulation_->Show(1); }
void Physics::Step() { simulation_->Step(); }
void Physics::Interpolate(float fraction) { simulation_->Show(fraction); }
bool Physics::FirstCrowded() { return simulation_->FirstCrowded(); }

}  // namespace rubble
