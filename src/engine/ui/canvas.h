#pragma once

#include <optional>

#include "engine/render/painter.h"

namespace rubble {

class Camera;

/// The root of a tree of widgets, which it paints in hierarchy order: later siblings lie on top. Its object has a
/// `Widget` too. Canvases do not nest; among screen canvases the greater `sortingOrder` lies on top.
class Canvas : public Painter {
public:
    static constexpr int kOrder = -1001;
    /// A screen canvas is at least this large; on a screen of another shape it is wider or higher.
    static inline const Vec2 kReferenceSize{1280, 720};

    enum class Space {
        /// It covers the screen, and sets its own object's pose and size.
        Screen,
        /// It lies in its object's x-y plane, at its object's scale.
        World,
    };

    explicit Canvas(Space space = Space::Screen) : space_(space) {}

    /// The camera through which a world canvas is touched; without one, the camera that the screen shows.
    Ref<Camera> eventCamera;
    /// Shows a world canvas square to that camera, however its object is turned.
    bool facesCamera = false;
    /// A world canvas that faces the camera and is nearer to it than this appears as large as it would from there, so
    /// that a name over a head does not fill the view when its owner steps up close. 0: it grows without end.
    float fullSizeWithin = 0;
    /// On a screen canvas: world canvases take a finger before this one does. For a screen-wide tap catcher.
    bool behindWorld = false;

    /// The camera that it is seen through; none for a screen canvas.
    Ref<Camera> camera() const;
    /// Between points of the screen and of its object's own space; nothing behind the camera.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec2> LocalToScreen(Vec2 local) const;
    /// Pixels to a unit of a screen canvas.
    float pixelsPerUnit() const;
    static float ScaleFor(IVec2 screenSize);
    void FitToScreen();

    bool paintsInWorld() const override { return space_ == Space::World; }
    Mat4 paintMatrix() const override;
    void Paint(DrawList& list) override;
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override { FitToScreen(); }

private:
    Space space_;
};

}  // namespace rubble
