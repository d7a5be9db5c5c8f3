// Small behaviours that several screens use.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

/// Fits its widget to the part of the screen that no notch covers, which in a window is all of it.
class SetSafeAreaForUI : public Component {
    void OnCreate() override;
};

/// Shows the title for this platform.
class PlatformDependNameChanger : public Component {
public:
    Ref<Object> _android_name;
    Ref<Object> _ios_name;

private:
    void OnStart() override { _android_name->SetActive(true); }
};

/// Makes a button swell and shrink for ever.
class ScaleLoop : public Component {
public:
    Ref<Object> button;
    float scaleFactor = 1.2f;
    float duration = 0.5f;
    Vec3 originalScale;

private:
    void OnStart() override;
};

/// Turns its object in the plane of the screen.
class Rotator : public Component {
public:
    /// In degrees a frame.
    float rotation_speed = 2;

private:
    void OnFrame() override { object().SetEulerAngles(object().eulerAngles() + Vec3(0, 0, rotation_speed)); }
};

/// The spinner of a loading panel.
class CircleLoaderRotation : public Rotator {};

/// The rays behind the spawn-menu button.
class ShiningRotationScript : public Rotator {};

}  // namespace rubble
