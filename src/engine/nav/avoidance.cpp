/*
 * Steers walkers, taken as upright discs, around one another. `Reset` sorts the discs into a grid
 * of linked lists that wraps around, and `Avoid` visits the cells near one disc and answers with
 * an adjusted velocity and a push out of overlaps. `Avoid` reads what the last `Reset` stored, so
 * `Reset` comes first and the discs must outlive the queries.
 */
#include "engine/nav/avoidance.h"

namespace rubble {
namespace {

constexpr float kCellSize = 8;
/// The grid repeats, so it serves a world of any size.
constexpr int kGridSide = 64;
constexpr int kEnd = -1;
/// The gap at which a walker begins to step aside.
constexpr float kLookAhead = 4;
/// How sharply it does so at most: sideways distance for each unit ahead.
constexpr float kSharpestSwerve = 1.5f;

int CellAt(float coordinate) { return FloorToInt(coordinate / kCellSize); }
// The mask wraps negative cells too, which needs a power of two: coordinate -3 lies in cell -1,
// and -1 & 63 is 63.
int CellIndex(int x, int z) { return (z & (kGridSide - 1)) * kGridSide + (x & (kGridSide - 1)); }

/// Opposite directions for two discs on the very same spot.
Vec3 WayApart(int own, int other) {
    // The sum is the same from both sides, so both get one angle and only the sign differs.
    const auto angle = static_cast<float>(own + other);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (own < other ? 1.0f : -1.0f);
}

}  // namespace

void Neighbourhood::Reset(std::span<const Disc> discs) {
    discs_ = discs;
    largestRadius_ = 0;
    firstInCell_.assign(kGridSide * kGridSide, kEnd);
    nextInCell_.resize(discs.size());
    for (int index = 0; index < std::ssize(discs); ++index) {
        const Disc& disc = discs[index];
        if (disc.radius <= 0) continue;
        largestRadius_ = std::max(largestRadius_, disc.radius);
        int& first = firstInCell_[CellIndex(CellAt(disc.position.x), CellAt(disc.position.z))];
        nextInCell_[index] = std::exchange(first, index);
    }
}

template <class Visit>
void Neighbourhood::ForEachNear(Vec3 position, float range, Visit visit) const {
    // At most 248 each way, or 63 cells across, so the wrapped grid never yields the same cell
    // twice.
    range = std::min(range, kCellSize * (kGridSide / 2 - 1));
    for (int z = CellAt(position.z - range), lastZ = CellAt(position.z + range); z <= lastZ; ++z) {
        for (int x = CellAt(position.x - range), lastX = CellAt(position.x + range); x <= lastX; ++x) {
            for (int index = firstInCell_[CellIndex(x, z)]; index != kEnd; index = nextInCell_[index]) visit(index);
        }
    }
}

Dodge Neighbourhood::Avoid(int index, Vec3 wanted, float distance) const {
    const Disc& self = discs_[index];
    if (self.radius <= 0) return {wanted};
    const float speed = Length(wanted);
    const Vec3 heading = Normalized(wanted);
    const Vec3 right = Cross(kUp, heading);
    const float lookAhead = speed > 0 ? kLookAhead : 0;

    Vec3 push;
    float swerve = 0;
    float blocked = 0;
    ForEachNear(self.position, self.radius + largestRadius_ + lookAhead, [&](int otherIndex) {
        const Disc& other = discs_[otherIndex];
        const Vec3 offset = Flat(other.position - self.position);
        const float contact = self.radius + other.radius;
        // Distant cells share a list, so the distance has to be tested as well.
        if (LengthSquared(offset) >= (contact + lookAhead) * (contact + lookAhead) || otherIndex == index) return;
        const float rise = other.position.y - self.position.y;
        if (rise > self.height || -rise > other.height) return;

        const float apart = Length(offset);
        const float overlap = contact - apart;
        if (overlap > 0 && self.give > 0) {
            const Vec3 away = apart > 0 ? -offset / apart : WayApart(index, otherIndex);
            // Each side takes its share: with an overlap of 0.3, a `give` of 1 against 2 moves
            // this disc by 0.1.
            push += away * (overlap * self.give / (self.give + other.give));
        }

        const float ahead = Dot(offset, heading);
        const float aside = Dot(offset, right);
        if (ahead <= 0 || std::abs(aside) >= contact) return;
        // 1 for a disc that stands or comes closer, 0 for one that moves the same way at the same
        // speed or faster.
        const float closing = Clamp01(1 - Dot(other.velocity, heading) / speed);
        const float inTheWay = closing * (1 - std::abs(aside) / contact);
        // A standing disc dead ahead stops the walker fully once the overlap reaches half of
        // `contact`.
        blocked = std::max(blocked, inTheWay * Clamp01(2 * overlap / contact));
        // Whoever stands at the goal is not walked around. A head-on meeting passes on the right.
        if (ahead < distance) swerve += (aside > 0 ? -2 : 2) * inTheWay * Clamp01(1 + overlap / kLookAhead);
    });

    swerve = std::clamp(swerve, -kSharpestSwerve, kSharpestSwerve);
    // The swerve turns the heading without adding speed.
    return {Normalized(heading + right * swerve) * (speed * (1 - blocked)), ClampLength(push, self.radius)};
}

}  // namespace rubble
