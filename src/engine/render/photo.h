// Pictures of object trees, taken when they are first drawn. The tree may be an inactive template and is not woken:
// the picture shows the enabled mesh renderers of its root and of the children that are switched on.
#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/texture.h"

namespace rubble {

struct IconSettings {
    int size = 192;
    /// Where the camera stands: degrees around the subject from straight ahead of it (+z), and above it.
    float heading = 35;
    float height = 22;
    /// Tilts the picture, so that a long weapon can lie along the diagonal.
    float roll = 0;
    /// The share of the picture that the subject spans.
    float fill = 0.92f;
};

/// A three-quarter view of `subject` on a transparent ground. It is blank if the subject is gone by then.
Sprite IconOf(Object& subject, const IconSettings& settings = {});
/// The same for a stand-in that exists only for the picture: `build` fills in an inactive object, which is then
/// destroyed. It serves a template that gets its mesh only once it runs.
Sprite IconOf(Game& game, std::function<void(Object&)> build, const IconSettings& settings = {});

struct PhotoSettings {
    IVec2 size{640, 360};
    /// Where the camera stands and what it looks at, in the world.
    Vec3 from;
    Vec3 target;
    Lens lens;
    Sky sky;
};

/// A picture of a tree under a sky, with shadows.
Sprite PhotoOf(Object& subject, const PhotoSettings& settings);
/// The same for a set that `build` makes for the picture alone.
Sprite PhotoOf(Game& game, std::function<void(Object&)> build, const PhotoSettings& settings);

}  // namespace rubble
