// What weapons, blasts and traps hurt. The things that are hurt live above the world and implement `Victim`; what
// hurts finds them through it (`combat/damage.h`), and never names a creature or a vehicle.
#pragma once

#include <compare>
#include <cstdint>

namespace rubble {

class Object;

/// A hit on a creature's body part.
struct Blow {
    /// How hard the part flies off.
    float power = 0;
    float damage = 0;
};

/// A kind of harm that a hit tells apart. Its rank is its place in the order in which a hit looks for the kinds, lowest
/// first. The sandbox's own kinds are these; a folder that brings another kind of victim declares its kind, with a rank
/// between or after them, and enters it in the order of lookup (`AddHarmKind`, `combat/damage.h`).
class HarmKind {
public:
    constexpr explicit HarmKind(std::uint8_t rank) : rank_(rank) {}

    static const HarmKind BodyPart;
    /// A creature whose object is marked as a nextbot.
    static const HarmKind Nextbot;
    /// Any creature, a nextbot too.
    static const HarmKind Creature;
    static const HarmKind Player;
    /// The player's health, without the sound and the checks of a hit.
    static const HarmKind PlayerDirectly;
    static const HarmKind Vehicle;
    static const HarmKind Barrel;

    constexpr std::uint8_t rank() const { return rank_; }
    friend constexpr bool operator==(HarmKind, HarmKind) = default;
    friend constexpr auto operator<=>(HarmKind, HarmKind) = default;

private:
    std::uint8_t rank_;
};

// Apart, so that other kinds can be ranked between them.
constexpr HarmKind HarmKind::BodyPart{10};
constexpr HarmKind HarmKind::Nextbot{20};
constexpr HarmKind HarmKind::Creature{30};
constexpr HarmKind HarmKind::Player{40};
constexpr HarmKind HarmKind::PlayerDirectly{50};
constexpr HarmKind HarmKind::Vehicle{60};
constexpr HarmKind HarmKind::Barrel{70};

/// A component that weapons, blasts and traps hurt: a body part, a creature, the player, a vehicle, a barrel, or what
/// a mode brings.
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
