// What teaches a new player the sandbox: videos, a walk through the first steps, and a hint. Each is shown once.
//
// The first video and the walk are ended by the same preference, so a map makes only one of them playable.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace rubble {

class CarBuildModeButton;
class ChoosingWeapon;
class CreativeModeButtonNewNotificatorManager;
class GravityGun;
class MobsController;
class VideoClip;
class VideoPlayer;

/// Opens a video at the first start, at the first vehicle and when creative mode is first opened.
class NewTutorialScript : public Component {
public:
    /// Concerns the first video only.
    bool isTutorialPlayable = true;
    Ref<Object> FirstVideoWindow;
    Ref<Object> VehBuildingVideoWindow;
    Ref<Object> CreativeModeVideoWindow;
    Ref<VideoPlayer> _videoPlayer;
    std::shared_ptr<const VideoClip> _firstVideo;
    std::shared_ptr<const VideoClip> _vehBuildingVideo;
    std::shared_ptr<const VideoClip> _creativeModeVideo;
    Ref<GravityGun> _gravityGun;
    Ref<CarBuildModeButton> _carBuildModeBut;
    Ref<CreativeModeButtonNewNotificatorManager> creative_but_not_manager;

    void CloseTutorialWindow();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void TurnOnVideoWindow() { Open(*FirstVideoWindow, _firstVideo); }
    void TurnOnVehBuildingVideoWindow();
    void TurnOnCreativeModeVideoWindow() { Open(*CreativeModeVideoWindow, _creativeModeVideo); }
    void Open(Object& window, std::shared_ptr<const VideoClip> clip) const;
};

/// Keeps a video window from being closed in its first seconds.
class TutorialVideoPanelController : public Component {
public:
    Ref<Object> _closePanelBut;

private:
    void OnStart() override { Run(ShowCloseButtonSoon()); }
    Routine ShowCloseButtonSoon();
};

/// Walks the player through spawning a creature and shooting at it, by swapping controls for lit copies of them.
class TutorialScript : public Component {
public:
    bool isTutorialPlayable = true;
    // The real ones
    Ref<Object> box_button;
    Ref<Object> ObjContainer;
    Ref<Object> original_ShootButton;
    Ref<Object> ak_button;
    // The copies, in the order that they are met
    Ref<Object> BoxButton;
    Ref<Object> CaineButton;
    Ref<Object> CrossButton;
    Ref<Object> ShootButton;
    Ref<Object> RightWeaponButton;
    Ref<Object> ShootButton2;
    /// What darkens the game around the last of them.
    Ref<Object> panelForEndShootingButton;

    // The steps, in order. Each but the first is an action of the copy that the step before it showed.
    void TurnFirstPanel();
    void OpenObjCont();
    void ShowCrossButton();
    void CloseObjCont();
    void SpawnedEnemy();
    void SwapedToWeapon();
    void ShootedFirstTime();
    void ShootingCompleted();

private:
    void OnStart() override;
};

/// A hint that follows the first tutorial, and stays until the player has spawned an enemy and woken the world.
class SpawnEnemyAndShootNoticeManager : public Component {
public:
    Ref<Object> notice_obj;
    Ref<TutorialScript> tutor_script;
    Ref<MobsController> mobs_controller;
    Ref<ChoosingWeapon> choosing_weapon_comp;

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowNotice(bool shown);
    bool isFollowed() const;

    bool isNoticeMessageActive = false;
    bool wasGravityGunGrabbed = false;
};

}  // namespace rubble
