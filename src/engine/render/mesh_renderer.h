// The components that show a mesh.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace rubble {

enum class ShadowCasting { Off, On, TwoSided };

/// Draws a mesh at its object's pose while it is live. Its fields may be changed at any time.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh shown, Material material = {})
        : mesh(std::move(shown)), materials{std::move(material)} {}

    /// May be null.
    SharedMesh mesh;
    /// The whole mesh is drawn for each slot: solid in the last opaque one, then the blended ones over it in order.
    std::vector<Material> materials{Material{}};
    /// Multiplies the colour of every slot.
    Color tint;
    /// Added to the emission of every slot.
    Color emission = kBlack;
    /// Only a renderer with an opaque slot casts a shadow.
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receivesShadows = true;

    /// The box around it in the world; empty without a mesh.
    Bounds bounds() const { return mesh && !mesh->empty() ? mesh->bounds().Transformed(object().matrix()) : Bounds{}; }
};

/// While it is enabled, draws a line around the meshes of its object and of everything below it.
class Outline : public Component {
public:
    Color color;
    /// In pixels of a screen 720 high.
    float width = 4;
};

}  // namespace rubble
