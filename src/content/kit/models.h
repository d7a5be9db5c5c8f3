// Puts models that never break on objects, from .vox files in the assets folder. Meshes and collision shapes are made
// once and shared. A file that cannot be read, or a part that it lacks, is logged as an error and shows nothing.
//
//     AddModel(bench, "street/bench.vox", {.voxelSize = 0.2f, .solid = Solid::Box});
//     AddFigure(body, "townsfolk/citizen.vox");
//     AddFittedBox(*body.Find("Torso/Head"));
#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace rubble::content {

/// The collider that comes with a model.
enum class Solid {
    None,
    /// The box around it: the cheapest, and right for most loose things.
    Box,
    Hull,
    /// Its very cells, so that one can walk into it or under it.
    Exact,
};

struct ModelOptions {
    float voxelSize = 0.25f;
    Solid solid = Solid::None;
    /// Puts the middle of the model on the object, in place of the origin that it was drawn about.
    bool centered = false;
    /// Shows only this part of a figure, with its pivot as the origin.
    std::string_view part;
    Material material;
};

/// The file as one mesh, or null.
SharedMesh ModelMesh(Game& game, std::string_view path, const ModelOptions& options = {});

/// Shows the file as one mesh on `object` itself.
MeshRenderer& AddModel(Object& object, std::string_view path, const ModelOptions& options = {});

/// Builds a figure below `root`, which it returns: an object for each part, named after it, placed at its pivot and
/// nested as in the file. Each one that has cells gets the mesh and the collider of `AddModel`.
Object& AddFigure(Object& root, std::string_view path, const ModelOptions& options = {});

/// The box around the meshes on and below `object`, in that object's own space.
Bounds TreeBounds(const Object& object);
/// The same for its own mesh alone, such as one part of a figure. Empty if it has none.
Bounds OwnBounds(const Object& object);

/// Adds a box collider that reaches `margin` beyond the object's own mesh; without one, beyond the meshes below it.
BoxCollider& AddFittedBox(Object& object, float margin = 0);

}  // namespace rubble::content
