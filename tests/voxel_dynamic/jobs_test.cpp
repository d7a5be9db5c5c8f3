// The dynamic engine's jobs against plain versions that take one cell at a time.
#include <gtest/gtest.h>

#include <numeric>

#include "support/plain_grids.h"
#include "voxel/dynamic/destructor.h"
#include "voxel/dynamic/fragmenters.h"
#include "voxel/dynamic/isolation.h"
#include "voxel/dynamic/meshers.h"
#include "voxel/format/vox.h"

namespace rubble::dynamic {
namespace {

const std::vector<Color> kPalette{Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0x0000ff)};

std::vector<int> AllCells(const CellGrid& grid) {
    std::vector<int> cells(grid.cellCount());
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

std::vector<int> SolidCells(const CellGrid& grid) {
    std::vector<int> cells = AllCells(grid);
    std::erase_if(cells, [&](int index) { return grid.At(index) == kEmptyCell; });
    return cells;
}

// Labels connected solid cells by brute force, as the yardstick for CCL_Job. It visits cells in
// rising index order, so the neighbour one step lower on each axis already has its label. Empty
// cells keep 0. With an origin, 1 is set aside for whatever touches that face, so counting starts
// at 2. Numbers lost in a merge are not used again, and the gaps stay.
std::vector<std::uint16_t> PlainLabels(const CellGrid& grid, IsolationOrigin origin) {
    std::vector<std::uint16_t> labels(grid.cellCount());
    // Both labels are taken by value: callers pass elements of labels itself, and a reference
    // would change under replace halfway through the pass.
    const auto relabel = [&](std::uint16_t from, std::uint16_t to) { std::ranges::replace(labels, from, to); };
    std::uint16_t next = origin == IsolationOrigin::None ? 1 : 2;
    for (const int index : SolidCells(grid)) {
        std::vector<std::uint16_t> around;
        for (int axis = 0; axis < 3; ++axis) {
            IVec3 p = grid.PositionOf(index);
            if (--p[axis] >= 0 && grid.At(p)) around.push_back(labels[grid.IndexOf(p)]);
        }
        // Takes the lowest neighbouring label, and the next line folds the others into it: between
        // labels 5 and 3 the cell gets 3 and every 5 becomes 3.
        labels[index] = around.empty() ? next++ : std::ranges::min(around);
        for (const std::uint16_t label : around) relabel(label, labels[index]);
    }
    if (origin == IsolationOrigin::None) return labels;
    // Two origin values share an axis, the even one for its last layer and the odd one for layer
    // 0: in a grid 6 high, value 2 gives axis 1 and face 5, value 3 gives axis 1 and face 0.
    const int axis = static_cast<int>(origin) / 2;
    const int face = static_cast<int>(origin) % 2 ? 0 : grid.size()[axis] - 1;
    for (const int index : SolidCells(grid)) {
        if (grid.PositionOf(index)[axis] == face) relabel(labels[index], 1);
    }
    return labels;
}

// Red leads the palette because its voxel comes first in the model's list, although it sits in the
// last cell: 1 + 2 * (2 + 3 * 3) = 23. Entries 7 and 9 are equal and fold into one colour, and
// their alpha of 10 comes out as 1.
TEST(DynamicData, ListsColoursInOrderOfFirstUse) {
    VoxFile file;
    file.palette[7] = file.palette[9] = {255, 0, 0, 10};
    file.palette[3] = {0, 51, 0, 255};
    const VoxelData data(VoxModel{{2, 3, 4}, {{1, 2, 3, 7}, {0, 0, 0, 3}, {1, 0, 0, 9}}}, file);

    EXPECT_EQ(data.length(), IVec3(2, 3, 4));
    EXPECT_TRUE(std::ranges::equal(data.palette(), std::vector<Color>{{1, 0, 0, 1}, {0, 0.2f, 0, 1}}));
    EXPECT_EQ(data.At(23), (Voxel{0, true}));
    EXPECT_EQ(data.At(0), (Voxel{1, true}));
    EXPECT_EQ(data.At(1), (Voxel{0, true}));
    EXPECT_EQ(data.At(2), emptyVoxel);
}

TEST(DynamicMeshers, AgreeAndFaceOutwards) {
    Clock clock;
    Jobs jobs(clock, JobTiming::Free);
    Random random;
    const VoxelData data(NoiseGrid({6, 5, 4}, 0.5f, 3, random), kPalette);
    GreedyMesher simple(jobs, 0.5f);
    TripleGreedyMesher triple(jobs, 0.5f);
    simple.Prepare(data);
    triple.Prepare(data);
    triple.StartBuildMesh();
    const SharedMesh mesh = simple.CreateMeshInstantly();

    EXPECT_TRUE(std::ranges::equal(mesh->vertices(), triple.CompleteMeshBuilding()->vertices()));
    EXPECT_EQ(mesh->bounds().min, Vec3(-0.25f));
    float volume = 0;
    // Sums the signed volumes of the tetrahedra from the origin to each triangle, which for a
    // closed surface wound outwards is the volume inside. A voxel of side 0.5 holds 1/8, so 60
    // active ones must give 7.5. Faces lie at odd multiples of 0.25, so none passes through the
    // origin and drops out of the sum.
    for (std::size_t i = 0; i < mesh->indices().size(); i += 3) {
        const auto corner = [&](int k) { return mesh->vertices()[mesh->indices()[i + k]]; };
        const Vec3 area = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_EQ(Normalized(area), corner(0).normal.Unpacked());
        volume += Dot(area, corner(0).position) / 6;
    }
    EXPECT_NEAR(volume, data.GetActiveVoxelCount() / 8.0f, 1e-3f);
}

TEST(DynamicMeshers, BuildAgainAsIfNew) {
    Clock clock;
    Jobs jobs(clock, JobTiming::Free);
    Random random;
    // A busy grid first, so that the lists kept from it are longer than the later builds need.
    const std::vector<VoxelData> builds{VoxelData(NoiseGrid({20, 9, 14}, 0.5f, 3, random), kPalette),
                                        VoxelData(NoiseGrid({6, 5, 4}, 0.3f, 3, random), kPalette),
                                        VoxelData(NoiseGrid({7, 3, 9}, 0.9f, 2, random), kPalette)};
    GreedyMesher simple(jobs, 1);
    TripleGreedyMesher triple(jobs, 1);
    for (const VoxelData& data : builds) {
        // Made anew for each grid, so it holds nothing from an earlier one, while simple and
        // triple live through all three builds.
        GreedyMesher fresh(jobs, 1);
        fresh.Prepare(data);
        const SharedMesh expected = fresh.CreateMeshInstantly();
        simple.Prepare(data);
        triple.Prepare(data);
        triple.StartBuildMesh();
        EXPECT_TRUE(std::ranges::equal(simple.CreateMeshInstantly()->vertices(), expected->vertices()));
        EXPECT_TRUE(std::ranges::equal(triple.CompleteMeshBuilding()->vertices(), expected->vertices()));
    }
}

TEST(CoveredCells, AreThoseOfAFullScan) {
    const CellGrid grid({9, 8, 7});
    Random random;
    for (int round = 0; round < 150; ++round) {
        // Coordinates fall on half units from -5 to 13, so shapes can start outside the grid and
        // cells can lie exactly on a shape's edge.
        const auto point = [&] { return glm::round(random.InsideUnitSphere() * 18.0f) / 2.0f + 4.0f; };
        const auto type = static_cast<DestructionType>(round % 3);
        const DestructionData shape{type, point(), point(), random.Int(0, 10) / 2.0f};
        std::vector<int> expected = AllCells(grid);
        std::erase_if(expected, [&](int index) {
            const Vec3 p = grid.PositionOf(index);
            const Vec3 away = glm::abs(p - shape.start);
            if (type == DestructionType::Cube) return std::max({away.x, away.y, away.z}) > shape.range;
            const Vec3 end = type == DestructionType::Line ? shape.end : shape.start;
            return !IsPointWithinRadius(p, shape.start, end, shape.range * shape.range);
        });
        EXPECT_EQ(CoveredCells(grid, shape), expected);
    }
    EXPECT_EQ(CoveredCells(CellGrid(IVec3(3)), {.range = 1}), (std::vector{0, 1, 3, 9}));
    EXPECT_TRUE(CoveredCells(grid, {.start = Vec3(std::nanf("")), .range = 3}).empty());
    EXPECT_EQ(CoveredCells(grid, {.range = kInfinity}), AllCells(grid));
}

// In a grid of side 5, cell 31 is (1, 1, 1) and 33 is (3, 1, 1), so the fragment is a row of three
// with a gap for cell 32, which was not removed. Cell 0 was already empty: it must not stretch the
// fragment, nor make one by itself.
TEST(Fragmenters, SingleHoldsJustTheRemovedVoxels) {
    VoxelData data(CellGrid(IVec3(5), CellOfColor(1)), kPalette);
    data.Erase(std::vector{0});
    const Fragments fragments = SingleFragmenterJob(data, {0, 31, 33});

    ASSERT_EQ(fragments.grids.size(), 1);
    EXPECT_EQ(fragments.grids[0].position, IVec3(1));
    const Voxel row[] = {{1, true}, emptyVoxel, {1, true}};
    EXPECT_EQ(fragments.grids[0].data.voxels(), VoxelData(row, kPalette, {3, 1, 1}).voxels());
    EXPECT_TRUE(SingleFragmenterJob(data, {0}).grids.empty());
}

TEST(Fragmenters, SpheresAreThoseOfAPlainListSearch) {
    Random random;
    for (const std::uint32_t seed : {0u, 1u, 123456u}) {
        const VoxelData data(NoiseGrid({9, 7, 8}, 0.8f, 3, random), kPalette);
        const CellGrid& grid = data.voxels();
        std::vector<int> left = SolidCells(grid);
        // Replays the job's draws from the same seed, so the order of draws, cell before radius,
        // and the order of the cells in left must both match the job's.
        Xorshift draws(seed);
        for (const Fragment& fragment : SphereFragmenterJob(data, AllCells(grid), {}, seed).grids) {
            const IVec3 center = grid.PositionOf(left.at(draws.Int(0, std::ssize(left))));
            const int radius = draws.Int(5, 10);
            CellGrid expected{IVec3(radius + 1)};
            expected.box().ForEach([&](IVec3 p) {
                // radius bounds the squared length, so a draw of 9 reaches three cells along an
                // axis. Offsets start at 0, so a piece extends from its centre towards higher
                // coordinates only.
                if (LengthSquared(p) > radius || !grid.Contains(center + p)) return;
                if (std::erase(left, grid.IndexOf(center + p))) expected.Set(p, grid.At(center + p));
            });
            EXPECT_EQ(fragment.position, center);
            EXPECT_EQ(fragment.data.voxels(), expected);
        }
        EXPECT_TRUE(left.empty());
    }
}

// Halves round to the even count: 5 voxels at 0.5 make 2.5, so 2 are chosen, while 7 make 3.5, so
// 4. A cover of 3 stops at all the voxels there are, and NaN also counts as all.
TEST(Fragmenters, VoxelsAreARoundedShareDrawnInOrder) {
    const struct {
        int voxels;
        float cover;
        std::size_t chosen;
    } cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {9, 0, 0}, {9, 3, 9}, {9, std::nanf(""), 9}};
    for (const auto& [voxels, cover, chosen] : cases) {
        const VoxelData data(CellGrid({voxels, 1, 1}, CellOfColor(2)), kPalette);
        std::vector<int> left = AllCells(data.voxels());
        const Fragments fragments = VoxelFragmenterJob(data, left, {cover}, 77);
        EXPECT_EQ(fragments.voxels.size(), chosen);
        Xorshift draws(77);
        for (const LooseVoxel& voxel : fragments.voxels) {
            EXPECT_EQ(voxel.position.x, left[draws.Int(0, std::ssize(left))]);
            std::erase(left, voxel.position.x);
        }
    }
}

TEST(Isolation, LabelsAreThoseOfThePlainPass) {
    Random random;
    for (int round = 0; round < 42; ++round) {
        const auto origin = static_cast<IsolationOrigin>(round % 7);
        VoxelData data(NoiseGrid({7, 6, 5}, random.Float(0.05f, 0.5f), 3, random), kPalette);
        const CellGrid whole = data.voxels();
        const Isolation isolation = CCL_Job(whole, origin);
        const std::vector<std::uint16_t> labels = PlainLabels(whole, origin);
        EXPECT_EQ(isolation.Labels(), labels);

        // Odd rounds lose a voxel after the labelling, and the override must not bring it back
        // from the older labels. As 7 is odd, each origin gets three rounds with a loss and three
        // without.
        const int lostMeanwhile = round % 2 ? SolidCells(whole).back() : -1;
        if (lostMeanwhile >= 0) data.Erase(std::vector{lostMeanwhile});
        VoxelOverride(data, isolation);
        for (const int index : AllCells(whole)) {
            EXPECT_EQ(data.At(index).active, labels[index] == 1 && index != lostMeanwhile);
        }
    }
}

TEST(Isolation, LabelsDoNotWrapRound) {
    // A comb hands out a label for each tooth before its back joins them.
    CellGrid grid({600, 2, 600});
    // Below z = 590 the y = 0 layer is a checkerboard of 177,000 cells, none touching another,
    // which is more than 16 bits can number; the full layer at y = 1 joins them. The two cells at
    // z = 599 touch nothing.
    grid.box().ForEach([&](IVec3 p) {
        if (p.z < 590 && (p.y == 1 || (p.x + p.z) % 2 == 0)) grid.Set(p, CellOfColor(0));
    });
    grid.Set({0, 1, 599}, CellOfColor(0));
    grid.Set({2, 1, 599}, CellOfColor(0));
    const std::vector<std::uint16_t> labels = CCL_Job(grid, IsolationOrigin::YNeg).Labels();

    // The comb stands on the origin's face and takes 1, which leaves 2 and 3 for the loose cells.
    // PlainLabels cannot serve as the yardstick here, as it counts in 16 bits and keeps the gaps
    // left by merges.
    EXPECT_EQ(labels[grid.IndexOf({0, 1, 599})], 2);
    EXPECT_EQ(labels[grid.IndexOf({2, 1, 599})], 3);
}

}  // namespace
}  // namespace rubble::dynamic
