/*
 * Builds a lens-sized View by hand from one object tree and has the game's graphics render it to
 * an image. An icon gets its camera distance from the mesh corners, while a photo uses the camera
 * it is given. Both are wrapped in a lazy texture, so nothing is gathered until that texture's
 * image is first asked for. By then the caller's locals are gone, which is why the settings, the
 * size and the builder are all captured by value.
 */
#include "engine/render/photo.h"

#include "engine/game.h"
#include "engine/render/graphics.h"
#include "engine/render/view.h"

namespace rubble {
namespace {

constexpr float kIconFieldOfView = 18;
/// The light of an icon stands this far round from the camera, so that the three faces in view all differ.
constexpr float kIconSunTurn = -45;

// The root's own switch is not tested, so a set that is switched off can still be pictured. A
// child that is off hides everything beneath it.
void AddTree(Scenery& scenery, const Object& root) {
    for (const auto& renderer : root.GetAll<MeshRenderer>()) {
        if (renderer->enabled()) scenery.Add(*renderer);
    }
    for (const Object* child : root.childList()) {
        if (child->activeSelf()) AddTree(scenery, *child);
    }
}

/// The corners of everything in `scenery`, along the axes of a camera with that rotation.
std::vector<Vec3> CornersSeenFrom(const Scenery& scenery, Quat rotation) {
    std::vector<Vec3> corners;
    for (const auto* surfaces : {&scenery.opaque, &scenery.blended}) {
        for (const SeenSurface& surface : *surfaces) {
            // Only the rotation is undone here, so FrameScenery finds the eye in these same axes
            // and has to turn it back into the world.
            const Mat4 toCamera = glm::mat4_cast(Inverse(rotation)) * surface.matrix;
            for (const Vertex& vertex : (*surface.mesh)->vertices())
                corners.push_back(toCamera * Vec4(vertex.position, 1));
        }
    }
    return corners;
}

/// Moves the eye to the nearest place from which the scenery spans no more than `fill` of a square picture.
void FrameScenery(View& view, float fill) {
    const float slope = std::tan(view.lens.fieldOfView * kDegToRad / 2) * fill;
    // Each side of the view is slid inwards until it touches a corner; the eye is where opposite sides meet.
    Vec2 low(kInfinity), high(-kInfinity);
    Bounds extent;
    for (const Vec3& corner : CornersSeenFrom(view.world, view.eye.rotation)) {
        // A corner is in view when x + z * slope is at least eye.x + eye.z * slope, and likewise
        // mirrored for the other side. For corners at -1 and 1 on all axes and a slope of 0.5, low
        // is -1.5 and high is 1.5, which puts the eye at z = -3.
        low = glm::min(low, Vec2(corner) + corner.z * slope);
        high = glm::max(high, Vec2(corner) - corner.z * slope);
        extent.Add(corner);
    }
    if (extent.empty()) return;
    // The wider of the two spans sets the distance; the narrower one is centred.
    const Vec3 eye((low + high) / 2.0f, -std::max(high.x - low.x, high.y - low.y) / (2 * slope));
    view.eye.position = view.eye.rotation * eye;
    view.lens.nearClip = (extent.min.z - eye.z) / 2;
    view.lens.farClip = (extent.max.z - eye.z) * 2;
}

Image TakeIcon(const IconSettings& settings, const Object& subject) {
    const float heading = subject.eulerAngles().y + settings.heading;
    View view{.eye = {.rotation = Euler(settings.height, heading + 180, settings.roll)},
              .lens = {.fieldOfView = kIconFieldOfView},
              .backdrop = Backdrop::Color,
              .sky = {.sunHeading = heading + kIconSunTurn,
                      .sunlight = Color::Hex(0x605c54),
                      .skyLight = Color::Hex(0xc0c2cc),
                      .groundLight = Color::Hex(0xa8a4a8),
                      .shadowRange = 0}};
    AddTree(view.world, subject);
    FrameScenery(view, settings.fill);
    // This has to follow FrameScenery, which sets the far clip. Haze then begins beyond the whole
    // subject.
    view.sky.hazeStart = view.lens.farClip;
    view.sky.hazeEnd = view.lens.farClip * 2;
    return subject.game().graphics().Render(std::move(view), IVec2(settings.size));
}

Image TakePhoto(const PhotoSettings& settings, const Object& subject) {
    View view{.eye = {settings.from, LookRotation(settings.target - settings.from)},
              .lens = settings.lens,
              .sky = settings.sky};
    AddTree(view.world, subject);
    return subject.game().graphics().Render(std::move(view), settings.size);
}

using Take = std::function<Image(const Object&)>;

Sprite PictureOf(Ref<Object> subject, IVec2 size, const Take& take) {
    // The blank image has the size that the texture has already reported.
    return Texture::Lazy(size, [=] { return subject ? take(*subject) : Image(size); });
}

Sprite PictureOfSet(Game& game, const std::function<void(Object&)>& build, IVec2 size, const Take& take) {
    // The game is held by reference, so it must still exist when the picture is taken. The set is
    // switched off before `build` runs, and destroyed only after `take`, because the view points
    // into its renderers.
    return Texture::Lazy(size, [&game, build, take] {
        Object& set = game.Create("Photo set").SetActive(false);
        build(set);
        Image picture = take(set);
        set.DestroyNow();
        return picture;
    });
}

}  // namespace

Sprite IconOf(Object& subject, const IconSettings& settings) {
    return PictureOf(subject, IVec2(settings.size), std::bind_front(TakeIcon, settings));
}

Sprite IconOf(Game& game, std::function<void(Object&)> build, const IconSettings& settings) {
    return PictureOfSet(game, build, IVec2(settings.size), std::bind_front(TakeIcon, settings));
}

Sprite PhotoOf(Object& subject, const PhotoSettings& settings) {
    return PictureOf(subject, settings.size, std::bind_front(TakePhoto, settings));
}

Sprite PhotoOf(Game& game, std::function<void(Object&)> build, const PhotoSettings& settings) {
    return PictureOfSet(game, build, settings.size, std::bind_front(TakePhoto, settings));
}

}  // namespace rubble
