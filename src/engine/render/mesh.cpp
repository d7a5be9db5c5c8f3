/*
 * Builds triangle meshes with a colour and a normal at each vertex. Flat faces go through
 * `AddQuad`, and round shapes are outlines that `Turn` sweeps about the y axis; `Append` joins
 * finished data. The shape functions fill a `MeshData` and move it into a shared `Mesh`, which is
 * fixed from then on.
 */
#include "engine/render/mesh.h"

namespace rubble {
namespace {

constexpr int kSegments = 32;

/// The level direction `step` segments clockwise from +z, seen from above.
Vec3 Around(int step, int segments = kSegments) {
    // With 32 segments, step 0 is +z and step 8, a quarter turn, is +x.
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(segments);
    return {std::sin(angle), 0, std::cos(angle)};
}

/// A point of the outline that `Turn` spins about the y axis.
struct ProfilePoint {
    float radius;
    float height;
    /// Outwards and upwards.
    Vec2 normal;
};

/// Adds the surface that a profile sweeps. The profile runs from the top, outwards and down.
void Turn(MeshData& data, const std::vector<ProfilePoint>& profile, Color color) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    // Each profile point becomes a ring of exactly `kSegments` vertices, which the index
    // arithmetic below counts on.
    for (const ProfilePoint& point : profile) {
        for (int step = 0; step < kSegments; ++step) {
            data.vertices.push_back({Around(step) * point.radius + kUp * point.height,
                                     Around(step) * point.normal.x + kUp * point.normal.y, color.ToBytes()});
        }
    }
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
        for (std::uint32_t step = 0; step < kSegments; ++step) {
            const std::uint32_t here = first + row * kSegments + step;
            // The last step wraps to the ring's first vertex, so no seam is stored. For `first` 0,
            // row 0, step 31, the triangles are 31, 63, 32 and 31, 32, 0. A profile run the other
            // way would turn the faces inside out.
            const std::uint32_t next = first + row * kSegments + (step + 1) % kSegments;
            data.indices.insert(data.indices.end(),
                                {here, here + kSegments, next + kSegments, here, next + kSegments, next});
        }
    }
}

}  // namespace

void MeshData::AddBox(const Bounds& box, Color32 color) {
    const Vec3 half = box.size() / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal, u, v;
            normal[axis] = side;
            u[(axis + 1) % 3] = 1;
            // Giving `v` the sign of the side keeps u x v equal to the normal on both opposite
            // faces, so the one corner order below winds both correctly.
            v[(axis + 2) % 3] = side;
            // `normal + across` is 1 or -1 on each axis, so it picks a corner: for half sizes 1,
            // 2, 3 on the +x side, `-u - v` gives (1, -2, -3) from the centre.
            const auto corner = [&](Vec3 across) { return box.center() + (normal + across) * half; };
            AddQuad({corner(-u - v), corner(u - v), corner(u + v), corner(v - u)}, normal, color);
        }
    }
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // The cofactors are the inverse transpose times the determinant, found without a division.
    // They keep normals upright under uneven scale: stretching x by 2 turns the direction (1, 1,
    // 0) into (1, 2, 0). A mirroring matrix would flip them.
    const glm::mat3 cofactors(Cross(y, z), Cross(z, x), Cross(x, y));
    for (const Vertex& vertex : other.vertices) {
        const Vec3 normal = cofactors * vertex.normal.Unpacked();
        // A matrix that flattens the mesh can leave a zero normal; the floor avoids dividing by 0.
        const float length = std::max(Length(normal), std::numeric_limits<float>::min());
        vertices.push_back({matrix * Vec4(vertex.position, 1), normal / length, vertex.color});
    }
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

SharedMesh UnitCube() {
    // C++ builds a static local once even if several threads arrive together, so any thread may
    // call this.
    static const SharedMesh cube = BoxMesh(Vec3(1));
    return cube;
}

SharedMesh BoxMesh(Vec3 size, Color color, float voxelSize) {
    MeshData data{.voxelSize = voxelSize, .voxelOrigin = -size / 2.0f};
    data.AddBox(Bounds::Around({}, size), color.ToBytes());
    return Mesh::Make(std::move(data));
}

SharedMesh SphereMesh(float radius, Color color) {
    constexpr int kRows = 12;
    std::vector<ProfilePoint> profile;
    for (int row = 0; row <= kRows; ++row) {
        // Of 24 steps round a circle, 0 to 12 cover the half from pole to pole. Here x serves as
        // the radius and z as the height, so row 0 is the top and row 6 the equator.
        const Vec3 direction = Around(row, 2 * kRows);
        profile.push_back({direction.x * radius, direction.z * radius, {direction.x, direction.z}});
    }
    MeshData data;
    Turn(data, profile, color);
    return Mesh::Make(std::move(data));
}

SharedMesh CylinderMesh(float radius, float height, Color color) {
    const float top = height / 2;
    MeshData data;
    // The lid, side and base are swept apart, as a rim vertex holds one normal; sharing it would
    // shade the edge as if rounded.
    Turn(data, {{0, top, {0, 1}}, {radius, top, {0, 1}}}, color);
    Turn(data, {{radius, top, {1, 0}}, {radius, -top, {1, 0}}}, color);
    Turn(data, {{radius, -top, {0, -1}}, {0, -top, {0, -1}}}, color);
    return Mesh::Make(std::move(data));
}

SharedMesh RingMesh(float innerRadius, float outerRadius, Color color) {
    MeshData data;
    Turn(data, {{innerRadius, 0, {0, 1}}, {outerRadius, 0, {0, 1}}}, color);
    return Mesh::Make(std::move(data));
}

SharedMesh QuadMesh(Vec2 size, Color color) {
    const float x = size.x / 2, z = size.y / 2;
    MeshData data;
    data.AddQuad({{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}}, kUp, color.ToBytes());
    return Mesh::Make(std::move(data));
}

}  // namespace rubble
