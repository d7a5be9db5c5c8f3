/*
 * Draws a list of surfaces with few calls. Group gathers surfaces that share a mesh and its
 * visible facings into instanced batches. Small plain meshes that would be alone in a batch are
 * instead moved to world space and merged into one mesh, which is drawn last. The vectors for
 * instances and joined vertices are members reused between calls, so each batch must be drawn
 * before the next is filled.
 */
#include "engine/render/gl/surface_batches.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <map>

namespace rubble::gl {
namespace {

constexpr GLuint kFirstInstanceLocation = 3;
/// Up to this many vertices are cheaper to move here than to draw by a call of their own.
constexpr std::size_t kMostJoinedVertices = 240;
/// Joining loses the voxel grid, which a mesh no more than this many voxels across can do without.
constexpr float kMostJoinedVoxels = 5;
/// A smaller mesh is drawn whole, which is cheaper than the further calls that its facings would take.
constexpr int kLeastSplitTriangles = 200;

// A negative determinant means that the matrix reflects, which turns the winding of the triangles
// around.
bool IsMirrored(const SeenSurface& surface) { return glm::determinant(glm::mat3(surface.matrix)) < 0; }

bool CanJoin(const SeenSurface& surface) {
    const Mesh& mesh = **surface.mesh;
    const Material& material = *surface.material;
    const Vec3 size = mesh.bounds().size();
    const float voxel = mesh.data().voxelSize;
    // The joined mesh is drawn as one instance with a default material, so anything that needs its
    // own texture, lighting, emission or winding must stay out. Colours above 1 would not survive
    // being stored as bytes. With voxels of 0.1, a mesh may be up to 0.5 across.
    return mesh.vertices().size() <= kMostJoinedVertices &&
           (voxel == 0 || std::max({size.x, size.y, size.z}) <= voxel * kMostJoinedVoxels) &&
           material.blend == Blend::Opaque && !material.unlit && !material.texture && surface.receivesShadows &&
           surface.emission.WithAlpha(1) == kBlack &&
           std::max({surface.color.r, surface.color.g, surface.color.b}) <= 1 && !IsMirrored(surface);
}

Facings FacingsToDraw(const SeenSurface& surface, std::optional<Vec4> viewer) {
    const Mesh& mesh = **surface.mesh;
    if (!viewer || mesh.triangleCount() < kLeastSplitTriangles) return kAllFacings;
    // The viewer is brought into the mesh's own space, where its facings are defined. Its w of 1
    // or 0 makes it a point or a direction.
    return FacingsSeen(mesh.bounds(), glm::affineInverse(surface.matrix) * *viewer);
}

struct Batch {
    Facings facings;
    std::vector<const SeenSurface*> surfaces;
};

/// Sorts surfaces into those that one call can draw, keeping the order of each batch's first.
std::vector<Batch> Group(std::span<const SeenSurface* const> surfaces, std::optional<Vec4> viewer) {
    std::vector<Batch> batches;
    std::map<std::pair<const Mesh*, Facings>, std::size_t> batchOf;
    for (const SeenSurface* surface : surfaces) {
        const Facings facings = FacingsToDraw(*surface, viewer);
        std::size_t index = batches.size();
        // A batch has one texture and one winding, so textured and mirrored surfaces keep the
        // fresh index and get a batch each. For others try_emplace returns the index of an earlier
        // batch if there is one: meshes A, B, A become a batch of two and a batch of one.
        if (!surface->material->texture && !IsMirrored(*surface)) {
            index = batchOf.try_emplace({surface->mesh->get(), facings}, index).first->second;
        }
        if (index == batches.size()) batches.push_back({facings});
        batches[index].surfaces.push_back(surface);
    }
    return batches;
}

}  // namespace

void SurfaceBatches::Draw(std::span<const SeenSurface* const> surfaces, std::optional<Vec4> viewer,
                          const Prepare& prepare) {
    joined_.vertices.clear();
    joined_.indices.clear();
    for (const auto& [facings, group] : Group(surfaces, viewer)) {
        const SeenSurface& first = *group.front();
        // Only single surfaces are joined; repeated meshes are already cheap as instances.
        if (group.size() == 1 && CanJoin(first)) {
            Join(first);
            continue;
        }
        for (const SeenSurface* surface : group) instances_.push_back(InstanceOf(*surface, (*first.mesh)->data()));
        // Without a Prepare, whatever program the caller put to use does the drawing.
        if (prepare) prepare(*first.material);
        DrawInstances(device_.Bind(*first.mesh), IsMirrored(first), facings);
    }
    if (joined_.indices.empty()) return;

    const Material plain;
    // Positions and colours are already worked into the vertices, so the instance has nothing to
    // add.
    instances_.push_back(InstanceOf({.material = &plain}, joined_));
    if (prepare) prepare(plain);
    joinedBuffer_.Fill(joined_);
    DrawInstances(joinedBuffer_, false);
}

SurfaceBatches::Instance SurfaceBatches::InstanceOf(const SeenSurface& surface, const MeshData& mesh) {
    // The alpha of the emission carries the lighting: 0 with shadows, 1 without them, 2 for unlit,
    // which takes precedence.
    const float lighting = surface.material->unlit ? 2 : surface.receivesShadows ? 0 : 1;
    return {.toWorld = glm::mat3x4(glm::transpose(surface.matrix)),
            .tint = ToVec4(surface.color),
            .emission = ToVec4(surface.emission.WithAlpha(lighting)),
            .grid = {mesh.voxelOrigin, mesh.voxelSize > 0 ? 1 / mesh.voxelSize : 0}};
}

void SurfaceBatches::Join(const SeenSurface& surface) {
    const std::size_t first = joined_.vertices.size();
    joined_.Append((*surface.mesh)->data(), surface.matrix);
    if (surface.color == kWhite) return;
    // Only the vertices just appended are tinted, as earlier ones already have their colours.
    for (Vertex& vertex : std::span(joined_.vertices).subspan(first)) {
        vertex.color = (Color::FromBytes(vertex.color) * surface.color).ToBytes();
    }
}

void SurfaceBatches::DrawInstances(const MeshBuffer& mesh, bool mirrored, Facings facings) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances_).size_bytes(), instances_.data(), GL_STREAM_DRAW);
    // The instance is read as a run of Vec4s from location 3 on, so it must consist of nothing
    // else. The pointers are stored in the bound vertex array, which is why the mesh must be bound
    // before this call.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        const GLuint location = kFirstInstanceLocation + i;
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), BufferOffset(i * sizeof(Vec4)));
    }
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    mesh.Draw(static_cast<int>(instances_.size()), facings);
    // Leaves the list empty for the next batch, as callers only ever append.
    instances_.clear();
}

}  // namespace rubble::gl
