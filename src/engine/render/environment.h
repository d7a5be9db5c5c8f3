// The light and the sky of a scene.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rubble {

/// The default is a clear noon over a map some 350 units across.
struct Sky {
    /// How high the sun stands, and the heading it is seen at (0 is +z, 90 is +x).
    float sunHeight = 52;
    float sunHeading = 215;
    /// Added to the ambient light on a face that looks straight at the sun.
    Color sunlight = Color::Hex(0x625430);
    /// The ambient light on faces that look up and on those that look down.
    Color skyLight = Color::Hex(0xb0bce0);
    Color groundLight = Color::Hex(0xb4aaac);

    Color zenith = Color::Hex(0x3a90f4);
    /// Also the colour of the haze, and of all below the horizon.
    Color horizon = Color::Hex(0xc9e9fb);
    Color sunGlow = Color::Hex(0xfff8e4);
    Color clouds = kWhite;
    /// The share of the sky that clouds take, in 0..1.
    float cloudCover = 0.42f;

    /// Haze begins at one distance and hides all at the other.
    float hazeStart = 90;
    float hazeEnd = 1000;
    /// How far from the camera shadows reach; the shorter, the finer they are. 0 turns them off.
    float shadowRange = 300;

    /// The direction towards the sun.
    Vec3 toSun() const { return Euler(-sunHeight, sunHeading, 0) * kForward; }
};

/// Gives a scene its sky. The newest live one holds; without any, the default does.
class Environment : public Component {
public:
    explicit Environment(Sky settings = {}) : sky(settings) {}

    Sky sky;
};

}  // namespace rubble
