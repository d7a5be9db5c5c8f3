// Buttons whose action would follow a rewarded video. No video service is connected, so asking for a video does
// nothing and the marker on such a button reports it watched at once.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

class Picture;

/// The reward marker of a spawn-menu entry.
class ObjectButtonRewardManager : public Component {
public:
    bool isItRewardedObj = false;
    Ref<Object> reward_icon;

    void WatchRewardedAd() {}
    /// Takes the marker off and presses the button.
    void ADwatched();

private:
    void OnStart() override { reward_icon->SetActive(isItRewardedObj); }
};

/// The reward marker of the start button, which the chosen map switches.
class StartSceneButtonRewardManager : public ObjectButtonRewardManager {
public:
    void TurnRewardBlocker(bool turn) { reward_icon->SetActive(turn); }

private:
    void OnStart() override {}
};

/// A button that wears its marker from the day it is first switched on.
class EraseRewardButton : public Component {
public:
    Ref<Object> rewardIcon;

    void WatchRewardedAd() {}
    /// Presses the button.
    void ADwatched();
    void ActivateRewardIcon();

private:
    void OnStart() override;
};

/// A button that always wears its marker.
class ResetCarsButtonReward : public EraseRewardButton {
    void OnStart() override { rewardIcon->SetActive(true); }
};

/// Marks where a video service would load the video for a map.
class MapRewardAdLoaderManager : public Component {};

/// Restyles the reward markers of the spawn-menu entries directly below it.
class ChangeRewardIconsScript : public Component {
public:
    Ref<Object> newRewardIcon;
    Ref<Picture> transparentRewardIcon;

    /// Clears each marker's own picture and adds a copy of `newRewardIcon` to its first child.
    void ChangeIcon();
    /// Gives each marker the colour of `transparentRewardIcon`.
    void TurnAlfaToZero();
};

}  // namespace rubble
