#include "voxel/jobs/quad_mesh.h"

#include <array>

namespace rubble {
namespace {

/// A corner is placed only once it is summed in whole cells, so that neighbouring quads meet exactly.
Vec3 PlaceCorner(IVec3 corner, CellSpacing spacing) { return (Vec3(corner) - 0.5f) * spacing.edge + spacing.origin; }

void AddToMesh(MeshData& mesh, const MeshQuad& quad, Color color, CellSpacing spacing) {
    IVec3 first;
    IVec3 second;
    Vec3 normal;
    first[(quad.axis + 1) % 3] = quad.width;
    second[(quad.axis + 2) % 3] = quad.height;
    normal[quad.axis] = quad.positive ? 1 : -1;
    if (!quad.positive) std::swap(first, second);
    const auto corner = [&](IVec3 offset) { return PlaceCorner(quad.origin() + offset, spacing); };
    mesh.AddQuad({corner({}), corner(first), corner(first + second), corner(second)}, normal, color.ToBytes());
}

template <class Lists>
SharedMesh MeshOfLists(const Lists& lists, std::span<const Color> palette, CellSpacing spacing) {
    std::size_t count = 0;
    for (const auto& quads : lists) count += quads.size();
    MeshData mesh{.voxelSize = spacing.edge, .voxelOrigin = PlaceCorner({}, spacing)};
    mesh.vertices.reserve(count * 4);
    mesh.indices.reserve(count * 6);
    for (const auto& quads : lists) {
        for (const MeshQuad& quad : quads) AddToMesh(mesh, quad, ColorIn(palette, quad.cell), spacing);
    }
    return Mesh::Make(std::move(mesh));
}

}  // namespace

SharedMesh MeshOfQuads(std::span<const MeshQuad> quads, std::span<const Color> palette, CellSpacing spacing) {
    return MeshOfLists(std::array{quads}, palette, spacing);
}

SharedMesh MeshOfQuads(std::span<const std::vector<MeshQuad>> lists, std::span<const Color> palette,
                       CellSpacing spacing) {
    return MeshOfLists(lists, palette, spacing);
}

SharedMesh MeshOfGrid(const CellGrid& grid, std::span<const Color> palette, CellSpacing spacing, SweepSplit split) {
    if (split != SweepSplit::None) return MeshOfQuads(GreedyQuads(grid, split), palette, spacing);
    // A split sweep waits for its work items, and this thread may take a turn at another mesh's meanwhile, so only
    // a sweep on this thread alone may use its list.
    thread_local std::vector<MeshQuad> quads;
    GreedyQuads(grid, quads);
    return MeshOfQuads(quads, palette, spacing);
}

Color ColorIn(std::span<const Color> palette, Cell cell) {
    return palette.empty() ? kWhite : palette[std::min<std::size_t>(ColorOfCell(cell), palette.size() - 1)];
}

}  // namespace rubble
