#pragma once

#include <gtest/gtest.h>

#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/weapons/placement.h"
#include "support/played_sandbox.h"

namespace rubble {

/// A flat sandbox whose navigation mesh is there.
class Menagerie : public PlayedSandbox {
public:
    explicit Menagerie(FlatSandbox options = {}) : PlayedSandbox(std::move(options)) { Wait(0.5f); }

    /// Lists it by its side.
    Ref<MobBasicBehavior> Spawn(std::string_view name, Vec3 position) {
        return Place(name, position, SpawnKindOf(sandbox().Template(name))).Get<MobBasicBehavior>();
    }
    void Wake() { registry().TurnOnSmthActive(); }
    /// The seconds until `condition` holds; infinite if it does not within `limit`.
    float TimeUntil(const std::function<bool()>& condition, float limit = 10) {
        const float start = game().time();
        return WaitUntil(condition, limit) ? game().time() - start : kInfinity;
    }
};

inline Ref<PartOfBodyScript> PartOf(const Component& creature, std::string_view name) {
    for (const auto& part : creature.object().GetAllInChildren<PartOfBodyScript>()) {
        if (part->partOfskin->name() == name) return part;
    }
    return nullptr;
}

}  // namespace rubble
