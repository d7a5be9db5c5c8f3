/*
 * Paints a street network into the terrain and sets lamps along it. Positions are measured as a
 * distance along a street and an offset to its right, and PointOn turns these into map
 * coordinates. Junctions are worked out from where the middle lines meet, and both markings and
 * lamps keep clear of them. Paint before lighting, because a lamp takes its height from the
 * terrain.
 */
#include "content/scenery/streets.h"

#include <algorithm>

namespace rubble::content {
namespace {

constexpr float kHalfRoad = kRoadWidth / 2;
constexpr Plot kPavement = grounds::kPaving.At(kKerbHeight);
constexpr Plot kKerb = kPavement.Colored(Color::Hex(0xf0ede4));
// Paint is asphalt in another colour, so it lies flush with the road.
constexpr Plot kWhitePaint = grounds::kAsphalt.Colored(Color::Hex(0xf0f0ea));
constexpr Plot kYellowPaint = grounds::kAsphalt.Colored(Color::Hex(0xffd24a));

// Measured along a street from the middle of a junction.
constexpr float kCrossingFrom = kHalfRoad + 1;
constexpr float kCrossingTo = kCrossingFrom + 5;
// Adds up to 8 beyond the edge of the crossing road: 1 clear, 5 of stripes and 2 before the line.
constexpr float kStopLine = kCrossingTo + 2;

// Takes from as the lower corner and to as the upper one, and a street runs along one axis.
Rect Widened(const Street& street, float margin) { return Rect{street.from, street.to}.Grown(margin); }

/// A point by its distance along a street and to the right of its middle.
Vec2 PointOn(const Street& street, float along, float right) {
    // Turns the direction a quarter clockwise to get the right-hand side: on a street from (0, 0)
    // to (0, 100), 10 along and 3 right is (3, 10).
    const Vec2 ahead = Normalized(street.to - street.from);
    return street.from + ahead * along + Vec2(ahead.y, -ahead.x) * right;
}

void Mark(Terrain& terrain, const Street& street, Vec2 along, Vec2 right, const Plot& paint) {
    // The corners can come out in either order, as when a crossing is mirrored, so they are sorted
    // before filling.
    const Vec2 a = PointOn(street, along[0], right[0]), b = PointOn(street, along[1], right[1]);
    terrain.Fill({glm::min(a, b), glm::max(a, b)}, paint);
}

float LengthOf(const Street& street) { return Distance(street.from, street.to); }

/// How far along `street` the others meet it.
std::vector<float> Junctions(const Street& street, std::span<const Street> streets) {
    std::vector<float> junctions;
    for (const Street& other : streets) {
        const Rect shared = Widened(street, 0).Intersection(Widened(other, 0));
        // Two middle lines that cross share a single point. A street compared with itself shares
        // its whole length, and so drops out.
        if (shared.min == shared.max) junctions.push_back(Distance(street.from, shared.min));
    }
    return junctions;
}

bool IsNear(std::span<const float> junctions, float along, float reach) {
    return std::ranges::any_of(junctions, [&](float junction) { return std::abs(junction - along) < reach; });
}

/// `side` is 1 for the crossing beyond the junction and -1 for the one before it.
void PaintCrossing(Terrain& terrain, const Street& street, float junction, float side) {
    const float stopLine = junction + side * kStopLine;
    // Near the end of a street there is no room for a crossing: a junction at 0 has none on the
    // side of -1.
    if (stopLine < 0 || stopLine > LengthOf(street)) return;
    for (float right = 1 - kHalfRoad; right < kHalfRoad - 1; right += 2) {
        Mark(terrain, street, junction + side * Vec2(kCrossingFrom, kCrossingTo), {right, right + 1}, kWhitePaint);
    }
    // Covers only the lane that leads to the junction, for traffic on the right. Beyond the
    // junction that lane is on the left of the street's direction, hence the negative offset.
    Mark(terrain, street, {stopLine, stopLine + side}, {0, side * (1 - kHalfRoad)}, kWhitePaint);
}

void PaintMarkings(Terrain& terrain, const Street& street, std::span<const float> junctions) {
    constexpr float kDash = 4;
    for (float along = 0; along < LengthOf(street); along += 2.5f * kDash) {
        // Tests the middle of the dash, whose half length is 2, so its near end stays at least 2
        // beyond the start of the stop line.
        if (IsNear(junctions, along + kDash / 2, kStopLine + kDash)) continue;
        Mark(terrain, street, {along, along + kDash}, {0, 1}, kYellowPaint);
    }
    for (const float junction : junctions) {
        for (const float side : {-1.0f, 1.0f}) PaintCrossing(terrain, street, junction, side);
    }
}

}  // namespace

void PaintStreets(Terrain& terrain, std::span<const Street> streets) {
    // Each layer is laid for all streets before the next, narrower one. Street by street, the
    // pavement of a later street would cut across the asphalt of an earlier one.
    for (const Street& street : streets) terrain.Fill(Widened(street, kHalfRoad + kPavementWidth), kPavement);
    for (const Street& street : streets) terrain.Fill(Widened(street, kHalfRoad + 1), kKerb);
    for (const Street& street : streets) terrain.Fill(Widened(street, kHalfRoad), grounds::kAsphalt);
    for (const Street& street : streets) PaintMarkings(terrain, street, Junctions(street, streets));
}

void LightStreets(Scenery& scenery, std::span<const Street> streets, float spacing) {
    for (const Street& street : streets) {
        const std::vector<float> junctions = Junctions(street, streets);
        float side = 1;
        // The side changes even where a lamp is left out. A spacing of 20 gives 10 on the right,
        // 30 on the left and 50 on the right.
        for (float along = spacing / 2; along < LengthOf(street); along += spacing, side = -side) {
            if (!IsNear(junctions, along, kStopLine))
                scenery.Put(pieces::kLamp, PointOn(street, along, side * (kHalfRoad + 2)));
        }
    }
}

}  // namespace rubble::content
