// Values and events to subscribe to. Like an `Event`'s listener, a subscription ends with its subscriber.
#pragma once

#include <utility>

#include "engine/scene/event.h"

namespace rubble::merge_fight {

/// A value that tells a new subscriber what it is, and every subscriber when it changes.
template <class T>
class ReactiveProperty {
public:
    const T& value() const { return value_; }
    void Set(T value) {
        if (std::exchange(value_, value) != value) changed_.Raise(value);
    }

    template <class Subscriber>
    void Subscribe(Subscriber& subscriber, void (Subscriber::*method)(T)) {
        changed_.Add(subscriber, method);
        (subscriber.*method)(value_);
    }

private:
    T value_{};
    Event<T> changed_;
};

/// An event of which each subscriber wants only the next occurrence.
class EventStream {
public:
    template <class Subscriber>
    void SubscribeToFirst(Subscriber& subscriber, void (Subscriber::*method)()) {
        waiting_.Add(subscriber, method);
    }
    /// The subscriptions end before they are served, so raising it again from one of them repeats nothing.
    void Raise() { std::exchange(waiting_, {}).Raise(); }

private:
    Event<> waiting_;
};

}  // namespace rubble::merge_fight
