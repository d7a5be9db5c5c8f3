/*
 * Sets up the flat sandbox with a bot lobby and hands out single bots that stay idle until told
 * otherwise.
 */
#include "bot_yard.h"

#include "content/modes/simulated_multiplayer/simulated_multiplayer.h"

namespace rubble::simulated_multiplayer {
namespace {

FlatSandbox WithBots(int crowd) {
    return {.furnish = [crowd](content::Sandbox& sandbox) {
        // The crowd is captured by value because this function has returned by the time the hook
        // runs.
        content::AddBots(sandbox, {{-60, 20}, {60, 100}}).max_num_of_steve_bots_onMap = crowd;
    }};
}

}  // namespace

BotYard::BotYard(int crowd) : PlayedSandbox(WithBots(crowd)) {
    if (crowd == 0) Wait(1);
}

FakeMultiplayerController& BotYard::lobby() { return sandbox().Manager<FakeMultiplayerController>(); }

SteveBotController& BotYard::AddBot(Vec3 position) {
    SteveBotController& brain = *lobby().botTemplate->Copy(position).Get<SteveBotController>();
    registry().Register(brain.object(), SpawnKind::Ally);
    Frames(1);
    // Cancelling after the frame also drops the calls queued during it.
    brain.CancelCalls();
    return brain;
}

}  // namespace rubble::simulated_multiplayer
