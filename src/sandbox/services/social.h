// The start of a social network's SDK. The one that the game ships with is inert and contacts nobody.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace rubble {

/// Stands where the SDK would. It is ready at once, counts activations and never hides the game.
class SocialSdk {
public:
    using OnHide = std::function<void(bool gameShown)>;

    bool initialised() const { return initialised_; }
    void Initialise(const std::function<void()>& onComplete, OnHide onHide);
    void ActivateApp() { ++activations_; }
    int activations() const { return activations_; }

private:
    bool initialised_ = false;
    int activations_ = 0;
    OnHide onHide_;
};

/// Activates the SDK at its start and whenever the game comes back from the background.
class Social_Analytics : public Component {
    void OnStart() override;
    void OnPause(bool paused) override;
};

namespace Code {

/// Activates the SDK, and has time stand still for as long as the SDK covers the game.
class SocialInitializer : public Component {
    void OnCreate() override;
};

}  // namespace Code
}  // namespace rubble
