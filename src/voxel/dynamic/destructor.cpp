#include "voxel/dynamic/destructor.h"

namespace rubble::dynamic {
namespace {

bool Covers(const DestructionData& shape, Vec3 point) {
    switch (shape.destructionType) {
        case DestructionType::Sphere: return LengthSquared(point - shape.start) <= shape.range * shape.range;
        case DestructionType::Line:
            return IsPointWithinRadius(point, shape.start, shape.end, shape.range * shape.range);
        case DestructionType::Cube:
            return glm::all(glm::lessThanEqual(glm::abs(point - shape.start), Vec3(shape.range)));
    }
    return false;
}

}  // namespace

bool IsPointWithinRadius(Vec3 point, Vec3 start, Vec3 end, float radiusSqr) {
    const Vec3 span = end - start;
    const float along = Dot(point - start, span) / Dot(span, span);
    const Vec3 nearest = start + span * (std::isnan(along) ? 1 : Clamp01(along));
    return LengthSquared(point - nearest) <= radiusSqr;
}

std::vector<int> CoveredCells(const CellGrid& grid, const DestructionData& shape) {
    const Vec3 end = shape.destructionType == DestructionType::Line ? shape.end : shape.start;
    const Bounds reach{glm::min(shape.start, end) - shape.range, glm::max(shape.start, end) + shape.range};
    std::vector<int> cells;
    grid.CellsAround(reach).ForEach([&](IVec3 p) {
        if (Covers(shape, p)) cells.push_back(grid.IndexOf(p));
    });
    return cells;
}

void VoxelDestructor::Prepare(const CellGrid& grid, const DestructionData& data) {
    job_ = jobs_->Run([grid, data] { return CoveredCells(grid, data); });
}

}  // namespace rubble::dynamic
