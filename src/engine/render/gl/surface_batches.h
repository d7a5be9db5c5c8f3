#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/render/gl/device.h"
#include "engine/render/view.h"

namespace rubble::gl {

/// Draws surfaces in few calls: equal meshes as instances, and the small odd ones (debris, limbs) joined into one.
class SurfaceBatches {
public:
    /// Sets up the program for a material; one call serves a whole batch.
    using Prepare = std::function<void(const Material&)>;

    explicit SurfaceBatches(Device& device) : device_(device) {}

    /// Each batch is drawn where its first surface stands in the list. Given a viewer in the world, as for
    /// `FacingsSeen`, it leaves out what that would see from behind.
    void Draw(std::span<const SeenSurface* const> surfaces, std::optional<Vec4> viewer = {},
              const Prepare& prepare = {});

private:
    /// Mirrored by the inputs of surface.glsl.
    struct Instance {
        glm::mat3x4 toWorld;
        Vec4 tint;
        Vec4 emission;
        Vec4 grid;
    };

    static Instance InstanceOf(const SeenSurface& surface, const MeshData& mesh);
    void Join(const SeenSurface& surface);
    void DrawInstances(const MeshBuffer& mesh, bool mirrored, Facings facings = kAllFacings);

    Device& device_;
    Handle instanceBuffer_{Handle::Kind::Buffer};
    MeshBuffer joinedBuffer_;
    std::vector<Instance> instances_;
    MeshData joined_;
};

}  // namespace rubble::gl
