// Doors, and the one button that opens and closes whichever of them the player stands near.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class Animator;
class AudioSource;
class Button;
class Text;

/// Shows the door button while a door is within reach.
class WoodDoorController : public Component {
public:
    Ref<Object> _player;
    std::vector<Ref<Object>> doors;
    /// Of the doors within reach, the one that was listed last.
    Ref<Object> closestDoorToPlayer;
    float minDistance = 5;
    Ref<Button> openCloseButton;
    Ref<Text> buttonText;

    void OpenClose();
    void AddDoorToList(Object& door) { doors.push_back(door); }

private:
    void OnFrame() override;
};

/// A door that swings by the triggers "open" and "close". Once its prop has physics, a destructible door takes the
/// place of the plain one, and when that is gone the whole door goes.
class WoodDoorScript : public Component {
public:
    bool isDoorOpened = false;
    Ref<Animator> anim;
    Ref<AudioSource> doorOpenSound;
    /// Starts switched off.
    Ref<Object> voxelDoor;

    void OpenCloseDoor();
    bool CheckIsDoorOpened() const { return isDoorOpened; }

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowVoxelDoor();

    bool plainDoorHidden_ = false;
};

}  // namespace rubble
