// How the managers of a level find one another across its two scenes.
#pragma once

#include "engine/scene/component.h"

namespace rubble::tower_defence {

/// A component `T` of which there is one at a time. A later one destroys its own object.
template <class T>
class Sole : public Component {
public:
    /// Static on purpose: every caller reaches the one through it, and it reads as none once that one is gone.
    static inline Ref<T> Instance;

    /// Goes on once there is one, which is at once if its scene came up first.
    static Routine Exists() {
        while (!Instance) co_await NextFrame();
    }

protected:
    /// In place of `OnCreate`, for the one that stays.
    virtual void OnRegistered() {}

private:
    void OnCreate() final {
        if (Instance) return object().Destroy();
        Instance = static_cast<T&>(*this);
        OnRegistered();
    }
};

}  // namespace rubble::tower_defence
