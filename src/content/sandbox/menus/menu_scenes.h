// The boot scene and the main menu.
#pragma once

#include <vector>

#include "content/kit/map_entry.h"
#include "content/kit/screen.h"

namespace rubble::content {

void BuildBootScene(Scene& scene);
/// The main menu, with a card for each of `maps`.
void BuildMenuScene(Scene& scene, const std::vector<MapEntry>& maps);

/// A hidden panel that covers its parent with a spinner and a word that gains dots.
Object& AddLoadingPanel(Parent parent, std::string name = "LoadingPanel");

}  // namespace rubble::content
