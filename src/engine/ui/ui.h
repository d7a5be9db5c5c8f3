#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace rubble {

class Fingers;
class Font;
class Game;
class KeyFinger;
class Layout;
class Object;
class OpenWindow;
class TextField;

/// An object that a finger would press or drag if it came down at `point`, which is in screen pixels.
struct ReachableControl {
    Ref<Object> object;
    Vec2 point;
};

/// The interface of one game: it hands touches, keys and mouse motion to the widgets of the live canvases.
/// It runs in real time, and walks the widgets only when something is touched or drawn.
class Ui {
public:
    explicit Ui(Game& game);
    ~Ui();

    /// Called when a finger clicks a button, a toggle or a drop-down.
    std::function<void()> clickSound;

    /// Routes this frame's input. The game calls it before the per-frame steps.
    void Step();
    /// Brings every layout up to date now.
    void Settle();

    /// The topmost object that would stop a finger at a point of the screen, or none.
    Ref<Object> ObjectAt(Vec2 screenPoint);
    /// Whether the mouse or a finger is on something that stops it.
    bool IsPointerOverUi();
    /// How many fingers are down, counting those that keys and the captured mouse stand for.
    int fingerCount() const;

    /// Every control that is shown, usable and not wholly covered, topmost first.
    std::vector<ReachableControl> ReachableControls();
    /// The first of them with that name, or whose path ends so: "Close", "Settings/Close". It takes time that grows
    /// with the number of controls, not with its square.
    std::optional<ReachableControl> FindControl(std::string_view pathTail);

    /// Whether the player has freed the mouse with `kFreePointerKey`.
    bool pointerFreed() const { return pointerFreed_; }
    /// The field that is being typed in, or none.
    Ref<TextField> focus() const { return focus_; }
    /// The control under the mouse, or none.
    Ref<Object> hovered() const { return hovered_; }
    Font& font();

private:
    /// Those of the `wanted` that are reachable; with `first`, only the first.
    std::vector<ReachableControl> ReachableControls(const std::function<bool(const Object&)>& wanted,
                                                    bool first = false);

    friend class KeyFinger;
    friend class Layout;
    friend class OpenWindow;
    friend class TextField;

    void FitCanvases();
    void CaptureMouse();
    void RouteTouches();
    void RouteMouse();
    void RouteKeys();

    Game& game_;
    std::unique_ptr<Fingers> fingers_;
    std::unique_ptr<Font> font_;
    std::vector<Ref<Layout>> unsettled_;
    // The live ones.
    std::vector<Ref<KeyFinger>> keyFingers_;
    std::vector<Ref<OpenWindow>> windows_;
    Ref<TextField> focus_;
    Ref<Object> hovered_;
    IVec2 screenSize_;
    bool pointerFreed_ = false;
};

}  // namespace rubble
