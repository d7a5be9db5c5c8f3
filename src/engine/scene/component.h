#pragma once

#include <functional>

#include "engine/scene/component_type.h"
#include "engine/scene/method_key.h"
#include "engine/scene/native.h"
#include "engine/scene/object.h"
#include "engine/scene/references.h"
#include "engine/scene/routine.h"

namespace rubble {

class Collider;
class Container;
struct Contact;

/// A piece of behaviour or data on an object. The engine calls it through the `On...` callbacks.
///
/// A component must be copyable, because templates are copied: it holds objects and components as `Ref`, shared
/// assets as `shared_ptr<const T>` and run-time state as `Native`. Its constructor cannot reach its object yet.
/// What a callback throws is logged with the component's name, and the game goes on.
class Component : public Entity {
public:
    /// Components of a class with a lower order wake, start and step first; equal ones go in order of enabling.
    static constexpr int kOrder = 0;

    Component() = default;
    Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}

    Object& object() const { return *object_; }
    Game& game() const { return object_->game(); }
    const ComponentType& type() const { return *type_; }

    /// A disabled component gets no start and no steps. Its routines, delayed calls and contacts go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool live() const { return live_; }
    /// Whether `OnCreate` has been called.
    bool created() const { return created_; }

    /// Takes this component off its object when the frame ends.
    void Remove();
    void RemoveNow();

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    /// Runs `routine` up to its first wait. It ends early if this component is removed or its object is
    /// deactivated, and does not begin on an inactive object.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    /// Calls a method of this component `seconds` of game time from now, even if it is inactive by then.
    template <class T, class Result>
    void After(float seconds, Result (T::*method)()) {
        Schedule(seconds, 0, MethodKey(method), [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    /// The call is dropped with this component, so it may capture `this`.
    void After(float seconds, std::function<void()> call) { Schedule(seconds, 0, {}, std::move(call)); }
    /// Calls a method after `delay` and then once a `period`, until it is cancelled.
    template <class T>
    void Every(float delay, float period, void (T::*method)()) {
        Schedule(delay, period, MethodKey(method), [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    template <class T, class Result>
    void CancelCalls(Result (T::*method)()) {
        Cancel(MethodKey(method));
    }
    void CancelCalls();
    template <class T, class Result>
    bool IsCallPending(Result (T::*method)()) const {
        return IsPending(MethodKey(method));
    }

    /// Takes what it needs from the container. Comes before `OnCreate`, for objects made through the container.
    virtual void OnInject(Container&) {}
    /// Once, the first time its object is active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first step: at the next boundary between the frame's phases at which it is live.
    virtual void OnStart() {}
    /// Every 0.02 s of game time, before the physics step.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After routines, animation and tweens.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` was called. The whole tree that goes with it is still there.
    virtual void OnDestroy() {}

    // After the physics step, on the collider's object and on its body's, for each pair of colliders.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Lists, by name, the references that it cannot do without, which its builder fills in. An empty one that is
    /// followed is then named, and under `drive` and in tests every empty one is an error as it starts. A reference
    /// that may be none stays off the list. It only lists, and follows nothing.
    virtual void Needs(References& /*needs*/) const {}

    // For the engine's own components, while they are live. They take note and must not change the scene.
    /// The local pose of `origin`, which is this object or an ancestor, was set.
    virtual void OnMoved(const Object& /*origin*/) {}
    /// This object or an ancestor has a new parent or a new place among its siblings.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    void Schedule(float delay, float period, MethodKey method, std::function<void()> call);
    void Cancel(MethodKey method);
    bool IsPending(MethodKey method) const;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;      ///< Counts up in order of creation.
    std::uint32_t typeIndex_ = 0;   ///< Its place among the instances of its class.
    std::uint32_t routineEra_ = 0;  ///< How often its routines were stopped; older routines are void.
    std::uint8_t stepLists_ = 0;    ///< A bit for each kind of step whose list holds it.
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool dying_ = false;
};

template <class T>
const ComponentType& TypeOf() {
    // A callback that is not overridden still has `Component` in the type of its address.
#define RUBBLE_WANTS(Name, ...)                                                                    \
    (requires { requires std::same_as<decltype(&T::On##Name), void (Component::*)(__VA_ARGS__)>; } \
         ? 0u                                                                                      \
         : 1u << static_cast<int>(Callback::Name))
    constexpr std::uint32_t callbacks = RUBBLE_WANTS(Start) | RUBBLE_WANTS(FixedStep) | RUBBLE_WANTS(Frame) |
                                        RUBBLE_WANTS(LateFrame) | RUBBLE_WANTS(Moved, const Object&) |
                                        RUBBLE_WANTS(ContactStay, const Contact&) |
                                        RUBBLE_WANTS(TriggerStay, Collider&);
#undef RUBBLE_WANTS
    constexpr bool listsNeeds = !requires {
        requires std::same_as<decltype(&T::Needs), void (Component::*)(References&) const>;
    };
    static const ComponentType type(
        typeid(T),
        [](const Component& original) { return std::unique_ptr<Component>(new T(static_cast<const T&>(original))); },
        {.callbacks = callbacks, .order = T::kOrder, .size = sizeof(T), .listsNeeds = listsNeeds});
    return type;
}

}  // namespace rubble
