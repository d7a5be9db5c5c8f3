#include <gtest/gtest.h>

#include "support/plain_grids.h"
#include "voxel/jobs/cell_groups.h"
#include "voxel/jobs/cell_solids.h"

namespace rubble {
namespace {

/// Sparse, dense and full grids, with sides that end before, at and after the end of a word on every axis.
std::vector<CellGrid> SampleGrids() {
    const IVec3 sizes[] = {{0, 0, 0}, {1, 1, 1}, {5, 7, 6}, {64, 3, 2}, {130, 4, 3}, {3, 129, 4}, {2, 5, 128}};
    Random random;
    std::vector<CellGrid> grids{BuildingGrid(66), SpongeGrid(27), TerrainGrid({70, 20, 40}, 200, random)};
    for (const IVec3& size : sizes) {
        for (const float fill : {0.0f, 0.3f, 0.6f, 0.97f, 1.0f}) {
            for (const int colors : {1, 3}) grids.push_back(NoiseGrid(size, fill, colors, random));
        }
    }
    return grids;
}

TEST(CellGrid, CopiesDoNotSeeEachOthersWrites) {
    const CellGrid original({70, 2, 3}, CellOfColor(4));
    CellGrid copy = original;
    copy.Set({1, 1, 1}, kEmptyCell);
    copy.Erase({{0, 1, 1}, 66});
    copy.Set({0, 0, 2}, CellOfColor(1));

    EXPECT_EQ(original, CellGrid({70, 2, 3}, CellOfColor(4)));
    EXPECT_EQ(copy.solidCount(), original.solidCount() - 66);
    EXPECT_EQ(copy.At({65, 1, 1}), kEmptyCell);
    EXPECT_EQ(copy.At({66, 1, 1}), CellOfColor(4));
    EXPECT_EQ(copy.At({0, 1, 0}), CellOfColor(4));
}

TEST(GreedyQuads, AreThoseOfThePlainSweep) {
    // One list for every sweep, as a worker keeps it: nothing of a larger or busier grid may be left in it.
    std::vector<MeshQuad> reused;
    for (const CellGrid& grid : SampleGrids()) {
        const std::vector<MeshQuad> expected = PlainQuads(grid);
        EXPECT_TRUE(GreedyQuads(grid) == expected);
        for (const SweepSplit split : {SweepSplit::None, SweepSplit::Axes, SweepSplit::Slices}) {
            GreedyQuads(grid, reused, split);
            EXPECT_TRUE(reused == expected);
        }
        std::vector<MeshQuad> byAxis;
        for (int axis = 0; axis < 3; ++axis) {
            GreedyQuads(grid, axis, reused);
            byAxis.insert(byAxis.end(), reused.begin(), reused.end());
        }
        EXPECT_TRUE(byAxis == expected);
    }
}

TEST(GreedyQuads, RefuseAGridTooLongForTheirSides) {
    EXPECT_THROW(GreedyQuads(CellGrid({kLargestSweptSide + 1, 1, 1}, CellOfColor(0))), std::length_error);
    EXPECT_EQ(GreedyQuads(CellGrid({kLargestSweptSide, 1, 1}, CellOfColor(0))).size(), 6u);
}

TEST(CellGroups, AreThoseOfAFloodFill) {
    for (const CellGrid& grid : SampleGrids()) {
        std::vector<std::vector<int>> found;
        CellGrid rest = grid;
        for (const CellGroup& group : FindGroups(grid)) {
            std::vector<int>& indices = found.emplace_back();
            const CellGrid copy = CopyGroup(grid, group);
            copy.box().ForEach([&](IVec3 p) {
                if (copy.At(p) != kEmptyCell) indices.push_back(grid.IndexOf(p + group.box.min));
            });
            EXPECT_EQ(copy.solidCount(), group.count);
            EraseGroup(rest, group);
        }
        EXPECT_TRUE(found == PlainGroups(grid));
        EXPECT_EQ(rest.solidCount(), 0);
    }
}

TEST(MergedBoxes, CoverEachSolidCellOnce) {
    for (CellGrid grid : SampleGrids()) {
        const bool full = grid.solidCount() == grid.cellCount();
        const std::vector<CellBox> boxes = MergedBoxes(grid);
        for (const CellBox& box : boxes) {
            box.ForEach([&](IVec3 p) {
                ASSERT_NE(grid.At(p), kEmptyCell);
                grid.Set(p, kEmptyCell);
            });
        }
        EXPECT_EQ(grid.solidCount(), 0);
        EXPECT_TRUE(!full || boxes.size() <= 1);
    }
}

}  // namespace
}  // namespace rubble
