/*
 * Activates one SDK, shared through the game's services, for both components. The first call
 * initialises it, and later calls only activate it.
 */
#include "sandbox/services/social.h"

#include "engine/game.h"
#include "engine/scene/container.h"

namespace rubble {
namespace {

void ActivateSdk(Game& game, SocialSdk::OnHide onHide = {}) {
    SocialSdk& sdk = game.services().ResolveOrBind<SocialSdk>();
    // Captures by reference, which holds because Initialise runs the callback before it returns.
    const auto activate = [&] {
        if (sdk.initialised()) return sdk.ActivateApp();
        game.log().Info("Failed to initialise the social SDK");
    };
    if (sdk.initialised()) return activate();
    sdk.Initialise(activate, std::move(onHide));
}

}  // namespace

void SocialSdk::Initialise(const std::function<void()>& onComplete, OnHide onHide) {
    onHide_ = std::move(onHide);
    // Set before the callback, which tests it and would otherwise log a failure.
    initialised_ = true;
    onComplete();
}

void Social_Analytics::OnStart() { ActivateSdk(game()); }

void Social_Analytics::OnPause(bool paused) {
    if (!paused) ActivateSdk(game());
}

void Code::SocialInitializer::OnCreate() {
    ActivateSdk(game(), [&clock = game().clock()](bool gameShown) { clock.timeScale = gameShown ? 1 : 0; });
}

}  // namespace rubble
