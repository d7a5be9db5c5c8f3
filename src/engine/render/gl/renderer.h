#pragma once

#include <optional>

#include "engine/render/gl/flat_shapes.h"
#include "engine/render/gl/shadow_maps.h"
#include "engine/render/gl/sky_dome.h"
#include "engine/render/gl/surface_batches.h"

namespace rubble::gl {

/// All that goes into one picture.
struct Frame {
    IVec2 size;
    /// The lowest first.
    std::vector<View> views;
    /// In pixels, over the views.
    std::vector<DrawList> overlays;
};

/// Draws frames with the current context. For each view: shadow maps, opaque surfaces from the nearest, the sky,
/// all that is see-through from the farthest, and outlines.
class Renderer {
public:
    explicit Renderer(std::filesystem::path shaderFolder);

    void DrawToWindow(const Frame& frame);
    Image DrawToImage(const Frame& frame);

private:
    /// One view while it is being drawn.
    struct Pass {
        const View& view;
        Mat4 worldToClip;
        Frustum frustum;
        IVec2 size;
        Quality quality;
    };

    void Draw(const Frame& frame, const Target& target, Quality quality);
    void DrawView(const View& view, const Target& target, Quality quality);
    void DrawOpaque(const Scenery& scenery, const Pass& pass);
    void DrawSeeThrough(const Scenery& scenery, const Pass& pass);
    void DrawSurfaces(std::span<const SeenSurface* const> surfaces, const Pass& pass);
    void DrawRibbon(const Ribbon& ribbon);
    void DrawOutline(const OutlinedSurfaces& outline, const Pass& pass);
    ShadowMaps& ShadowMapsFor(Quality quality);

    Quality windowQuality_;
    Device device_;
    SurfaceBatches batches_{device_};
    SkyDome sky_;
    FlatShapes flatShapes_;
    VertexBuffer ribbonPoints_;
    Handle viewUniforms_{Handle::Kind::Buffer};
    std::map<Quality, ShadowMaps> shadowMaps_;
    std::optional<Target> windowTarget_;
};

}  // namespace rubble::gl
