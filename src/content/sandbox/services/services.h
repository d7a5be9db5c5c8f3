// What serves the player beside the game itself: settings, downloads, tutorials and the developers' tools.
#pragma once

#include <string_view>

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

/// A workbench for developers, with the test components, which no map card leads to: the debug console opens it.
inline constexpr std::string_view kTestBenchScene = "TestBench";

void BuildTestBench(Scene& scene);

}  // namespace rubble::content
