// The controls of the dynamic engine's showcase: drill into a model, throw things at it, look around it, swap it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "voxel/dynamic/settings.h"

namespace rubble {

class Camera;
class Dropdown;
class DynamicVoxelObj;
class Slider;
class Text;
class TextField;
class VoxDataProvider;
class VoxFileDataProvider;

/// Blasts what is under the pointer for as long as it is held down; with Shift, once for each click.
class ClickToDestroy : public Component {
public:
    Ref<Camera> cam;
    float destructionRadius = 2;

    /// Leaves for the first scene.
    void SwitchToMovement();

    void OnFrame() override;
};

/// Sets the drill's radius from a slider, and loads a model by its typed path.
class ClickToDestroyDemo : public Component {
public:
    Ref<Slider> radiusSlider;
    Ref<Text> radiusTxt;
    Ref<ClickToDestroy> clickToDestroy;
    Ref<TextField> modelInput;
    Ref<VoxDataProvider> targetProvider;
    /// Without effect.
    float changeSpeed = 0;

    /// Loads the model, and clears every other voxel object away.
    void ResetB();

    void OnFrame() override;
};

/// In item mode, a click throws or places a copy of the chosen item. Escape leaves the mode.
class SphereHit : public Component {
public:
    struct Item {
        Ref<Object> item;
        /// Sticks it to what was clicked instead of throwing it.
        bool placeToHit = false;
        bool randomTorque = false;
        float throwSpeed = 0;
    };

    /// Without effect: an item breaks whatever it meets.
    Ref<DynamicVoxelObj> mainVoxObject;
    Ref<Camera> cam;
    std::vector<Item> items;
    /// With whether item mode is on.
    Event<bool> onModeChange;

    bool inItemMode() const { return inItemMode_; }
    void SelectItem(int index);
    void LeaveItemMode();

    void OnFrame() override;

private:
    void Place(const Item& item, const Ray& ray) const;
    void Throw(const Item& item, const Ray& ray) const;

    bool inItemMode_ = false;
    int selectedItem = 0;
};

/// Swings its object around a target while the pointer is dragged, except in item mode.
class CameraOrbit : public Component {
public:
    Ref<Object> target;
    Ref<SphereHit> controller;
    float rotationSpeed = 5;
    float distance = 5;
    float minVerticalAngle = -80;
    float maxVerticalAngle = 80;
    float currentRotationX = 0;
    float currentRotationY = 0;

    /// Goes to where its angles and distance say.
    void TakePlace() const;

    void OnStart() override;
    void OnLateFrame() override;
};

/// Lets the player pick a model of the "demo" folder and the way it breaks.
class UIControl : public Component {
public:
    Ref<VoxFileDataProvider> targetProvider;
    Ref<Dropdown> voxInput;
    Ref<Dropdown> destInput;
    /// One for each option of `destInput`.
    std::vector<std::shared_ptr<const dynamic::DynSettings>> dynSettings;

    /// Starts the scene again.
    void ResetB();
    /// Clears items and rubble away, and loads the chosen model.
    void ReloadB();

    void OnStart() override;
};

}  // namespace rubble
