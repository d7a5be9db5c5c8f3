// The village that stands behind the main menu and in its story.
#pragma once

#include "engine/scene/object.h"

namespace rubble::content {

/// Its street runs along x, and it is meant to be seen from +z.
void AddVillage(Object& set);
/// The same village a moment after something went off in it.
void AddWreckedVillage(Object& set);

}  // namespace rubble::content
