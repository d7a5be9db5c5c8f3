#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/object.h"

namespace rubble {

/// The game's services, one of each type, and the injection of them into new objects.
class Container {
public:
    /// Makes the one `T` from `args`, replacing any earlier one.
    template <class T, class... Args>
    T& Bind(Args&&... args) {
        return BindInstance(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Binds an existing value, for instance under the type of its interface.
    template <class T>
    T& BindInstance(std::shared_ptr<T> instance) {
        instances_[typeid(T)] = instance;
        return *instance;
    }

    /// The service, or null if none is bound.
    template <class T>
    T* TryResolve() const {
        const auto found = instances_.find(typeid(T));
        return found == instances_.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    /// The service; throws if none is bound.
    template <class T>
    T& Resolve() const {
        T* const instance = TryResolve<T>();
        if (!instance) ThrowUnbound(typeid(T));
        return *instance;
    }
    /// The service, made from `args` on first use: the home of a cache or a counter that belongs to one game.
    template <class T, class... Args>
    T& ResolveOrBind(Args&&... args) {
        T* const instance = TryResolve<T>();
        return instance ? *instance : Bind<T>(std::forward<Args>(args)...);
    }

    /// Calls `OnInject` on every component of a tree, active or not.
    void Inject(Object& root);
    /// Copies a template, injecting the copy before any other of its callbacks.
    Object& Instantiate(const Object& original, const Pose& pose, Ref<Object> parent = nullptr);

private:
    [[noreturn]] static void ThrowUnbound(const std::type_info& type);

    std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
};

}  // namespace rubble
