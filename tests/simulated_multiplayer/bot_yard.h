#pragma once

#include "modes/simulated_multiplayer/bot_controller.h"
#include "modes/simulated_multiplayer/bot_spawner.h"
#include "support/played_sandbox.h"

namespace rubble::simulated_multiplayer {

/// The flat sandbox with a lobby that keeps `crowd` bots on it, once paths can be found.
class BotYard : public PlayedSandbox {
public:
    explicit BotYard(int crowd = 0);

    FakeMultiplayerController& lobby();
    /// A bot that faces +z and begins nothing until its first activity has been begun for it.
    SteveBotController& AddBot(Vec3 position);
};

}  // namespace rubble::simulated_multiplayer
