// The player's first-person and third-person views, and where the camera and the weapons are in each.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class Animator;
class Camera;

/// Moves the weapons to a view's anchors, and aims them at the middle of the screen in third person.
class ThirdPlayerViewWeapons : public Component {
public:
    using List = std::vector<Ref<Object>>;

    Ref<Camera> player_cam;
    /// The parent of the weapons.
    Ref<Object> original_weapons;
    /// Each stands where that parent should, and has a child for each weapon, named like it.
    Ref<Object> WeaponsFPS;
    Ref<Object> WeaponsTPS;
    List original_weapons_list;
    List fps_weapons_pos_list;
    List tps_weapons_pos_list;
    List weapons_to_switch_rot;
    bool isFPS = true;

    void SwitchWeaponsToNeededViewMode(bool firstPerson);

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A map's own choice of the player's view. While the scene holds one, the stored choice is not applied at start: the
/// map sets the view itself.
class ViewChooser : public Component {};

/// Switches between the views and remembers the choice.
class PlayerCamViewController : public Component {
public:
    /// Where the view is from; it carries the `CameraCollision_1`.
    Ref<Object> player_cam;
    Vec3 FPSpos;
    Vec3 TPSpos;
    bool isTPS = false;
    Ref<Object> steve_body;
    Ref<ThirdPlayerViewWeapons> weapons_view_controller;
    Ref<Animator> PlayerCamAnimator;
    Ref<Animator> SteveAnimator;
    /// Whether it starts in the stored view.
    bool isAutoCamModeChange = true;
    /// The hands on the weapons, for which the body stands in third person.
    std::vector<Ref<Object>> firstPersonOnly;

    void SwitchViewMode();
    /// Applies `isTPS` to all but the weapons' anchors and the stored choice.
    void TurnCurCamViewMode();
    void TurnOnTPS();
    void TurnSteveAnim(bool turn);
    /// The body falls and gets up in third person, the view itself in first.
    void PlayDeath();
    void PlayRevival();

private:
    void OnStart() override;
};

/// Draws the third-person camera in towards its parent while a wall is between them.
class CameraCollision_1 : public Component {
public:
    float minDistance = 1;
    float maxDistance = 4;
    /// The share of the way that it follows in a second.
    float smooth = 10;
    Vec3 dollyDir;
    float distance = 0;
    /// The share of the way to a wall at which it stays.
    float dis_ray = 1;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Keeps the camera on a target, and active only while that is. It must sit on neither.
class PlayersCamSoothMove : public Component {
public:
    Ref<Object> obj_to_copy;
    Ref<Object> cam_transform;
    /// The share of the turn that it follows in a frame; 1 or more is all.
    float rot_speed = 5;

private:
    void OnLateFrame() override;
};

/// Keeps the weapons on the anchor of the view that shows.
class PlayersWeaponsSmoothMoveScript : public Component {
public:
    Ref<Object> steve_rig;
    Ref<Object> fps_weapons;
    Ref<Object> tps_weapons;
    Ref<Object> weapons;
    float rot_speed = 0.9f;

private:
    void OnLateFrame() override;
};

}  // namespace rubble
