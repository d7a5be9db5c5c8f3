// Vertex-colour triangle meshes. They are plain data: any thread may build, share and drop them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rubble {

/// A unit vector with a byte an axis.
struct PackedNormal {
    std::int8_t x = 0, y = 127, z = 0;

    PackedNormal() = default;
    PackedNormal(Vec3 unit) : x(Pack(unit.x)), y(Pack(unit.y)), z(Pack(unit.z)) {}
    Vec3 Unpacked() const { return Vec3(x, y, z) / 127.0f; }

    bool operator==(const PackedNormal&) const = default;

private:
    static std::int8_t Pack(float value) { return static_cast<std::int8_t>(value * 127); }
};

struct Vertex {
    Vec3 position;
    PackedNormal normal;
    Color32 color;

    bool operator==(const Vertex&) const = default;
};

/// A mesh in the making. Front faces are clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
    /// The edge of one voxel, for the slight tint that each gets; 0 for a mesh that is not made of voxels.
    float voxelSize = 0;
    /// A corner of any one voxel.
    Vec3 voxelOrigin;

    /// Adds a flat face whose corners go clockwise, seen from the side that `normal` points to.
    void AddQuad(const std::array<Vec3, 4>& corners, PackedNormal normal, Color32 color) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& corner : corners) vertices.push_back({corner, normal, color});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    void AddBox(const Bounds& box, Color32 color = {});
    /// Adds `other`, moved by `matrix`, which must not mirror.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1));
};

class Mesh;
using SharedMesh = std::shared_ptr<const Mesh>;

/// A finished mesh, which never changes: to alter one, copy its `data()` and make another.
class Mesh {
public:
    explicit Mesh(MeshData data) : data_(std::move(data)) {
        for (const Vertex& vertex : data_.vertices) bounds_.Add(vertex.position);
    }
    static SharedMesh Make(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }

    const MeshData& data() const { return data_; }
    std::span<const Vertex> vertices() const { return data_.vertices; }
    std::span<const std::uint32_t> indices() const { return data_.indices; }
    int triangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
    bool empty() const { return data_.indices.empty(); }
    const Bounds& bounds() const { return bounds_; }

private:
    MeshData data_;
    Bounds bounds_;
};

// Simple shapes, centred on the origin.

/// A white cube with edges of 1. Everyone gets the same mesh, so scaled and tinted cubes are drawn together.
SharedMesh UnitCube();
SharedMesh BoxMesh(Vec3 size, Color color = kWhite, float voxelSize = 0);
SharedMesh SphereMesh(float radius, Color color = kWhite);
/// Its axis is y.
SharedMesh CylinderMesh(float radius, float height, Color color = kWhite);
/// Flat, facing up. An inner radius of 0 gives a disc.
SharedMesh RingMesh(float innerRadius, float outerRadius, Color color = kWhite);
/// Flat, facing up; `size` is along x and z.
SharedMesh QuadMesh(Vec2 size, Color color = kWhite);

}  // namespace rubble
