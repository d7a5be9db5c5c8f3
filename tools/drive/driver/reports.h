// What the driver tells about a running game.
#pragma once

#include <set>
#include <string>

#include "driver/frame_times.h"
#include "engine/core/result.h"

namespace rubble {

class Game;

/// The active scene's name, and every object's path, active flag, tag, position, components and shown text. It fails
/// if a position is not finite.
Result<std::string> DumpObjects(Game& game);

Result<std::string> StatsLine(Game& game, const FrameTimes& times, int errors);

/// Adds the class of every component that exists now, in templates too.
void CollectComponentNames(Game& game, std::set<std::string>& names);

}  // namespace rubble
