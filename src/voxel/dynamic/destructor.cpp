/*
 * Finds the cells of a grid that a sphere, a cube or a thick line covers. CoveredCells picks the
 * test for the shape and the box round it, and Scan runs that test on the cells in the box.
 * Prepare leaves the same search to a worker, with its own copies of grid and request, since the
 * caller's may change or go before it ends.
 */
#include "voxel/dynamic/destructor.h"

namespace rubble::dynamic {
namespace {

struct SphereDestructorJob {
    Vec3 targetPoint;
    float getRadiusSqr;

    bool Covers(Vec3 point) const { return LengthSquared(point - targetPoint) <= getRadiusSqr; }
};

struct CubeDestructorJob {
    Vec3 targetPoint;
    float cubeHalfExtend;

    bool Covers(Vec3 point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - targetPoint), Vec3(cubeHalfExtend)));
    }
};

struct LineDestructorJob {
    Vec3 startPoint;
    Vec3 endPoint;
    float radiusSqr;

    bool Covers(Vec3 point) const { return IsPointWithinRadius(point, startPoint, endPoint, radiusSqr); }
};

/// `reach` holds the whole shape.
template <class Shape>
std::vector<int> Scan(const CellGrid& grid, const Bounds& reach, const Shape& shape) {
    std::vector<int> outputIndex;
    grid.CellsAround(reach).ForEach([&](IVec3 p) {
        if (shape.Covers(p)) outputIndex.push_back(grid.IndexOf(p));
    });
    return outputIndex;
}

}  // namespace

bool IsPointWithinRadius(Vec3 point, Vec3 start, Vec3 end, float radiusSqr) {
    const Vec3 span = end - start;
    const float along = Dot(point - start, span) / Dot(span, span);
    // When both ends coincide, 0 / 0 gives NaN and `end` is the nearest point, so the line acts as
    // a sphere. From x = 0 to 4, a point at x = 6 gives 1.5, which is clamped to the end at 4.
    const Vec3 nearest = start + span * (std::isnan(along) ? 1 : Clamp01(along));
    return LengthSquared(point - nearest) <= radiusSqr;
}

std::vector<int> CoveredCells(const CellGrid& grid, const DestructionData& shape) {
    const auto [type, start, lineEnd, range] = shape;
    // Only a line has a second end; what another shape carries there must not stretch the box.
    const Vec3 end = type == DestructionType::Line ? lineEnd : start;
    const Bounds reach{glm::min(start, end) - range, glm::max(start, end) + range};
    switch (type) {
        case DestructionType::Sphere: return Scan(grid, reach, SphereDestructorJob{start, range * range});
        case DestructionType::Line: return Scan(grid, reach, LineDestructorJob{start, end, range * range});
        case DestructionType::Cube: return Scan(grid, reach, CubeDestructorJob{start, range});
    }
    return {};
}

void VoxelDestructor::Prepare(const CellGrid& grid, const DestructionData& data) {
    job_ = jobs_->Run([grid, data] { return CoveredCells(grid, data); });
}

}  // namespace rubble::dynamic
