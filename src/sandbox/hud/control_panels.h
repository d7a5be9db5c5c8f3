// The HUD's own parts of the control panels: the gravity gun's take button, and what closes with a panel.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "sandbox/vehicles/vehicle_driving.h"

namespace rubble {

class Animator;
class CanvasGroup;
class Button;
class GravityGun;
class ButtonDragging;

/// Closes the windows that should not outlast what its object stands for: the lists of weapons and tools are not left
/// open under the death panel, to be found there after Continue.
class WindowsCloser : public Component {
public:
    std::vector<Ref<Object>> windows;

private:
    void OnEnable() override;
};

/// Fades groups of controls out for as long as its object shows, and back in after: the building bars would otherwise
/// stand among the death panel's own buttons. Unlike closing them, this leaves the mode as it was for Continue.
class FadesWhileShown : public Component {
public:
    std::vector<Ref<CanvasGroup>> groups;

private:
    void OnEnable() override { Fade(true); }
    void OnDisable() override { Fade(false); }
    void Fade(bool out) const;
};

/// The button that makes the gravity gun hold what is aimed at, for as long as it is down.
class GravityMoveButtonScript : public Component, public GravityTakeButton {
public:
    Ref<ButtonDragging> but_drag_script;
    Ref<GravityGun> gravity_gun_script;
    Ref<Animator> anim;
    Ref<Button> weaponBut;
    Ref<Button> non_weaponBut;

    void TakeMode(bool turn) override;
};

}  // namespace rubble
