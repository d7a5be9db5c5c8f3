#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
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
    Event() = default;
    // A copy's listeners may have moved to the copies of their targets, which a tree's copy may not have made yet:
    // its index is made when it is first needed.
    Event(const Event& other) : listeners_(other.listeners_), removed_(other.removed_) {}
    Event& operator=(const Event& other) {
        if (this != &other) *this = Event(other);
        return *this;
    }
    Event(Event&& other) noexcept { *this = std::move(other); }
    Event& operator=(Event&& other) noexcept {
        listeners_ = std::exchange(other.listeners_, {});
        index_ = std::exchange(other.index_, {});
        removed_ = std::exchange(other.removed_, 0);
        compactAt_ = std::exchange(other.compactAt_, 0);
        indexed_ = std::exchange(other.indexed_, false);
        return *this;
    }

    template <class T, class Callable, class... Fixed>
    void Add(Ref<T> target, Callable callable, Fixed... fixed) {
        // The listeners of targets that are gone are dropped once the list has doubled since the last time, so that
        // each one added costs the same however many there are.
        if (listeners_.size() >= compactAt_) Compact();
        if (!target) return;
        Entity& entity = *target.entity();
        Index()[&entity].push_back(static_cast<std::uint32_t>(listeners_.size()));
        listeners_.push_back({entity, MethodKey(callable), [=]([[maybe_unused]] const Args&... args) {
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
        RemoveWhere(target, [](const Listener&) { return true; });
    }
    /// Removes the listeners that call `method` on `target`.
    template <class Method>
    void Remove(const Entity& target, Method method) {
        RemoveWhere(target, [key = MethodKey(method)](const Listener& listener) { return listener.method == key; });
    }
    void Clear() { *this = Event(); }
    bool empty() const { return listeners_.size() == removed_; }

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
    static constexpr std::size_t kLeastCompactAt = 8;

    /// A removed listener keeps its place, as none, until the list is compacted; the index finds a target's places
    /// without a walk over the list.
    template <class Match>
    void RemoveWhere(const Entity& target, Match match) {
        auto& index = Index();
        const auto entry = index.find(&target);
        if (entry == index.end()) return;
        std::erase_if(entry->second, [&](std::uint32_t place) {
            Listener& listener = listeners_[place];
            // A place of a target that is gone, whose memory another has taken since.
            if (!(listener.target == target)) return true;
            if (!match(listener)) return false;
            listener = {};
            ++removed_;
            return true;
        });
        if (entry->second.empty()) index.erase(entry);
        if (2 * removed_ > listeners_.size()) Compact();
    }

    void Compact() {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.target; });
        removed_ = 0;
        compactAt_ = std::max(kLeastCompactAt, 2 * listeners_.size());
        indexed_ = false;
    }

    std::unordered_map<const Entity*, std::vector<std::uint32_t>>& Index() {
        if (std::exchange(indexed_, true)) return index_;
        index_.clear();
        for (std::size_t place = 0; place < listeners_.size(); ++place) {
            if (const Entity* target = listeners_[place].target.entity()) {
                index_[target].push_back(static_cast<std::uint32_t>(place));
            }
        }
        return index_;
    }

    std::vector<Listener> listeners_;
    std::unordered_map<const Entity*, std::vector<std::uint32_t>> index_;
    /// How many places of `listeners_` are removed listeners.
    std::size_t removed_ = 0;
    std::size_t compactAt_ = 0;
    bool indexed_ = false;
};

}  // namespace rubble
