/*
 * Fills the map with bots at the start and tops it up whenever the frame check finds too few. Both
 * go through one routine, which waits, then drops a bot on random ground, names it, lists it and
 * registers it. A shared flag keeps a second routine from starting while one is at work.
 */
#include "modes/simulated_multiplayer/bot_spawner.h"

#include "engine/game.h"
#include "modes/simulated_multiplayer/bot_looks.h"
#include "modes/simulated_multiplayer/bot_senses.h"
#include "modes/simulated_multiplayer/player_names.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::simulated_multiplayer {
namespace {

constexpr float kShortestOpeningPause = 0.1f;
constexpr float kLongestOpeningPause = 0.5f;
constexpr float kShortestRefillPause = 2;
constexpr float kDropHeight = 100;

}  // namespace

void FakeMultiplayerController::OnStart() { Run(Fill(kShortestOpeningPause, kLongestOpeningPause)); }

void FakeMultiplayerController::OnFrame() {
    PruneDead(steve_bots);
    if (std::ssize(steve_bots) < max_num_of_steve_bots_onMap && !isSpawningNow) {
        Run(Fill(kShortestRefillPause, max_time_for_spawn));
    }
}

Routine FakeMultiplayerController::Fill(float shortestPause, float longestPause) {
    // Set before the first wait, so that the next frame's check does not start another fill.
    isSpawningNow = true;
    // The count is taken once: with 1 bot of 4 it drops three. Any that die meanwhile are left to
    // the next fill.
    for (auto count = std::ssize(steve_bots); count < max_num_of_steve_bots_onMap; ++count) {
        co_await Seconds(game().random().Float(shortestPause, longestPause));
        while (!DropBot()) co_await NextFrame();
    }
    isSpawningNow = false;
}

bool FakeMultiplayerController::DropBot() {
    Random& random = game().random();
    const std::optional<Vec3> ground = FindGround(object(), ground_tag, [&] {
        return Vec3{random.Float(xRange.x, xRange.y), kDropHeight, random.Float(zRange.x, zRange.y)};
    });
    // Fill tries again in the next frame, with new rays.
    if (!ground) return false;
    Object& bot = botTemplate->Copy(*ground);
    bot.Add<BotsOwnWork>();
    // The name is drawn before the bot joins `steve_bots`, so the search compares it with the
    // others only.
    if (const auto label = bot.Get<SteveBotNameManager>()) label->SetUpNewName(UniqueName());
    steve_bots.emplace_back(bot);
    mobs_controller->Register(bot.SetActive(true), SpawnKind::Ally);
    return true;
}

std::string FakeMultiplayerController::UniqueName() const {
    std::string name;
    const auto goesByIt = [&](const Ref<Object>& bot) {
        // A bot that is gone or has no label blocks no name.
        const Ref<SteveBotNameManager> label = bot ? bot->Get<SteveBotNameManager>() : nullptr;
        return label && label->ReturnCurSteveBotName() == name;
    };
    do {
        name = RandomPlayerName(game().random());
    } while (std::ranges::any_of(steve_bots, goesByIt));
    return name;
}

}  // namespace rubble::simulated_multiplayer
