// What serves the player beside the game itself: settings, downloads, tutorials and the developers' tools.
#pragma once

#include "content/kit/screen.h"

namespace rubble::content {

struct Sandbox;

void AddSettings(const Sandbox& sandbox);
/// What the boot scene starts for the whole run. `survivor` is its object of which only the first lives on.
void AddDebugConsole(Scene& scene, Object& survivor);

/// Hides the spawn menu's entries of the downloads, and adds the list that brings them out.
void AddDownloads(const Sandbox& sandbox);
/// The same list for the main menu. `page` gets its button, and `buttons` makes way while it is open.
void AddDownloads(Object& page, Object& buttons, const Anchoring& buttonAt);

/// Comes last, as it copies controls of the finished HUD.
void AddTutorials(const Sandbox& sandbox);

/// A scene for the test components, which no menu leads to.
void BuildTestBench(Scene& scene);

}  // namespace rubble::content
