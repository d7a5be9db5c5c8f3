#pragma once

#include <functional>
#include <vector>

#include "engine/scene/method_key.h"
#include "engine/scene/ref.h"

namespace rubble {

/// An ordered list of listeners: a button's actions, or something a component announces.
///
///     button.onClick.Add(door, &Door::Open);                     // a method
///     button.onClick.Add(panel, &Object::SetActive, false);      // with fixed arguments
///     slider.onChange.Add(label, [](Text& text, float value) {}); // any callable; the target comes first
///
/// A listener belongs to its target: it is skipped once the target is gone, and follows the target into a copied
/// tree. A callable may therefore capture handles and values, but never `this`. It may leave out the event's
/// arguments. Listeners can be added, removed and raised from inside a listener.
template <class... Args>
class Event {
public:
    template <class T, class Callable, class... Fixed>
    void Add(Ref<T> target, Callable callable, Fixed... fixed) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.target; });
        if (!target) return;
        listeners_.push_back({*target.entity(), MethodKey(callable), [=]([[maybe_unused]] const Args&... args) {
                                  if constexpr (std::is_invocable_v<Callable, T&, Fixed..., const Args&...>) {
                                      std::invoke(callable, *target, fixed..., args...);
                                  } else {
                                      std::invoke(callable, *target, fixed...);
                                  }
                              }});
    }
    template <std::derived_from<Entity> T, class Callable, class... Fixed>
    void Add(T& target, Callable callable, Fixed... fixed) {
        Add(Ref<T>(target), std::move(callable), std::move(fixed)...);
    }

    /// Removes every listener of `target`.
    void Remove(const Entity& target) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.target == target; });
    }
    /// Removes the listeners that call `method` on `target`.
    template <class Method>
    void Remove(const Entity& target, Method method) {
        std::erase_if(listeners_, [&](const Listener& listener) {
            return listener.target == target && listener.method == MethodKey(method);
        });
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    /// Calls the listeners that there are now, in the order they were added.
    void Raise(const Args&... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.target) listener.call(args...);
        }
    }

private:
    struct Listener {
        Ref<Entity> target;
        MethodKey method;
        std::function<void(const Args&...)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace rubble
