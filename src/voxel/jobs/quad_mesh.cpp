#include "voxel/jobs/quad_mesh.h"

namespace rubble {

SharedMesh MeshOfQuads(std::span<const Quad> quads, std::span<const Color> palette, CellSpacing spacing) {
    // Corners are placed only once they are summed in whole cells, so that neighbouring quads meet exactly.
    const auto place = [&](IVec3 corner) { return (Vec3(corner) - 0.5f) * spacing.edge + spacing.origin; };
    MeshData mesh{.voxelSize = spacing.edge, .voxelOrigin = place({})};
    mesh.vertices.reserve(quads.size() * 4);
    mesh.indices.reserve(quads.size() * 6);
    for (const Quad& quad : quads) {
        IVec3 first;
        IVec3 second;
        Vec3 normal;
        first[(quad.axis + 1) % 3] = quad.width;
        second[(quad.axis + 2) % 3] = quad.height;
        normal[quad.axis] = quad.positive ? 1 : -1;
        if (!quad.positive) std::swap(first, second);
        const IVec3 o = quad.origin;
        mesh.AddQuad({place(o), place(o + first), place(o + first + second), place(o + second)}, normal,
                     ColorIn(palette, quad.cell).ToBytes());
    }
    return Mesh::Make(std::move(mesh));
}

Color ColorIn(std::span<const Color> palette, Cell cell) {
    return palette.empty() ? kWhite : palette[std::min<std::size_t>(ColorOfCell(cell), palette.size() - 1)];
}

}  // namespace rubble
