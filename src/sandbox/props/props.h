// What makes a placed object a prop: its physics, the stand-in that previews it, and a slot machine's screen.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

/// Marks a prop, and holds still one that does not obey physics. On a voxel prop it soon moves to the model, which is
/// the first child.
class PropScript : public Component {
public:
    /// If not, it is frozen whenever it is not held.
    bool isGrivityObj = true;
    bool isGrabbedWithGravityGun = false;
    bool isItVoxelProps = true;
    bool isItAbleToCheckPhysics = false;

    void Grabbed(bool grabbed) { isGrabbedWithGravityGun = grabbed; }

private:
    void OnStart() override;
    void OnFrame() override;
    void SetCompToARealObj();
};

/// Gives a voxel prop a plain model to show where it will be placed.
class PropTemplateScript : public Component {
public:
    /// The plain model, which starts switched off.
    Ref<Object> BedTemplate;
    bool isItActualModel = false;

    /// For a preview: shows the plain model, and sees that no voxel model is built.
    void TurnOnTemplateMode();
    /// For a prop that has been placed: removes the plain model and this component.
    void SetThatItIsntTemplate();
};

/// Fixes a slot machine's screen, its first child, to the model that is built as its second.
class slotMachineScreenManager : public Component {
public:
    Ref<Object> screen_obj;
    bool is_screen_moved = false;

private:
    void OnFrame() override;
};

}  // namespace rubble
