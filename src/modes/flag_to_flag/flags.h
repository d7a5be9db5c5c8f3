// The flags, and the bases that they are carried to.
#pragma once

#include "modes/flag_to_flag/flag_bot.h"

namespace rubble::flag_to_flag {

/// A flag on the field. The first living enemy to enter its trigger takes it.
class FlagManagerScript : public Component {
public:
    bool isBlueFlag = false;

private:
    void OnTriggerEnter(Collider& other) override;
    /// False if `visitor` may not take it.
    bool HandTo(const Object& visitor) const;

    bool isFlagActive = true;
};

/// Scores for its team when a member who carries the other's flag comes near.
class FlagToFlagBaseScript : public Component {
public:
    static constexpr float kRadius = 8;

    bool isBlueBase = false;
    Ref<FlagToFlagGameController> flag_to_flag_controller;
    LayerMask trigger_layers;

private:
    void OnStart() override { Run(Watch()); }
    Routine Watch();
    bool IsOwnCarrier(Collider& visitor);

    BotCache cached_bots;
};

}  // namespace rubble::flag_to_flag
