// What one camera is to draw, gathered from the components. It lasts for a single drawing.
#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace rubble {

/// One mesh in one material.
struct SeenSurface {
    /// Never null, and owned by something that outlasts the view.
    const SharedMesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix{1};
    Bounds bounds;
    /// The material's, with the renderer's own worked in.
    Color color;
    Color emission = kBlack;
    ShadowCasting shadowCasting = ShadowCasting::Off;
    bool receivesShadows = true;
};

/// Unlit see-through triangles in the world: a line, or the billboards of a particle system.
struct Ribbon {
    struct Point {
        Vec3 position;
        Vec2 uv;
        /// Multiplied by its alpha.
        Color32 color;
    };

    Sprite texture;
    Vec3 center;
    std::vector<Point> points;

    /// The corners go around it; the texture's x runs from the first to the second.
    void AddQuad(const std::array<Point, 4>& corners) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) points.push_back(corners[corner]);
    }
};

/// A draw list in the world.
struct Painting {
    DrawList list;
    Mat4 matrix{1};
};

struct OutlinedSurfaces {
    std::vector<SeenSurface> surfaces;
    Color color;
    float width = 0;
};

/// Things that hide one another by their depth.
struct Scenery {
    std::vector<SeenSurface> opaque;
    std::vector<SeenSurface> blended;
    std::vector<Ribbon> ribbons;
    std::vector<Painting> paintings;

    /// Adds the slots of a renderer, live or not.
    void Add(const MeshRenderer& renderer);
};

struct View {
    Pose eye;
    Lens lens;
    Backdrop backdrop = Backdrop::Sky;
    Color background = kClear;
    Sky sky;
    float time = 0;
    Scenery world;
    /// Drawn before the world, wherever it is.
    Scenery foreground;
    std::vector<OutlinedSurfaces> outlines;

    Mat4 WorldToClip(float aspect) const;
};

/// The space that a projection takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);
    /// May also say yes to a box that lies just beyond a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

/// All that is live on the layers that `camera` sees.
View ViewOf(const Camera& camera);
/// What the live screen painters paint, in their order.
std::vector<DrawList> PaintScreen(Game& game);

}  // namespace rubble
