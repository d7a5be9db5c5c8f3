#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/world/victim.h"

namespace rubble {

class AudioSource;
class ChoosingWeapon;
class Picture;

/// What a pickup can give. All but the jetpack are the names of weapons.
namespace BonusesNames {
inline constexpr std::string_view jetpack_name = "jetpack";
inline constexpr std::string_view tnt_name = weapon_names::kTnt;
inline constexpr std::string_view ak_name = weapon_names::kRifle;
inline constexpr std::string_view rocket_booster_name = "rocketBooster";
inline constexpr std::string_view boxing_gloves_name = "boxing_gloves";
inline constexpr std::string_view shooting_hand_name = weapon_names::kShootingHand;
inline constexpr std::string_view stinger_name = "stinger";
}  // namespace BonusesNames

/// The player's health and what pickups give. It also marks the player's object, which carries the collider.
class PlayerManager : public Component, public Victim {
public:
    static constexpr float kFullHealth = 100;
    static constexpr float kHeight = 4;
    /// The player's object is at the eyes, this far above the feet, because it pitches with the view.
    static constexpr float kEyeHeight = 3.4f;

    /// Its fill is the jetpack's fuel.
    Ref<Picture> jetpack_radial_image;
    float _health = kFullHealth;
    /// The HUD's hub, which shows the death panel. The player holds it without knowing it.
    Ref<Component> _uimanager;
    /// Set from the death until the controls come back.
    bool isDead = false;
    Ref<AudioSource> death_sound;
    Ref<AudioSource> hitted_sound;
    Ref<ChoosingWeapon> _choosing_weapons_script;
    bool isPlayerInCreativeMode = false;

    /// Ignored in creative mode and while the player is inactive, as in a vehicle.
    void Hitted(float damage);
    /// Silent, and never ignored.
    void HittedOnBoat(float damage) { _health = std::max(_health - damage, 0.0f); }
    bool IsThisBulletKillPlayer(float damage) const { return _health > 0 && _health - damage <= 0; }
    /// Gives the bonus of one of the `BonusesNames`.
    void FacedBonus(const std::string& bonus_name);
    void SetTimeTo1();
    void SetIsInCreativeMode(bool turn) { isPlayerInCreativeMode = turn; }

    bool TakesHarm(HarmKind kind) const override {
        return kind == HarmKind::Player || kind == HarmKind::PlayerDirectly;
    }
    void TakeHarm(HarmKind kind, const Object& source, Blow blow) override;

private:
    void OnFrame() override { _health = std::max(_health, 0.0f); }
};

}  // namespace rubble
