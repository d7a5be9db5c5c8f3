/*
 * Turns component callbacks into a stream of short names: each private override passes one fixed
 * word to Tell, which hands it, together with the probe itself, to the single listener taken at
 * construction.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace rubble {

/// A component that tells a test about each callback it gets.
class Probe : public Component {
public:
    using Listener = std::function<void(Probe&, std::string_view callback)>;

    explicit Probe(Listener listener = {}) : listener_(std::move(listener)) {}

    void Tell(std::string_view callback) {
        // Calling an empty std::function throws std::bad_function_call, so a probe built without a
        // listener stays silent.
        if (listener_) listener_(*this, callback);
    }

private:
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFixedStep() override { Tell("fixed"); }
    void OnFrame() override { Tell("frame"); }
    void OnLateFrame() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    Listener listener_;
};

}  // namespace rubble
