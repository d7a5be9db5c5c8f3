#include "engine/render/graphics.h"

#include "engine/game.h"
#include "engine/render/camera.h"

namespace rubble {

Graphics::Graphics(Game& game) : game_(game) {}
Graphics::~Graphics() = default;

void Graphics::UseCurrentContext() {}

Ref<Camera> Graphics::mainCamera() const {
    Ref<Camera> best;
    for (const auto& camera : game_.FindAll<Camera>()) {
        if (camera->live() && !camera->offScreen && (!best || camera->depth >= best->depth)) best = camera;
    }
    return best;
}

void Graphics::DrawFrame() {}
Image Graphics::Screenshot() { return Image(game_.screenSize(), kBlack.ToBytes()); }

}  // namespace rubble
