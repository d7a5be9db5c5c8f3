/*
 * Holds the cell grid and the jobs that run over it to plain reference forms: a fill must equal
 * setting voxels one by one, quads must equal a plain sweep, and groups must equal a flood fill.
 * The job tests walk one shared set of sample grids, from the empty grid to full ones. Results are
 * compared as whole lists, so the order of quads and groups counts as much as their content.
 * Merged boxes have no reference list and are checked by emptying the grid through them.
 */
#include <gtest/gtest.h>

#include "support/plain_grids.h"
#include "voxel/jobs/cell_groups.h"
#include "voxel/jobs/cell_solids.h"

namespace rubble {
namespace {

/// Sparse, dense and full grids, with sides that end before, at and after the end of a word on every axis.
std::vector<CellGrid> SampleGrids() {
    // Sides of 64 and 128 are exact multiples of 64, while 130 and 129 run 2 and 1 past one. The
    // grid without cells is here so that each job also meets empty input.
    const IVec3 sizes[] = {{0, 0, 0}, {1, 1, 1}, {5, 7, 6}, {64, 3, 2}, {130, 4, 3}, {3, 129, 4}, {2, 5, 128}};
    // One generator feeds the terrain and then the noise grids in turn, so a size or fill added in
    // the middle can change the grids that come after it.
    Random random;
    std::vector<CellGrid> grids{BuildingGrid(66), SpongeGrid(27), TerrainGrid({70, 20, 40}, 200, random)};
    for (const IVec3& size : sizes) {
        for (const float fill : {0.0f, 0.3f, 0.6f, 0.97f, 1.0f}) {
            // Seven sizes, five fills and two color counts make 70 noise grids, 73 with the three
            // above.
            for (const int colors : {1, 3}) grids.push_back(NoiseGrid(size, fill, colors, random));
        }
    }
    return grids;
}

TEST(CellGrid, CopiesDoNotSeeEachOthersWrites) {
    const CellGrid original({70, 2, 3}, CellOfColor(4));
    CellGrid copy = original;
    copy.Set({1, 1, 1}, kEmptyCell);
    // The run clears x from 0 to 65 and includes the cell emptied just before, so the two writes
    // together remove 66 cells, not 67. Cell 66 of that row must survive.
    copy.Erase({{0, 1, 1}, 66});
    // Gives a solid cell another color, which must leave the solid count as it is.
    copy.Set({0, 0, 2}, CellOfColor(1));

    EXPECT_EQ(original, CellGrid({70, 2, 3}, CellOfColor(4)));
    EXPECT_EQ(copy.solidCount(), original.solidCount() - 66);
    EXPECT_EQ(copy.At({65, 1, 1}), kEmptyCell);
    EXPECT_EQ(copy.At({66, 1, 1}), CellOfColor(4));
    EXPECT_EQ(copy.At({0, 1, 0}), CellOfColor(4));
}

/// A voxel as a model file lists it.
struct ListedVoxel {
    int x, y, z;
    Cell cell;
};

/// The grid that setting each voxel in turn gives.
CellGrid SetOneByOne(IVec3 size, std::span<const ListedVoxel> voxels) {
    CellGrid grid(size);
    for (const ListedVoxel& voxel : voxels) grid.Set({voxel.x, voxel.y, voxel.z}, voxel.cell);
    return grid;
}

// Where voxels share a place the last one in the list wins, as it does when they are set in turn:
// the 1x1x1 case ends as color 7 with a solid count of 1.
TEST(CellGrid, FilledFromAListIsTheGridOfSettingEachVoxel) {
    Random random;
    // Int leaves out its upper bound, so the voxels stay inside the grid; one outside would make
    // the fill throw.
    const auto list = [&](IVec3 size, int count, bool inLayerOrder) {
        std::vector<ListedVoxel> voxels;
        for (int i = 0; i < count; ++i) {
            voxels.push_back(
                {random.Int(0, size.x), random.Int(0, size.y), random.Int(0, size.z), CellOfColor(random.Int(0, 5))});
        }
        if (inLayerOrder) std::ranges::stable_sort(voxels, {}, &ListedVoxel::z);
        return voxels;
    };
    // Lists in and out of layer order, with many voxels that share a place, and grids that end inside a word.
    const std::vector<std::pair<IVec3, std::vector<ListedVoxel>>> cases{
        {{0, 0, 0}, {}},
        {{3, 4, 5}, {}},
        {{1, 1, 1}, {{0, 0, 0, CellOfColor(2)}, {0, 0, 0, CellOfColor(7)}}},
        {{70, 3, 4}, list({70, 3, 4}, 600, false)},
        {{70, 3, 4}, list({70, 3, 4}, 600, true)},
        {{5, 130, 9}, list({5, 130, 9}, 3000, false)},
        {{64, 64, 64}, list({64, 64, 64}, 40000, true)},
    };
    for (const auto& [size, voxels] : cases) {
        std::vector<Cell> asked;
        // The callback must be asked once for each voxel in list order, even for one that a later
        // voxel overwrites. A callback that keeps state relies on this.
        const CellGrid grid = CellGrid::Filled(size, std::span(voxels), [&](const ListedVoxel& voxel) {
            asked.push_back(voxel.cell);
            return voxel.cell;
        });
        const CellGrid expected = SetOneByOne(size, voxels);
        EXPECT_EQ(grid, expected);
        EXPECT_EQ(grid.solidCount(), expected.solidCount());
        // The solid bits of each row are compared on their own, so that bits which disagree with
        // the cells show up.
        for (int z = 0; z < size.z; ++z) {
            for (int y = 0; y < size.y; ++y)
                EXPECT_TRUE(std::ranges::equal(grid.SolidBits(y, z), expected.SolidBits(y, z)));
        }
        std::vector<Cell> listed;
        for (const ListedVoxel& voxel : voxels) listed.push_back(voxel.cell);
        EXPECT_EQ(asked, listed);
    }
}

// The list fills layers 0 and 2 and leaves layer 1 empty. The copy is then written in a filled
// layer and in the empty one, and neither write may reach the original. One cell goes and one
// comes, so the count stays 2.
TEST(CellGrid, FilledLayersAreCopiedOnWrite) {
    const std::vector<ListedVoxel> voxels{{1, 1, 0, CellOfColor(0)}, {2, 0, 2, CellOfColor(1)}};
    const CellGrid original = CellGrid::Filled({3, 2, 3}, std::span(voxels), [](auto voxel) { return voxel.cell; });
    CellGrid copy = original;
    copy.Set({1, 1, 0}, kEmptyCell);
    copy.Set({0, 0, 1}, CellOfColor(3));
    EXPECT_EQ(original, SetOneByOne({3, 2, 3}, voxels));
    EXPECT_EQ(copy.solidCount(), 2);
    EXPECT_EQ(original.At({0, 0, 1}), kEmptyCell);
}

// Each bad voxel is a single step outside on one axis, and follows a good one, so the check has to
// cover more than the start of the list.
TEST(CellGrid, FilledRefusesAVoxelOutsideIt) {
    for (const ListedVoxel outside :
         {ListedVoxel{3, 0, 0}, ListedVoxel{0, 2, 0}, ListedVoxel{0, 0, 4}, ListedVoxel{-1, 0, 0}}) {
        const std::vector<ListedVoxel> voxels{{0, 0, 0, CellOfColor(0)}, outside};
        EXPECT_THROW(CellGrid::Filled({3, 2, 4}, std::span(voxels), [](auto) { return CellOfColor(0); }),
                     std::out_of_range);
    }
}

TEST(GreedyQuads, AreThoseOfThePlainSweep) {
    // One list for every sweep, as a worker keeps it: nothing of a larger or busier grid may be left in it.
    std::vector<MeshQuad> reused;
    for (const CellGrid& grid : SampleGrids()) {
        const std::vector<MeshQuad> expected = PlainQuads(grid);
        EXPECT_TRUE(GreedyQuads(grid) == expected);
        // How the sweep is split may change neither the quads nor their order.
        for (const SweepSplit split : {SweepSplit::None, SweepSplit::Axes, SweepSplit::Slices}) {
            GreedyQuads(grid, reused, split);
            EXPECT_TRUE(reused == expected);
        }
        std::vector<MeshQuad> byAxis;
        // The sweep of one axis must replace what the list held, and the three axes joined in
        // order must give the whole mesh.
        for (int axis = 0; axis < 3; ++axis) {
            GreedyQuads(grid, axis, reused);
            byAxis.insert(byAxis.end(), reused.begin(), reused.end());
        }
        EXPECT_TRUE(byAxis == expected);
    }
}

// The largest side itself is still allowed: a bar one cell thick has six sides, each merged into
// one quad however long it is.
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
            // The copy has the group's box as its bounds, so adding the box's corner leads back to
            // the cell's index in the full grid. Its solid count must match the group's even where
            // other groups reach into the same box.
            const CellGrid copy = CopyGroup(grid, group);
            copy.box().ForEach([&](IVec3 p) {
                if (copy.At(p) != kEmptyCell) indices.push_back(grid.IndexOf(p + group.box.min));
            });
            EXPECT_EQ(copy.solidCount(), group.count);
            EraseGroup(rest, group);
        }
        EXPECT_TRUE(found == PlainGroups(grid));
        // Nothing solid may be left, so the groups together account for every solid cell.
        EXPECT_EQ(rest.solidCount(), 0);
    }
}

TEST(MergedBoxes, CoverEachSolidCellOnce) {
    // Taken by value, because the test empties the grid as it goes. For the same reason fullness
    // is noted before the first box.
    for (CellGrid grid : SampleGrids()) {
        const bool full = grid.solidCount() == grid.cellCount();
        const std::vector<CellBox> boxes = MergedBoxes(grid);
        for (const CellBox& box : boxes) {
            box.ForEach([&](IVec3 p) {
                // A cell that two boxes cover is already empty at the second visit and fails here.
                // The assertion leaves only the lambda, so the remaining cells are still visited.
                ASSERT_NE(grid.At(p), kEmptyCell);
                grid.Set(p, kEmptyCell);
            });
        }
        EXPECT_EQ(grid.solidCount(), 0);
        // A full grid has to merge into one box. The grid without cells also counts as full, since
        // 0 equals 0, and may give no box.
        EXPECT_TRUE(!full || boxes.size() <= 1);
    }
}

}  // namespace
}  // namespace rubble
