// The plain forms that bench times our jobs against must do the same work, or the comparison says nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "rivals/binary_mesher.h"
#include "rivals/plain_vox.h"
#include "support/plain_grids.h"
#include "voxel/format/vox.h"

namespace rubble {
namespace {

/// Every single face that a list of rectangles covers: axis, direction, plane, place along the next two axes, cell.
using Face = std::tuple<int, bool, int, int, int, Cell>;

// Cuts each rectangle into unit faces and sorts them, so that two meshers which merge the same
// surface differently still compare equal. Faces covered twice stay in the list twice, so
// overlapping rectangles are noticed as well as gaps.
template <class Quads>
std::vector<Face> FacesOf(const Quads& quads) {
    std::vector<Face> faces;
    for (const auto& quad : quads) {
        // Width runs along the next axis and height along the one after, wrapping round. For axis
        // 2 these are 0 and 1: a quad at (4, 5, 6) of width 2 and height 1 gives plane 6 with
        // places (4, 5) and (5, 5).
        const int u = (quad.axis + 1) % 3;
        const int v = (quad.axis + 2) % 3;
        IVec3 corner;
        for (int axis = 0; axis < 3; ++axis) corner[axis] = quad.corner[axis];
        for (int j = 0; j < quad.height; ++j) {
            for (int i = 0; i < quad.width; ++i) {
                faces.emplace_back(quad.axis, quad.positive, corner[quad.axis], corner[u] + i, corner[v] + j,
                                   quad.cell);
            }
        }
    }
    std::ranges::sort(faces);
    return faces;
}

/// The rival's quads in the grid's cells.
std::vector<MeshQuad> InGrid(const std::vector<rivals::PaddedChunk>& chunks, const rivals::BinaryMesh& mesh) {
    std::vector<MeshQuad> quads;
    // The quads of all chunks lie in one list, and each entry of ends is where a chunk's run
    // stops. With ends of 3, 3 and 8, the first chunk has quads 0 to 2, the second none and the
    // third 3 to 7.
    std::size_t begin = 0;
    for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
        for (std::size_t i = begin; i < mesh.ends[chunk]; ++i) {
            const rivals::BinaryQuad quad = mesh.quads[i];
            // The mesher's corners count from the chunk, so the chunk's origin has to be added
            // before quads of different chunks can be compared.
            const IVec3 corner = chunks[chunk].origin + quad.corner();
            quads.push_back({.corner = {static_cast<std::uint16_t>(corner.x), static_cast<std::uint16_t>(corner.y),
                                        static_cast<std::uint16_t>(corner.z)},
                             .width = static_cast<std::uint16_t>(quad.width()),
                             .height = static_cast<std::uint16_t>(quad.height()),
                             .cell = quad.cell(),
                             .axis = static_cast<std::uint8_t>(quad.axis()),
                             .positive = quad.positive()});
        }
        begin = mesh.ends[chunk];
    }
    return quads;
}

TEST(BinaryMesher, CoversTheFacesOfThePlainSweep) {
    Random random;
    std::vector<CellGrid> grids{SpongeGrid(27), BuildingGrid(66), TerrainGrid({70, 20, 65}, 5, random)};
    for (const IVec3 size : {IVec3(1, 1, 1), IVec3(62, 3, 2), IVec3(63, 64, 5), IVec3(3, 125, 70)}) {
        for (const float fill : {0.3f, 0.97f, 1.0f}) grids.push_back(NoiseGrid(size, fill, 3, random));
    }
    // The mesher and its mesh are kept from grid to grid, so anything left over from an earlier
    // one would show as extra faces.
    rivals::BinaryMesher mesher;
    rivals::BinaryMesh mesh;
    for (const CellGrid& grid : grids) {
        const std::vector<rivals::PaddedChunk> chunks = rivals::ChunksOf(grid);
        mesher.Mesh(chunks, mesh);
        const std::vector<MeshQuad> quads = InGrid(chunks, mesh);
        const std::vector<Face> expected = FacesOf(PlainQuads(grid));
        // Keeps the comparison below from passing on two empty lists: a grid with solid cells must
        // have faces.
        EXPECT_EQ(expected.empty(), grid.solidCount() == 0);
        EXPECT_TRUE(FacesOf(quads) == expected)
            << "a grid of " << grid.size().x << "x" << grid.size().y << "x" << grid.size().z;
    }
}

TEST(PlainVox, ReadsModelsPaletteAndSceneAsOurReaderDoes) {
    VoxFile file;
    file.models = {{{3, 2, 4}, {{0, 0, 0, 5}, {2, 1, 3, 9}, {1, 1, 2, 255}}}, {{1, 1, 1}, {{0, 0, 0, 1}}}};
    file.palette[5] = {10, 20, 30, 255};
    file.palette[255] = {1, 2, 3, 4};
    file.parts = {{.name = "body", .model = 0, .corner = {4, -2, 6}, .pivot = {5, -1, 8}},
                  {.name = "wheel", .parent = 0, .model = 1, .corner = {-3, 7, 1}, .pivot = {-3, 7, 1}}};
    const rivals::PlainScene scene = rivals::ReadPlainVox(EncodeVox(file));
    ASSERT_EQ(scene.models.size(), file.models.size());
    for (std::size_t m = 0; m < scene.models.size(); ++m) {
        const VoxModel& expected = file.models[m];
        ASSERT_EQ(scene.models[m].size, expected.size);
        // A dense array with x running fastest, then y, then z, where 0 stands for no voxel. In
        // the 3x2x4 model the voxel at (2, 1, 3) lands at 2 + 3 * (1 + 2 * 3) = 23, the last of 24
        // cells.
        std::vector<std::uint8_t> cells(expected.size.x * expected.size.y * expected.size.z);
        for (const VoxVoxel voxel : expected.voxels) {
            cells[voxel.x + expected.size.x * (voxel.y + expected.size.y * voxel.z)] = voxel.colorIndex;
        }
        EXPECT_TRUE(std::equal(cells.begin(), cells.end(), scene.models[m].cells.get()));
    }
    // Entry 1 keeps the palette's default, while 5 and 255 were set above. Red is the lowest byte
    // and alpha the highest; alpha is widened to unsigned first, because 255 shifted by 24 does
    // not fit a signed int.
    for (const int index : {1, 5, 255}) {
        const Color32 color = file.palette[index];
        EXPECT_EQ(scene.palette[index], color.r | color.g << 8 | color.b << 16 | std::uint32_t{color.a} << 24);
    }
    const VoxFile ours = ParseVox(EncodeVox(file), "parts");
    ASSERT_EQ(scene.instances.size(), file.parts.size());
    for (const rivals::PlainInstance& instance : scene.instances) {
        // Finding the part by its model works only because no two parts here share one.
        const auto part = std::ranges::find(ours.parts, instance.model, &VoxPart::model);
        ASSERT_NE(part, ours.parts.end());
        EXPECT_EQ(instance.name, part->name);
        // The scene places a model by its middle, our reader by its lowest corner. For the body,
        // half of (3, 2, 4) is (1, 1, 2), so the corner (4, -2, 6) belongs to the translation (5,
        // -1, 8).
        EXPECT_EQ(instance.translation - file.models[instance.model].size / 2, part->corner);
    }
    // Text that is no model must give an empty scene and not throw.
    EXPECT_TRUE(rivals::ReadPlainVox("not a model").models.empty());
}

}  // namespace
}  // namespace rubble
