// Everything that makes an empty engine into Rubbleyard.
#pragma once

namespace rubble {
class Game;
}

namespace rubble::content {

/// Registers every scene, template and service with a new game.
void Install(Game& game);

/// Opens the boot scene and plays its first frame. Any scene can be loaded after that.
void Boot(Game& game);

}  // namespace rubble::content
