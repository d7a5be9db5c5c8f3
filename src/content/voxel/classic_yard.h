#pragma once

#include "engine/scene/object.h"

namespace rubble::content {

/// A plot with a classic model for every way of breaking, on destructible ground whose top is at `origin`. Its front
/// is towards -z. The scene must have had `AddClassicVoxelServices`.
Object& AddClassicYard(Scene& scene, Vec3 origin = {});

}  // namespace rubble::content
