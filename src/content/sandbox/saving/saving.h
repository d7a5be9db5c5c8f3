// Saving in the menu and in the maps: the window of slots, the map's saver and the player's assets.
#pragma once

#include "content/kit/controls.h"

namespace rubble {
class SaverWindowManager;
}

namespace rubble::content {

struct Sandbox;

/// The window of slots, on a screen of its own that survives into the maps.
SaverWindowManager& AddSaveWindow(Scene& scene);
/// A button that opens it. Each scene in which the window is of use has one among its own controls.
void AddSavesButton(Parent parent, const Anchoring& at, const ButtonLook& look, SaverWindowManager& window);

/// For a free-play map, once its catalogue and its spawn menu are there.
void AddSaving(Sandbox& sandbox);

}  // namespace rubble::content
