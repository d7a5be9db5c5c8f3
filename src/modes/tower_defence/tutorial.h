// The tutorials of tower defence: placing the first hero, and a video each on upgrading and on buying.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/video.h"
#include "sandbox/player/control_fields.h"

namespace rubble::tower_defence {

/// Holds the waves and the player still until a hero's place has been confirmed, and shows each video once. The
/// mode's menu has one too, without a hand, for its video.
class DovuvIvirezodGameplayTutorialManager : public Component, public InputLock {
public:
    /// The newest. Static on purpose: every caller reaches the one through it, and it reads as none once that one is
    /// gone.
    static inline Ref<DovuvIvirezodGameplayTutorialManager> Instance;

    Ref<Object> gameplay_hero_spawn_hand_icon;
    Ref<Object> gameplay_hero_spawn_button_icon;
    Ref<Object> gameplay_how_to_spawn_video_panel;
    Ref<VideoPlayer> _videoPlayer;
    std::shared_ptr<const VideoClip> _upgradeVideo;
    std::shared_ptr<const VideoClip> _buyVideo;
    bool FirstTutorialComplete = false;

    /// Whether there is a manager whose first tutorial is not complete.
    static bool IsOpen() { return Instance && !Instance->FirstTutorialComplete; }
    bool LocksInput() const override { return !FirstTutorialComplete; }
    /// What the store says. The sandbox's first tutorial counts too.
    bool CheckIsTutorCompleted() const;
    bool isBuyAllyTutorCompleted() const;

    void OnHeroButtonClick();
    void OnHeroSpawnButtonClick();
    void OnSpawnPanelClose() { ShowHandIfNeeded(); }
    void OnUpgradeAllyClick();
    void ShowAllyBuyTutor();

private:
    void OnCreate() override;
    void OnStart() override { ShowHandIfNeeded(); }
    void ShowHandIfNeeded();
    void ShowVideoOnce(std::string_view key, std::shared_ptr<const VideoClip> clip, float speed);
};

using GameplayTutorial = DovuvIvirezodGameplayTutorialManager;

/// Points at Fight until the first tutorial is done.
class DovuvIvirezodMenuTutorialManager : public Component {
public:
    Ref<Object> menu_fight_button_hand_icon;

private:
    void OnStart() override;
};

}  // namespace rubble::tower_defence
