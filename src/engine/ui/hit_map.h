#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/plane.h"

namespace rubble {

class Canvas;
class Widget;

/// The nearest object at or above `object` with a live component of a kind, or none.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->componentList()) {
            if (component->live() && component->type().Cast(*component, TypeQuery::Of<Handler>())) return object;
        }
    }
    return nullptr;
}

/// Everything that stops a finger, as it lies at one moment. It must not be kept while the scene changes.
class HitMap {
public:
    explicit HitMap(Game& game);

    /// The topmost object at a point of the screen, or none.
    Ref<Object> ObjectAt(Vec2 screenPoint) const;
    /// A point of the screen at which a finger would press or drag `control`; the middle of `spot` if that will do.
    std::optional<Vec2> Reach(const Object& control, const Widget* spot = nullptr) const;
    /// The objects that handle presses or drags on any of it, topmost first, covered or not.
    std::vector<Ref<Object>> Controls() const;

private:
    /// A widget's rectangle, seen from its canvas.
    struct Area {
        PlaneTransform fromCanvas;
        Rect rect;

        bool Contains(Vec2 onCanvas) const { return rect.Contains(Apply(fromCanvas, onCanvas)); }
    };
    /// What the objects above leave to one.
    struct Limits {
        std::optional<Rect> clip;
        std::optional<Area> mask;
    };
    struct Target {
        Object* object;
        Area area;
        Limits limits;
        MaskSide maskSide;

        bool Contains(Vec2 onCanvas) const;
    };
    struct Sheet {
        const Canvas* canvas;
        /// In painting order.
        std::vector<Target> targets;
    };

    static void Collect(Object& object, const PlaneTransform& toCanvas, Limits limits, std::vector<Target>& targets);
    bool Reaches(std::optional<Vec2> screenPoint, const Object& control) const;

    Rect screen_;
    /// Topmost first.
    std::vector<Sheet> sheets_;
};

}  // namespace rubble
