#pragma once

#include <memory>

#include "engine/render/image.h"
#include "engine/scene/ref.h"

namespace rubble {

class Camera;
class Game;
struct View;

namespace gl {
class Renderer;
}

/// Draws the game. Until it is given an OpenGL context it draws nothing, and its pictures are blank.
class Graphics {
public:
    explicit Graphics(Game& game);
    ~Graphics();

    /// Starts drawing with the OpenGL ES 3.0 context that is current on this thread, which must outlive the game.
    /// The window needs no depth, stencil or multisample buffer.
    void UseCurrentContext();
    bool canDraw() const { return renderer_ != nullptr; }

    /// The camera that the screen shows; none if no camera is live.
    Ref<Camera> mainCamera() const;

    /// Draws the cameras and the canvases into the window, at the game's screen size. The caller swaps buffers.
    /// A software rasteriser gets no smoothed edges here. Throws if a shader is missing or does not compile.
    void DrawFrame();
    /// Draws the same into an image, always with smoothed edges.
    Image Screenshot();
    /// Draws one view into an image. `Camera::Render` and photo.h are the usual ways here.
    Image Render(View view, IVec2 size);

private:
    Game& game_;
    std::unique_ptr<gl::Renderer> renderer_;
};

}  // namespace rubble
