#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rubble {

class Texture;

enum class Blend {
    Opaque,
    /// See-through, by the colour's alpha.
    Alpha,
    /// Adds its light to what is behind it.
    Additive,
};

/// How a surface looks. It is a small value, so every renderer has its own; the default shows lit vertex colours.
///
///     Material ghost{.color = Color::Hex(0x66ff88, 0.5f), .blend = Blend::Alpha};
struct Material {
    /// Multiplies the vertex colours.
    Color color;
    /// Light of its own, added to the lit colour.
    Color emission = kBlack;
    Blend blend = Blend::Opaque;
    /// Shows its colour as it is, whatever the light.
    bool unlit = false;
    /// On a line it runs from end to end. On a mesh it is laid on the faces from the three axes, once a local unit.
    std::shared_ptr<const Texture> texture;
    Vec2 textureScale{1};
    /// How far the texture slides in a second, in repeats.
    Vec2 textureSpeed;

    bool operator==(const Material&) const = default;
};

}  // namespace rubble
