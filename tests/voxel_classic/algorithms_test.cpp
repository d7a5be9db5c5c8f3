// The quick searches against the plain scans that they replace.
#include <gtest/gtest.h>

#include "support/classic_grids.h"
#include "support/plain_grids.h"
#include "voxel/classic/fragment_plan.h"
#include "voxel/classic/model_collapse.h"
#include "voxel/classic/model_files.h"
#include "voxel/classic/voxel_search.h"

namespace rubble::classic {
namespace {

// Starts from a squared distance of 999, so a voxel more than about 31.6 away is not found
// whatever the reach. The strict comparison lets the lowest index win a tie.
int PlainNearest(const VoxelData& grid, Vec3 point, float reach) {
    float best = 999;
    int result = kNoVoxel;
    for (int index = 0; index < grid.Blocks.size(); ++index) {
        const float squared = LengthSquared(Vec3(grid.To3D(index)) - point);
        if (grid.Blocks.active(index) && squared < best) {
            best = squared;
            result = index;
        }
    }
    return std::sqrt(best) > reach ? kNoVoxel : result;
}

// Takes copies because it empties the grid and draws one radius for each fragment; the caller's
// Random stays put, so CarveFragments can start from the same state.
FragmentPlan PlainFragments(VoxelData grid, float minRadius, float maxRadius, Random random) {
    FragmentPlan plan;
    while (grid.Exists()) {
        std::optional<IVec3> seed;
        for (int index = 0; index < grid.Blocks.size(); ++index) {
            const IVec3 cell = grid.To3D(index);
            // One lower coordinate is enough to take over as seed, so the scan order matters: from
            // (2, 0, 0), cell (0, 1, 0) takes over although its y is higher.
            if (grid.Blocks.active(index) && (!seed || glm::any(glm::lessThan(cell, *seed)))) seed = cell;
        }
        const float radius = random.Float(minRadius, maxRadius);
        std::vector<int>& fragment = plan.emplace_back();
        for (int index = 0; index < grid.Blocks.size(); ++index) {
            if (!grid.Blocks.active(index) || LengthSquared(grid.To3D(index) - *seed) > radius * radius) continue;
            fragment.push_back(index);
            grid.Blocks.Remove(index);
        }
    }
    return plan;
}

TEST(NearestVoxels, MatchesAFullScanWhileVoxelsGo) {
    Random random(3);
    const std::pair<Vec3, float> searches[] = {
        {{5, 4, 3}, 3}, {{5.5f, 4.5f, 3}, 10}, {{-7.3f, 2, 9.1f}, 12}, {{40, 4, 3}, 100}, {{60, 4, 3}, 100},
        {{5, 4, 3}, 0}, {{5, 4, 3}, -2},       {{1e30f, 0, 0}, 10},    {{NAN, 0, 0}, 10}, {{0, 0, 0}, kInfinity}};
    for (const auto& [point, reach] : searches) {
        VoxelData grid = ClassicGrid(NoiseGrid({14, 9, 7}, 0.6f, 2, random));
        NearestVoxels nearest(point, reach);
        // The zero only lets the loop start. One NearestVoxels object serves the whole loop while
        // the grid shrinks, and each answer must equal a scan begun anew.
        for (int found = 0; found != kNoVoxel;) {
            found = nearest.Next(grid);
            ASSERT_EQ(found, PlainNearest(grid, point, reach)) << point.x << " within " << reach;
            if (found != kNoVoxel) grid.Blocks.Remove(found);
            // Another hit is at work too.
            grid.Blocks.Remove(random.Int(0, grid.Blocks.size()));
        }
    }
}

TEST(VoxelSearch, GreenStopsFragmentsAndNewClustersButNotTheNanitesWalk) {
    VoxelData grid = SolidGrid({3, 1, 1});
    grid.Blocks.Recolor(1, kNaniteGreen);
    Random random;
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(GetRandomNeighboar(grid, 0, random), kNoVoxel);
        EXPECT_EQ(GetRandomNeighboarForNanites(grid, 0, random), 1);
    }
    // Cell 1 is 0.1 away and cell 2 is 0.9. The plain search accepts the green cell 1; the one for
    // nanites passes over it to cell 2.
    EXPECT_EQ(GetNearestVoxel(grid, {1.1f, 0, 0}, 5), 1);
    EXPECT_EQ(GetNearestVoxelForNanites(grid, {1.1f, 0, 0}, 5), 2);
}

TEST(FragmentPlan, CarvingMatchesThePlainScans) {
    Random random(5);
    for (const float fill : {0.15f, 0.6f, 1.0f}) {
        const VoxelData grid = ClassicGrid(NoiseGrid({13, 11, 9}, fill, 1, random));
        const FragmentPlan expected = PlainFragments(grid, 1, 4, random);
        EXPECT_EQ(CarveFragments(grid, 1, 4, random), expected);
    }
}

TEST(FragmentPlan, ReadsListsAndSkipsFaultyEntries) {
    EXPECT_EQ(FragmentListPath("houses/barn.vox", 2), "houses/barn_2.txt");
    EXPECT_EQ(FragmentListPath("a.vox/b.vox", 0), "a_0.txt/b_0.txt");

    const std::optional list =
        ReadFragmentList("1,2,3; 7, 8; ;  ;4,x;-1;10;99999999999;5,;9;\n", SolidGrid({10, 1, 1}));
    ASSERT_TRUE(list);
    // A faulty entry leaves an empty fragment, so the 9 stays in slot 9. One space or a line break
    // is merely empty, whereas two spaces make slot 3 faulty.
    EXPECT_EQ(list->plan, (FragmentPlan{{1, 2, 3}, {7, 8}, {}, {}, {}, {}, {}, {}, {}, {9}, {}}));
    EXPECT_EQ(list->faultySlots, (std::vector{3, 4, 5, 6, 7, 8}));
}

TEST(FragmentPlan, RefusesAListOfMoreEntriesThanTheGridHasVoxels) {
    VoxelData grid = SolidGrid({3, 1, 1});
    // Two voxels are left in three cells, and the bound goes by voxels. Empty entries do not count
    // against it, but the faulty x does.
    grid.Blocks.Remove(2);
    EXPECT_TRUE(ReadFragmentList("0;1;;", grid));
    EXPECT_FALSE(ReadFragmentList("0;1;2", grid));
    EXPECT_FALSE(ReadFragmentList("0;1;x", grid));
}

TEST(FragmentJob, RanksByDistanceThenSlotAndSkipsEmptySlots) {
    // Slots 1 to 4 are 3, 2, 1 and 2 away: slot 3 leads, and of the tied slots 2 and 4 the lower
    // goes first.
    FragmentJob job{.positions = {std::nullopt, Vec3(3, 0, 0), Vec3(0, 2, 0), Vec3(0, 0, 1), Vec3(-2, 0, 0)},
                    .getCount = 3};
    EXPECT_EQ(job(), (std::vector{3, 2, 4}));
    job.getCount = 1'000'000'000;
    EXPECT_EQ(job(), (std::vector{3, 2, 4, 1}));
}

TEST(CollapseJob, KeepsTheFirstOfTheLargestGroups) {
    VoxelData grid = SolidGrid({10, 1, 1});
    // The cuts leave cells 0-1, 3-5 and 7-9. The last two groups tie at three voxels; the first of
    // them stays, and the parts at 0 and 7 come loose.
    grid.Blocks.Remove(2);
    grid.Blocks.Remove(6);
    const CollapseJob::Result result = CollapseJob{grid}();
    ASSERT_EQ(result.looseParts.size(), 2u);
    EXPECT_EQ(result.looseParts[0].piece.corner.x, 0);
    EXPECT_EQ(result.looseParts[1].piece.corner.x, 7);
    EXPECT_EQ(result.remainder.voxelCount, 3);
}

TEST(VoxToVoxelData, MergesEqualColorsAndRefusesStrayVoxels) {
    VoxPalette palette;
    palette[1] = palette[2] = {10, 20, 30, 7};
    VoxModel model{{2, 1, 1}, {{0, 0, 0, 1}, {1, 0, 0, 2}}};
    const VoxelData grid = VoxToVoxelData::GenerateVoxelData(model, palette);
    EXPECT_EQ(grid.Blocks[1].color, Color::FromBytes({10, 20, 30}));
    // Merged into one box, the two voxels show 6 faces of 2 triangles; kept apart they would show
    // 10 faces.
    EXPECT_EQ(FormOf(grid).mesh->triangleCount(), 12);

    model.voxels.push_back({2, 0, 0, 1});
    EXPECT_THROW(VoxToVoxelData::GenerateVoxelData(model, palette), VoxError);
    // Channels drop their fraction and wrap at 256: 127.9 gives 127, and 300 gives 44.
    EXPECT_EQ(Voxel({127.9f, 300, 0, 0}, true).color, Color::FromBytes({127, 44, 0}));
}

}  // namespace
}  // namespace rubble::classic
