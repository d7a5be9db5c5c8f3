/*
 * Takes a snapshot of the rectangles that stop a finger and answers which object lies under a
 * point of the screen. The constructor settles pending layout, walks the objects below each live
 * canvas and sorts the resulting sheets topmost first. Point queries search that snapshot, and the
 * search for a reachable spot on a control is built on them. Targets and sheets hold raw pointers
 * into the scene, which is why the map goes stale when the scene changes.
 */
#include "engine/ui/hit_map.h"

#include <ranges>
#include <unordered_set>

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace rubble {
namespace {

/// Where a control is tried, as fractions of each of its sides, from the middle outwards.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// Greater for a canvas that takes a finger sooner.
std::pair<int, float> Precedence(const Canvas& canvas) {
    // The first number is a tier, tried from 2 down to 0; the second orders canvases within it. In
    // the world tier the distance is negated, so a canvas 3 away (-3) beats one 10 away (-10), and
    // one without a camera comes last.
    if (!canvas.paintsInWorld()) return {canvas.behindWorld ? 0 : 2, canvas.sortingOrder};
    const Ref<Camera> camera = canvas.camera();
    return {1, camera ? -Distance(camera->object().position(), canvas.object().position()) : -kInfinity};
}

}  // namespace

HitMap::HitMap(Game& game) : screen_{{}, game.screenSize()} {
    game.ui().Settle();
    for (const Ref<Canvas>& canvas : game.FindAll<Canvas>()) {
        if (!canvas->live()) continue;
        Sheet sheet{canvas.get()};
        Collect(canvas->object(), PlaneTransform(1), {}, sheet.targets);
        if (!sheet.targets.empty()) sheets_.push_back(std::move(sheet));
    }
    // Sorting upwards and then reversing puts the greatest first and, among equals, the canvas
    // found last.
    std::ranges::stable_sort(sheets_, {}, [](const Sheet& sheet) { return Precedence(*sheet.canvas); });
    std::ranges::reverse(sheets_);
}

void HitMap::Collect(Object& object, const PlaneTransform& toCanvas, Limits limits, std::vector<Target>& targets) {
    // A group that lets fingers through takes its whole branch out of the map.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && !group->blocksPointer) return;

    if (const Ref<Widget> widget = object.Get<Widget>()) {
        const Ref<Graphic> graphic = object.Get<Graphic>();
        const bool isMask = object.Has<Mask>();
        if (graphic && graphic->live() && (isMask || graphic->catchesPointer)) {
            const std::optional<PlaneTransform> fromCanvas = Inverted(toCanvas);
            // A flattened transform, as from a scale of zero, leaves no area to touch. The
            // children would inherit it through the product, so the branch ends here.
            if (!fromCanvas) return;
            const Area area{*fromCanvas, widget->rect()};
            if (isMask) {
                // A mask is no target itself. It bounds what lies below it, in place of a mask
                // further up; limits are passed by value, so its siblings are unaffected.
                limits.mask = area;
            } else {
                targets.push_back({&object, area, limits, graphic->maskSide});
            }
        }
        // Done after the object's own target is stored, so a clip binds its children but not
        // itself.
        if (object.Has<RectClip>()) limits.clip = Narrowed(limits.clip, BoundsOf(toCanvas, widget->rect()));
    }
    for (Object* child : object.childList()) {
        if (child->active()) Collect(*child, toCanvas * ToParent(*child), limits, targets);
    }
}

bool HitMap::Target::Contains(Vec2 onCanvas) const {
    if (area.rect.empty() || !area.Contains(onCanvas)) return false;
    if (limits.clip && (limits.clip->empty() || !limits.clip->Contains(onCanvas))) return false;
    return !limits.mask || limits.mask->Contains(onCanvas) == (maskSide == MaskSide::Inside);
}

Ref<Object> HitMap::ObjectAt(Vec2 screenPoint) const {
    for (const Sheet& sheet : sheets_) {
        const std::optional<Vec2> onCanvas = sheet.canvas->ScreenToLocal(screenPoint);
        if (!onCanvas) continue;
        // Parents were stored before their children, so going backwards meets the last painted
        // first.
        for (const Target& target : std::views::reverse(sheet.targets)) {
            if (target.Contains(*onCanvas)) return *target.object;
        }
    }
    return nullptr;
}

std::optional<Vec2> HitMap::Reach(const Object& control, const Widget* spot) const {
    if (spot) {
        const std::optional<Vec2> point = spot->LocalToScreen(spot->rect().center());
        if (Reaches(point, control)) return point;
    }
    const Ref<Widget> widget = control.Get<Widget>();
    if (!widget) return std::nullopt;
    // Tries up to 25 points, the middle row first: (0.5, 0.5), (0.3, 0.5), (0.7, 0.5) and so on.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const std::optional<Vec2> point = widget->LocalToScreen(widget->rect().At({x, y}));
            if (Reaches(point, control)) return point;
        }
    }
    return std::nullopt;
}

bool HitMap::Reaches(std::optional<Vec2> screenPoint, const Object& control) const {
    if (!screenPoint || !screen_.Contains(*screenPoint)) return false;
    const Ref<Object> hit = ObjectAt(*screenPoint);
    // A button inside a scrolling area can answer for both: the button by its press, the area by
    // its drag. A control that also handles presses must win the press, or a finger there would
    // press something else.
    return NearestWith<PressHandler>(hit) == control ||
           (NearestWith<DragHandler>(hit) == control && !control.Has<PressHandler>());
}

std::vector<Ref<Object>> HitMap::Controls() const {
    std::vector<Ref<Object>> controls;
    // A screen may hold tens of thousands, so each is looked up in a set rather than in the list.
    std::unordered_set<const Object*> seen;
    const auto add = [&](const Ref<Object>& control) {
        if (control && seen.insert(control.get()).second) controls.push_back(control);
    };
    for (const Sheet& sheet : sheets_) {
        for (const Target& target : std::views::reverse(sheet.targets)) {
            add(NearestWith<PressHandler>(*target.object));
            add(NearestWith<DragHandler>(*target.object));
        }
    }
    return controls;
}

}  // namespace rubble
