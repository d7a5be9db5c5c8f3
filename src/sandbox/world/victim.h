// What weapons, blasts and traps hurt. The things that are hurt live above the world and implement `Victim`; what
// hurts finds them through it (`combat/damage.h`), and never names a creature or a vehicle.
#pragma once

#include <cstdint>

namespace rubble {

class Object;

/// A hit on a creature's body part.
struct Blow {
    /// How hard the part flies off.
    float power = 0;
    float damage = 0;
};

/// The kinds of harm that a hit tells apart, in the order in which a hit looks for them. Each is a field of `Harm`.
enum class HarmKind : std::uint8_t {
    BodyPart,
    /// A creature whose object is marked as a nextbot.
    Nextbot,
    /// Any creature, a nextbot too.
    Creature,
    Player,
    /// The player's health, without the sound and the checks of a hit.
    PlayerDirectly,
    Vehicle,
    Barrel,
    Boat,
    Bot,
};

/// A component that weapons, blasts and traps hurt: a body part, a creature, the player, a vehicle, a barrel, a boat
/// or a bot.
class Victim {
public:
    /// Whether harm of `kind` falls on it.
    virtual bool TakesHarm(HarmKind kind) const = 0;
    /// Takes harm of a `kind` that it takes, dealt by `source`. Only a body part feels the blow's power.
    virtual void TakeHarm(HarmKind kind, const Object& source, Blow blow) = 0;

protected:
    ~Victim() = default;
};

}  // namespace rubble
