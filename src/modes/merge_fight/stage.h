// What frames the battle: the camera's move and the scenery.
#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace rubble {
class Picture;
class Slider;
}  // namespace rubble

namespace rubble::merge_fight {

class MainGameController;

/// Takes the camera from its view of the board to its view of the fight.
class CameraController : public Component {
public:
    Vec3 FightPosition;
    Quat FightRotation;
    /// The share of the way that it goes in each fixed step.
    float Speed = 0.1f;

    void StartCameraMovement() { moving_ = true; }

private:
    void OnStart() override;
    void OnFixedStep() override;

    Ref<Object> camera_;
    Pose start_;
    float progress_ = 0;
    bool moving_ = false;
};

struct LevelEnvironment {
    Sprite icon;
    Ref<Object> environmentObject;
    /// The first level that is fought in it.
    int level = 0;
};

/// Shows the scenery of the current level, and how far it is to the next scenery.
class EnvironmentController : public Component {
public:
    Ref<merge_fight::MainGameController> MainGameController;
    Ref<Slider> ProgressBar;
    Ref<Picture> IconLast, IconNext;
    /// By level. The first also serves any level before its own.
    std::vector<LevelEnvironment> Environments;

private:
    void OnStart() override;
    void ShowLevel(int level);
};

}  // namespace rubble::merge_fight
