// How walkers keep out of each other's way. Each looks only at its neighbours, so a crowd's cost is linear.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace rubble {

/// An upright cylinder standing on `position`.
struct Disc {
    Vec3 position;
    Vec3 velocity;
    float radius = 0;
    float height = 0;
    /// How readily it is pushed aside, compared with the others; 0 for not at all.
    float give = 0;
};

/// What a walker does about its neighbours.
struct Dodge {
    /// In place of the velocity that it wanted.
    Vec3 velocity;
    /// The move that would end its share of the overlaps.
    Vec3 push;
};

/// One frame's discs, sorted into a grid.
class Neighbourhood {
public:
    void Reset(std::span<const Disc> discs);

    /// For the disc at `index`, which wants to go `distance` at the level velocity `wanted`.
    Dodge Avoid(int index, Vec3 wanted, float distance) const;

private:
    template <class Visit>
    void ForEachNear(Vec3 position, float range, Visit visit) const;

    std::span<const Disc> discs_;
    float largestRadius_ = 0;
    /// Each cell's discs are a linked list of indices.
    std::vector<int> firstInCell_;
    std::vector<int> nextInCell_;
};

}  // namespace rubble
