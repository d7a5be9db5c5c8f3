#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/detail/simulation.h"

namespace rubble {
namespace {

using physics::Convex;
using physics::Gap;
using physics::Hit;
using physics::Proxy;

/// A move stops this far short of a surface, so that the next one can slide along it.
constexpr float kClearance = 0.001f;
constexpr int kMaxSlides = 4;
constexpr int kMaxEscapes = 4;
/// A surface is below the capsule if its normal rises at least this much.
constexpr float kLeastRise = 0.05f;
/// How far in from an edge, and from how high, the surface beyond it is felt for.
constexpr float kProbeInset = 0.02f;
constexpr float kProbeHeight = 0.2f;
/// A loose body that has come this share of the radius in from the side or from above no longer blocks the way.
constexpr float kBuriedDepth = 0.25f;

/// Rubble that has fallen on a character must not hold it for ever.
bool Buries(const Proxy& solid, const Convex& capsule) {
    if (!solid.dynamic() || !solid.bounds.Intersects(capsule.bounds())) return false;
    const Gap gap = LeastGap(capsule, solid.geometry, 0);
    return gap.distance < -kBuriedDepth * capsule.radius && gap.normal.y < 0.5f;
}

/// A capsule on its way among solids. It is copied to try out a way.
class Walker {
public:
    Walker(const Convex& capsule, std::span<const Proxy* const> solids, float slopeLimit)
        : capsule_(capsule), solids_(solids), leastWalkableRise_(std::cos(slopeLimit * kDegToRad)) {}

    Vec3 position() const { return capsule_.pose.position; }
    bool grounded() const { return grounded_; }
    const std::vector<Hit>& touches() const { return touches_; }

    /// Leaves what has moved into it, without going through anything else. Loose bodies can only lift it.
    void Escape() {
        for (int i = 0; i < kMaxEscapes; ++i) {
            Gap deepest;
            for (const Proxy* solid : solids_) {
                if (!solid->bounds.Intersects(capsule_.bounds())) continue;
                const Gap gap = LeastGap(capsule_, solid->geometry, 0);
                if (gap.distance < deepest.distance && (!solid->dynamic() || IsWalkable(gap.normal))) deepest = gap;
            }
            if (deepest.distance >= -kClearance) return;
            Slide(deepest.normal * (kClearance - deepest.distance), Way::Free);
        }
    }

    void Walk(Vec3 motion, float stepHeight) {
        Walker climber = *this;
        if (!Slide(motion, Way::Across) || stepHeight <= 0) return;

        const Vec3 start = climber.position();
        climber.Advance(kUp * stepHeight);
        const float raised = climber.position().y - start.y;
        climber.touches_.clear();
        climber.Slide(motion, Way::Across);
        const auto landing = climber.Advance(-kUp * raised);
        const float highestStep = start.y - capsule_.halfSize.y - capsule_.radius + stepHeight + kClearance;
        if (landing && (landing->gap.point.y > highestStep || !CanStandOn(*landing))) return;
        if (Dot(climber.position() - position(), Normalized(motion)) > kClearance) *this = std::move(climber);
    }

    void Rise(float height) { Slide(kUp * height, height < 0 ? Way::Down : Way::Free); }

private:
    enum class Way { Free, Across, Down };

    bool IsWalkable(Vec3 normal) const { return normal.y >= leastWalkableRise_; }

    /// The capsule meets the edge of a step at a steep angle, so there it is the step's top that counts.
    bool CanStandOn(const Hit& hit) const {
        if (IsWalkable(hit.gap.normal)) return true;
        const Vec3 above = hit.gap.point - Normalized(Flat(hit.gap.normal)) * kProbeInset + kUp * kProbeHeight;
        const auto top = Sweep(Convex::Ball(above, 0), -kUp, 2 * kProbeHeight, hit.proxy->geometry);
        return top && top->distance > 0 && IsWalkable(top->normal);
    }

    /// Goes straight on until something is in the way. The hit's distance is how far that was.
    std::optional<Hit> Advance(Vec3 motion) {
        float distance = Length(motion);
        if (distance < 1e-6f) return {};
        const Vec3 direction = motion / distance;
        Bounds way = capsule_.bounds();
        way.Add(capsule_.Moved(motion).bounds());
        std::optional<Hit> first;
        for (const Proxy* solid : solids_) {
            if (!solid->bounds.Intersects(way)) continue;
            if (const auto gap = Sweep(capsule_, direction, distance, solid->geometry)) {
                first = {solid, *gap};
                distance = gap->distance;
            }
        }
        if (first) {
            distance = first->gap.distance = std::max(0.0f, distance + kClearance / Dot(direction, first->gap.normal));
            if (std::ranges::find(touches_, first->proxy, &Hit::proxy) == touches_.end()) touches_.push_back(*first);
        }
        capsule_.pose.position += direction * distance;
        return first;
    }

    /// Returns whether it met something too steep to walk up.
    bool Slide(Vec3 motion, Way way) {
        const Vec3 wanted = motion;
        bool metWall = false;
        Vec3 lastNormal;
        for (int i = 0; i < kMaxSlides && Dot(motion, wanted) > 0; ++i) {
            const auto hit = Advance(motion);
            if (!hit) break;
            Vec3 normal = hit->gap.normal;
            if (way == Way::Down) {
                grounded_ |= normal.y > kLeastRise;
                if (CanStandOn(*hit)) break;
            } else if (way == Way::Across && !IsWalkable(normal)) {
                metWall = true;
                if (Flat(normal) != Vec3()) normal = Normalized(Flat(normal));
            }
            const Vec3 left = motion - Normalized(motion) * hit->gap.distance;
            motion = ProjectOnPlane(left, normal);
            if (Dot(motion, lastNormal) < 0) {
                const Vec3 crease = Normalized(Cross(normal, lastNormal));
                motion = crease * Dot(left, crease);
            }
            lastNormal = normal;
        }
        return metWall;
    }

    Convex capsule_;
    std::span<const Proxy* const> solids_;
    float leastWalkableRise_;
    std::vector<Hit> touches_;
    bool grounded_ = false;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!proxy()) return;
    if (!IsFinite(motion)) return game().log().Error("{} was given a move that is not finite", object().path());
    physics::Simulation& simulation = game().physics().simulation();
    simulation.Sync();
    Convex capsule = physics::Envelope(proxy()->geometry);
    capsule.radius += skinWidth;
    const Bounds reach = physics::Grown(capsule.bounds(), Vec3(Length(motion) + stepOffset + capsule.radius));
    const auto solids = simulation.Near(reach, [&](const Proxy& other) {
        return other.blocks() && simulation.MayMeet(*proxy(), other) && !Buries(other, capsule);
    });

    Walker walker(capsule, solids, slopeLimit);
    walker.Escape();
    walker.Walk(Flat(motion), stepOffset + skinWidth);
    walker.Rise(motion.y);

    const Vec3 covered = walker.position() - capsule.pose.position;
    grounded_ = walker.grounded();
    velocity_ = game().deltaTime() > 0 ? covered / game().deltaTime() : Vec3();
    // Rounding alone must not count as a move, which would keep everything near it awake.
    if (Length(covered) > kClearance / 10) object().Move(covered);

    std::vector<RayHit> touches;
    for (const Hit& hit : walker.touches()) touches.push_back(hit.ToRayHit());
    for (const RayHit& touch : touches) {
        if (alive() && touch.collider) onTouch.Raise(touch);
    }
}

Geometry CharacterController::geometry() const {
    Geometry upright = CapsuleCollider::geometry();
    upright.pose = {object().position() + center() * object().worldScale()};
    return upright;
}

}  // namespace rubble
