// What makes a bot look like a player: its name, its outfit and its stance.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class Text;
}

namespace rubble::simulated_multiplayer {

class SteveBotController;

/// The name over a bot's head, or over the vehicle that it drives. It faces the player.
class SteveBotNameManager : public Component {
public:
    Ref<Text> steve_name_text;
    Ref<Object> name_canvas_obj;
    Ref<Object> player_transform;

    void SetUpNewName(std::string name) const;
    const std::string& ReturnCurSteveBotName() const;

private:
    void OnCreate() override { height_ = name_canvas_obj->localPosition().y; }
    void OnLateFrame() override;

    float height_ = 0;
};

/// Keeps an animated figure from drifting off its parent.
class SteveBotRigToCenter : public Component {
private:
    void OnLateFrame() override;
};

/// Dresses a new bot in an outfit that no other wears, as long as there is one.
class Wardrobe : public Component {
public:
    /// Each outfit is a figure with the same parts as this one.
    Ref<Object> figure;
    std::vector<Ref<Object>> outfits;

private:
    void OnCreate() override;

    Ref<Object> worn_;
};

/// Turns a bot's figure, arm and weapon the way that its eyes look.
class Stance : public Component {
public:
    Ref<SteveBotController> brain;
    Ref<Object> figure;
    /// What tilts: the shoulder, the neck and the sight that its weapons aim by.
    std::vector<Ref<Object>> joints;

private:
    void OnLateFrame() override;
};

}  // namespace rubble::simulated_multiplayer
