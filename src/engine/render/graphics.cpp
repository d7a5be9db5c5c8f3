/*
 * Gathers the live cameras and the painted screen overlays into a frame for the GL renderer, which
 * exists only once a context has been taken up. The window and the screenshot build that frame
 * alike, while `Render` draws one given view without overlays.
 */
#include "engine/render/graphics.h"

#include "engine/game.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/view.h"

namespace rubble {
namespace {

/// The cameras that show on the screen, the lowest first: the main one, and those that keep its picture.
std::vector<Ref<Camera>> ShownCameras(Game& game) {
    auto cameras = game.FindAll<Camera>();
    std::erase_if(cameras, [](const auto& camera) { return !camera->live() || camera->offScreen; });
    std::ranges::stable_sort(cameras, {}, [](const auto& camera) { return camera->depth; });
    // Searches from the top down for a camera that does not keep the picture; `base() - 1` is that
    // camera, and those below it would be painted over. If cameras 1 and 3 of four keep, counting
    // from 0, those at 2 and 3 remain. If all keep, none is dropped.
    const auto lowest = std::find_if(cameras.rbegin(), cameras.rend(),
                                     [](const auto& camera) { return camera->backdrop != Backdrop::Keep; });
    if (lowest != cameras.rend()) cameras.erase(cameras.begin(), lowest.base() - 1);
    return cameras;
}

gl::Frame ScreenFrame(Game& game) {
    gl::Frame frame{.size = glm::max(game.screenSize(), 1), .overlays = PaintScreen(game)};
    for (const auto& camera : ShownCameras(game)) frame.views.push_back(ViewOf(*camera));
    return frame;
}

}  // namespace

Graphics::Graphics(Game& game) : game_(game) {}
Graphics::~Graphics() = default;

void Graphics::UseCurrentContext() { renderer_ = std::make_unique<gl::Renderer>(game_.assetsFolder() / "shaders"); }

Ref<Camera> Graphics::mainCamera() const {
    const auto cameras = ShownCameras(game_);
    return cameras.empty() ? nullptr : cameras.front();
}

void Graphics::DrawFrame() {
    if (renderer_) renderer_->DrawToWindow(ScreenFrame(game_));
}

Image Graphics::Screenshot() {
    return renderer_ ? renderer_->DrawToImage(ScreenFrame(game_)) : Image(game_.screenSize(), kBlack.ToBytes());
}

Image Graphics::Render(View view, IVec2 size) {
    // `Image` clamps negative sides to 0, so such a size yields an empty picture.
    if (!renderer_ || size.x <= 0 || size.y <= 0) return Image(size, view.background.ToBytes());
    gl::Frame frame{.size = size};
    frame.views.push_back(std::move(view));
    return renderer_->DrawToImage(frame);
}

}  // namespace rubble
