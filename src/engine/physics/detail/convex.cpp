/*
 * Measures gaps, overlaps, contacts and sweeps between two convex solids. `GapBetween` picks the
 * method: a round thing against anything without points is solved directly, the rest goes to
 * Bullet's general search. Two boxes have their own tests for overlap and contact. Other contacts
 * and most sweeps build on the gap, whose normal points out of the second solid towards the first,
 * so swapping the two calls for `Reversed`.
 */
#include "engine/physics/detail/convex.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/detail/bullet_math.h"

namespace rubble::physics {
namespace {

constexpr float kSweepTolerance = 1e-4f;
constexpr int kMaxSweepSteps = 32;
constexpr int kBisections = 20;
/// Room for rounding when a cheaper test stands in for the exact search, or cuts it short.
constexpr float kGapTolerance = kContactRange;

/// Shows a `Convex` to Bullet's general distance search.
class SupportShape final : public btConvexInternalShape {
public:
    // Keeps only a reference, so the `Convex` must outlive it. The radius becomes Bullet's margin,
    // and the corners given below are those of the core without it.
    explicit SupportShape(const Convex& convex) : convex_(convex) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = convex.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override {
        const Vec3 direction = FromBullet(towards);
        if (convex_.points.empty()) {
            return ToBullet(glm::mix(convex_.halfSize, -convex_.halfSize, glm::lessThan(direction, Vec3())));
        }
        // Scaling the direction once picks the same corner as scaling every point. The offset
        // shifts all points alike, so it can wait for the end.
        const Vec3 scaled = direction * convex_.scale;
        const Vec3* farthest = convex_.points.data();
        float greatest = -kInfinity;
        for (const Vec3& point : convex_.points) {
            const float reach = Dot(point, scaled);
            farthest = reach > greatest ? &point : farthest;
            greatest = std::max(greatest, reach);
        }
        return ToBullet(*farthest * convex_.scale - convex_.offset);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Convex"; }

private:
    const Convex& convex_;
};

Vec3 ToLocal(const Pose& frame, Vec3 point) { return Inverse(frame.rotation) * (point - frame.position); }
Vec3 ToWorld(const Pose& frame, Vec3 point) { return frame.position + frame.rotation * point; }

Vec3 ExtentOf(const Convex& convex, Quat rotation) {
    // Each axis of the box adds its own reach: half sizes (2, 1, 1) turned a quarter about y give
    // (1, 1, 2). The radius reaches equally far every way and needs no turning.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 half = convex.halfSize;
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + convex.radius;
}

/// The same gap as the second thing sees it.
Gap Reversed(const Gap& gap) { return {gap.distance, gap.point + gap.normal * gap.distance, -gap.normal}; }

/// Bullet's search loses its precision on a box the size of a map, so it is only shown the part near `other`.
Convex Cropped(const Convex& box, const Convex& other) {
    if (!box.isBox()) return box;
    // The margin keeps the cuts well clear of `other`. For half sizes (1, 2, 2) without a radius
    // it is 3 + 1 = 4, so with `other` aligned to the middle of a floor 1000 wide, 10 of the 1000
    // are kept along x.
    const Bounds near = Grown(other.BoundsFrom(box.pose), Vec3(Length(other.halfSize) + other.radius + 1));
    const Bounds whole{-box.halfSize, box.halfSize};
    // If the box lies wholly to one side of `near` on an axis, both corners clamp to the same
    // face. The kept box is then flat there, but still holds the part nearest to `other`.
    const Bounds kept{whole.ClosestPoint(near.min), whole.ClosestPoint(near.max)};
    return {.pose = {ToWorld(box.pose, kept.center()), box.pose.rotation}, .halfSize = kept.size() / 2.0f};
}

Gap SearchGap(const Convex& a, const Convex& b, float within) {
    const SupportShape shapeA(a), shapeB(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(a.pose);
    input.m_transformB = ToBullet(b.pose);
    // Bullet measures this between the cores inside the rounding. Short of it the search runs as it would without.
    const float reach = a.radius + b.radius + within;
    if (within < kInfinity) input.m_maximumDistanceSquared = reach * reach;
    btPointCollector result;
    btGjkPairDetector(&shapeA, &shapeB, &simplex, &depth).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) return {};
    return {result.m_distance, FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld)};
}

/// The point of a segment that is nearest to a box. The distance is convex along it, so its slope can be bisected.
Vec3 NearestOnSegment(Vec3 middle, Vec3 half, const Bounds& box) {
    if (half == Vec3()) return middle;
    float at = 0;
    float stride = 0.5f;
    for (int i = 0; i < kBisections; ++i, stride /= 2) {
        const Vec3 point = middle + half * at;
        // The sign tells whether the distance grows towards `+half`, and the search steps the
        // other way. With `middle` at x = 3, `half` 2 along x and a box that ends at x = 1, `at`
        // goes 0, -0.5, -0.75 and on towards -1.
        const float slope = Dot(point - box.ClosestPoint(point), half);
        if (slope == 0) break;
        at += slope > 0 ? -stride : stride;
    }
    return middle + half * at;
}

/// Exact, which characters and casts rely on. `b` has no points.
Gap GapOfRound(const Convex& round, const Convex& b) {
    const Vec3 middle = ToLocal(b.pose, round.pose.position);
    // A round thing has at most one half size above zero, so this vector runs from its middle to
    // one end.
    const Vec3 half = Inverse(b.pose.rotation) * (round.pose.rotation * round.halfSize);
    const Bounds box{-b.halfSize, b.halfSize};
    const Vec3 nearest = NearestOnSegment(middle, half, box);
    Vec3 point = box.ClosestPoint(nearest);
    float distance = Distance(nearest, point);
    Vec3 normal;
    if (distance > 1e-5f) {
        normal = (nearest - point) / distance;
    } else {
        // Its very axis is inside: the way out is through the nearest face.
        const Vec3 depth = b.halfSize + glm::abs(half) - glm::abs(middle);
        // `depth` is how far it must move along each axis to clear the box. A ball at (0.9, 0, 0)
        // in a box of half size 1 has depths (0.1, 1, 1) and leaves through +x; a radius of 0.5
        // then makes the distance -0.6. Ties go to y, then x.
        const int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : depth.x <= depth.z ? 0 : 2;
        normal[axis] = middle[axis] < 0 ? -1 : 1;
        point[axis] = normal[axis] * b.halfSize[axis];
        distance = -depth[axis];
    }
    return {distance - round.radius - b.radius, ToWorld(b.pose, point + normal * b.radius), b.pose.rotation * normal};
}

// Boxes are apart exactly if some axis separates them, and only their face axes and the cross
// products of their edges need trying. Radii are ignored, so rounded things must come through
// `OuterBox`. Boxes that just touch count as overlapping.
bool BoxesOverlap(const Convex& a, const Convex& b) {
    const glm::mat3 axes = glm::mat3_cast(Inverse(a.pose.rotation) * b.pose.rotation);
    const Vec3 between = ToLocal(a.pose, b.pose.position);
    const auto separates = [&](Vec3 axis) {
        // `axis * axes` is the axis as `b` sees it. It need not have unit length, since both sides
        // grow with it.
        return std::abs(Dot(between, axis)) > Dot(a.halfSize, glm::abs(axis)) + Dot(b.halfSize, glm::abs(axis * axes));
    };
    for (Vec3 own : {kUp, kRight, kForward}) {
        if (separates(own)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (separates(axes[i])) return false;
        for (Vec3 own : {kUp, kRight, kForward}) {
            const Vec3 across = Cross(own, axes[i]);
            // Parallel edges give a cross product of little but rounding, and the face axes
            // already settle that case.
            if (LengthSquared(across) > 1e-6f && separates(across)) return false;
        }
    }
    return true;
}

/// The box that holds the whole of it, grown by `margin` on every side.
Convex OuterBox(const Convex& convex, float margin) {
    return {.pose = convex.pose, .halfSize = convex.halfSize + convex.radius + margin};
}

void FindBoxContacts(const Convex& a, const Convex& b, std::vector<Gap>& contacts) {
    // Bullet's detector sees only overlaps, so one box is grown to let it see a touch.
    constexpr float kGrowth = kContactRange / 2;
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        explicit Collector(std::vector<Gap>& found) : contacts(found) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            // Boxes 0.004 apart look 0.006 deep to Bullet, and adding the growth back gives 0.004.
            contacts.push_back({distance + kGrowth, FromBullet(point), FromBullet(normal)});
        }
        std::vector<Gap>& contacts;
    } collector(contacts);

    const btBoxShape boxA(ToBullet(a.halfSize + kGrowth)), boxB(ToBullet(b.halfSize));
    btBoxBoxDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(a.pose);
    input.m_transformB = ToBullet(b.pose);
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, collector, nullptr);
}

/// The nearest point alone would let a hull or a capsule rock on a face; its corners there hold it steady.
void FindCornerContacts(const Convex& a, const Convex& box, Vec3 normal, std::vector<Gap>& contacts) {
    const auto tryCorner = [&](Vec3 corner) {
        // A ball of the same radius stands for the corner. Its normal may differ from the main one
        // by about 8 degrees, so corners that are nearest to another face of the box are left out.
        const Gap gap = GapOfRound(Convex::Ball(ToWorld(a.pose, corner), a.radius), box);
        if (gap.distance < kContactRange && Dot(gap.normal, normal) > 0.99f) contacts.push_back(gap);
    };
    for (Vec3 point : a.points) tryCorner(point * a.scale - a.offset);
    if (a.isRound() && a.halfSize != Vec3()) {
        tryCorner(a.halfSize);
        tryCorner(-a.halfSize);
    }
}

std::optional<Gap> RaycastBox(const Ray& ray, float maxDistance, const Convex& box) {
    const Ray local{ToLocal(box.pose, ray.origin), Inverse(box.pose.rotation) * ray.direction};
    const auto entry = Enter(local, maxDistance, {-box.halfSize, box.halfSize});
    if (!entry) return {};
    // The ray starts inside, so there is no face to name and the normal just points back along the
    // ray.
    if (entry->axis < 0) return Gap{0, ray.origin, -ray.direction};
    Vec3 normal;
    Vec3 point = local.At(entry->distance);
    normal[entry->axis] = local.direction[entry->axis] > 0 ? -1 : 1;
    point[entry->axis] = normal[entry->axis] * box.halfSize[entry->axis];
    return Gap{entry->distance, ToWorld(box.pose, point), box.pose.rotation * normal};
}

}  // namespace

Convex Convex::Moved(Vec3 by) const {
    Convex moved = *this;
    moved.pose.position += by;
    return moved;
}

Bounds Convex::bounds() const { return Grown({pose.position, pose.position}, ExtentOf(*this, pose.rotation)); }

Bounds Convex::BoundsFrom(const Pose& frame) const {
    const Vec3 center = ToLocal(frame, pose.position);
    return Grown({center, center}, ExtentOf(*this, Inverse(frame.rotation) * pose.rotation));
}

Gap GapBetween(const Convex& a, const Convex& b, float within) {
    if (a.isRound() && b.points.empty()) return GapOfRound(a, b);
    if (b.isRound() && a.points.empty()) return Reversed(GapOfRound(b, a));
    return SearchGap(Cropped(a, b), Cropped(b, a), within);
}

bool Overlap(const Convex& a, const Convex& b) {
    if (a.isBox() && b.isBox()) return BoxesOverlap(a, b);
    // Only the sign matters, so the search may give up beyond the tolerance: infinity still counts
    // as apart.
    return GapBetween(a, b, kGapTolerance).distance <= 0;
}

void FindContacts(const Convex& a, const Convex& b, std::vector<Gap>& contacts) {
    if (a.isBox() && b.isBox()) return FindBoxContacts(a, b, contacts);
    // Many hulls whose bounds come near enough to be asked about are still apart, as their own boxes show cheaply.
    if (!BoxesOverlap(OuterBox(a, kContactRange + kGapTolerance), OuterBox(b, 0))) return;
    const Gap gap = GapBetween(a, b, kContactRange + kGapTolerance);
    if (gap.distance >= kContactRange) return;
    // The list may already hold other contacts, which must be neither reversed nor compared below.
    const std::size_t first = contacts.size();
    if (b.isBox()) FindCornerContacts(a, b, gap.normal, contacts);
    if (a.isBox()) {
        FindCornerContacts(b, a, -gap.normal, contacts);
        for (Gap& corner : std::span(contacts).subspan(first)) corner = Reversed(corner);
    }
    const auto asDeep = [&](const Gap& corner) { return corner.distance < gap.distance + 1e-3f; };
    // Where two edges cross, no corner is as deep as the gap, and two hulls have had no corners
    // tried at all. The gap is then a contact of its own.
    if (std::ranges::none_of(std::span(contacts).subspan(first), asDeep)) contacts.push_back(gap);
}

std::optional<Gap> Sweep(const Convex& moving, Vec3 direction, float maxDistance, const Convex& target) {
    if (moving.isBox() && moving.halfSize == Vec3() && target.isBox()) {
        return RaycastBox({moving.pose.position, direction}, maxDistance, target);
    }
    // Nothing lies before the plane between the nearest points, so it is safe to advance to it again and again.
    float travelled = 0;
    Gap last;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const Gap gap = GapBetween(moving.Moved(direction * travelled), target);
        // The general search can fail when the two just touch.
        if (gap.distance == kInfinity) break;
        const float closing = -Dot(direction, gap.normal);
        // Moving away from the plane, or almost along it, counts as a miss, even if the two touch
        // already.
        if (closing < kSweepTolerance) return {};
        last = gap;
        // An overlap at the start also ends here, with nothing travelled.
        if (gap.distance < kSweepTolerance) break;
        // Straight at the plane, the step is the gap itself; at a closing rate of 0.5, a gap of 1
        // allows a step of 2.
        travelled += gap.distance / closing;
        if (travelled > maxDistance) return {};
    }
    // Infinite only if the very first search failed. A later failure, or running out of steps,
    // reports the last gap found at the distance travelled so far.
    if (last.distance == kInfinity) return {};
    return Gap{travelled, last.point, last.normal};
}

std::optional<Entry> Enter(const Ray& ray, float maxDistance, const Bounds& box) {
    Entry entry;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis];
        const float high = box.max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        // A ray parallel to these two faces misses if it starts outside them, and otherwise they
        // set no limit. Dividing by its pace would not work.
        if (pace == 0) {
            if (low > 0 || high < 0) return {};
            continue;
        }
        const float in = (pace > 0 ? low : high) / pace;
        // From inside, `in` is negative and never beats 0, so the axis stays -1.
        if (in > entry.distance) entry = {in, axis};
        // `maxDistance` becomes the nearest way out. From x = -3 along +x, a box from -1 to 1 is
        // entered at 2 and left at 4. A box behind the ray has a negative way out and is missed.
        maxDistance = std::min(maxDistance, (pace > 0 ? high : low) / pace);
        if (entry.distance > maxDistance) return {};
    }
    return entry;
}

}  // namespace rubble::physics
