// What the driver tells about a running game.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "driver/frame_times.h"
#include "engine/core/result.h"

namespace rubble {

class Game;

/// The active scene's name, and every object's path, active flag, tag, position, components and shown text. It fails
/// if a position is not finite.
Result<std::string> DumpObjects(Game& game);

/// The memory that this process holds.
int ResidentMegabytes();
Result<std::string> StatsLine(Game& game, const FrameTimes& times, int errors);

/// Writes in place, unlike `WriteFile`, so that `file` may be a pipe or "/dev/stdout". Its folder is made if need be.
Status WriteReport(const std::filesystem::path& file, std::string_view contents);

/// Adds the class of every component that exists now, in templates too.
void CollectComponentNames(Game& game, std::set<std::string>& names);

}  // namespace rubble
