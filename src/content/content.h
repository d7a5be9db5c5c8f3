// Everything that makes an empty engine into Rubbleyard.
#pragma once

#include <string_view>

namespace rubble {
class Game;
}

namespace rubble::content {

/// Workbenches for developers, which no map card leads to: the debug console opens them.
inline constexpr std::string_view kVoxelDemoScene = "VoxelDemo";
inline constexpr std::string_view kTestBenchScene = "TestBench";

/// Registers every scene, template and service with a new game.
void Install(Game& game);

/// Opens the boot scene and plays its first frame. Any scene can be loaded after that.
void Boot(Game& game);

}  // namespace rubble::content
