// Picking a girl up and carrying her over the board.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace rubble::merge_fight {

class NewSinglePlace;

/// A girl as the board sees her. Dropped on a free place she moves, on her equal she merges, and else she goes back.
class SingleDragableCharacter : public Component {
public:
    LayerMask PlaceLayer;
    int GirlLevel = 0;
    bool IsRanged = false;

    /// Hers until she is dropped on another, wherever she is carried or walks.
    Ref<NewSinglePlace> place() const { return place_; }
    void SitOn(NewSinglePlace& place);

    void PickUpCharacter();
    /// Follows a point of the screen.
    void DragCharacter(Vec3 input);
    void PlaceCharacter();

private:
    struct Drag {
        Vec3 startPosition;
        /// Where the pointer was then, on the level plane through her.
        Vec3 startPoint;
    };

    void OnStart() override;
    void ShowCarried(bool carried);
    void Follow(Vec2 pointer);
    void Select(Ref<NewSinglePlace> place);
    Ref<NewSinglePlace> GetFloorDown() const;

    Ref<NewSinglePlace> place_;
    /// Where she would land.
    Ref<NewSinglePlace> selected_;
    std::optional<Drag> drag_;
    bool pickedUp_ = false;
};

/// Hands the pointer to the girl that it comes down on.
class NewCameraRaycastController : public Component {
public:
    /// Despite its name, the length of the ray that looks for her.
    int CharacterLayer = 100;

    void ActivateController(bool active) { active_ = active; }

private:
    void OnFrame() override;
    Ref<SingleDragableCharacter> GirlAt(Vec2 pointer) const;

    bool active_ = false;
    Ref<SingleDragableCharacter> selected_;
};

}  // namespace rubble::merge_fight
