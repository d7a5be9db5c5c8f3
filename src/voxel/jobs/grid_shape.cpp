/*
 * Turns a grid's solid cells into a collision shape by scaling each merged box to the cell edge,
 * then shifting it by the unscaled origin.
 */
#include "voxel/jobs/grid_shape.h"

#include "voxel/jobs/cell_solids.h"

namespace rubble {

CollisionShape::Shared ShapeOfGrid(const CellGrid& grid, CellSpacing spacing) {
    std::vector<Bounds> boxes;
    for (const CellBox& box : MergedBoxes(grid)) {
        const Bounds bounds = box.ToBounds(spacing.edge);
        boxes.push_back({bounds.min + spacing.origin, bounds.max + spacing.origin});
    }
    return CollisionShape::FromBoxes(std::move(boxes));
}

}  // namespace rubble
