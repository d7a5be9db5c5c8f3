// What works unseen behind every map: the layer matrix, both voxel engines and the navigation mesh.
#pragma once

namespace rubble {
class Physics;
}

namespace rubble::content {

struct Sandbox;

/// Keeps apart the layers of `sandbox/world/tags.h` that must not meet.
void SetLayerRules(Physics& physics);

/// The map's `NavSurface` and `NavMeshUpdatersController` are then found by `Sandbox::Manager`.
void AddWorldServices(const Sandbox& sandbox);

}  // namespace rubble::content
