// The spawn menu of a free-play map, and the button that opens it.
#pragma once

namespace rubble::content {

struct Sandbox;

/// The window with empty pages, which sets `sandbox.spawnMenu`.
void AddSpawnMenu(Sandbox& sandbox);
/// Gives each of `sandbox.offers` its entry.
void ListOffers(Sandbox& sandbox);

}  // namespace rubble::content
