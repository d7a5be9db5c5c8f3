// The boot scene and the main menu.
#pragma once

#include "content/kit/screen.h"

namespace rubble::content {

void BuildBootScene(Scene& scene);
void BuildMenuScene(Scene& scene);

/// A hidden panel that covers its parent with a spinner and a word that gains dots.
Object& AddLoadingPanel(Parent parent, std::string name = "LoadingPanel");

}  // namespace rubble::content
