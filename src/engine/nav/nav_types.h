// The plain values that navigation is asked and answers in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace rubble {

/// The walker that the mesh is built for.
struct NavSettings {
    /// How far the mesh stays from walls and ledges.
    float agentRadius = 1.5f;
    /// The least headroom.
    float agentHeight = 6;
    float stepHeight = 1.5f;
    float maxSlope = 50;
};

enum class PathStatus {
    /// There is no mesh where it would start.
    Invalid,
    /// It ends at the reachable point nearest to the target.
    Partial,
    Complete,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end, both included; empty if it is invalid.
    std::vector<Vec3> corners;
};

/// A way across a gap in the mesh, in the direction in which it is taken.
struct LinkCrossing {
    bool valid = false;
    Vec3 start;
    Vec3 end;
};

/// A point of the mesh, with the polygon that it lies on.
struct NavSpot {
    std::uint32_t polygon = 0;
    Vec3 position;

    explicit operator bool() const { return polygon != 0; }
};

}  // namespace rubble
