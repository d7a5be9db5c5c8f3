/*
 * Shows the player's health and starts their death, and shows or hides HUD parts by the weapon in
 * hand. Both halves poll every frame but redraw only on a change: the bar compares with the last
 * health shown, the weapon parts with the last weapon seen.
 */
#include "sandbox/hud/readouts.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/views.h"

namespace rubble {

void HealthBarScript::StopTime() {
    // A call that comes after Continue finds the panel closed, and must not freeze the game.
    if (player->Get<PlayerManager>()->_uimanager.As<UImanagerScript>()->DeathPanel->active())
        game().clock().timeScale = 0;
}

void HealthBarScript::OnFrame() {
    PlayerManager& manager = *player->Get<PlayerManager>();
    Show(std::max(manager._health, 0.0f));
    if (manager._health <= 0 && !manager.isDead) Die(manager);
}

void HealthBarScript::Show(float health) {
    if (health == shown_) return;
    if (health < shown_) hurtFlash->SetTrigger("hurt");
    shown_ = health;
    // The fraction is cut off, so a living player with 0.4 health reads 0 while the bar is not yet
    // empty.
    _health_text->SetText(std::to_string(static_cast<int>(health)));
    bar->SetFillAmount(health / PlayerManager::kFullHealth);
}

void HealthBarScript::Die(PlayerManager& manager) {
    manager.isDead = true;
    manager._health = 0;
    player->Get<PlayerCamViewController>()->PlayDeath();
    manager.death_sound->Play();
    manager._choosing_weapons_script->StopHitting();
    manager._uimanager.As<UImanagerScript>()->DeathPanelOn();
}

void WeaponHud::ShowWith(Object& weapon, Object& part) { pairings_.push_back({weapon, part.SetActive(false)}); }

void WeaponHud::HideWith(Object& weapon, Object& part) { hidings_.push_back({weapon, part}); }

bool WeaponHud::PairedInHand(const std::vector<Pairing>& pairings, const Ref<Object>& part) const {
    return std::ranges::any_of(pairings,
                               [&](const Pairing& other) { return other.part == part && other.weapon == inHand_; });
}

void WeaponHud::OnLateFrame() {
    if (inHand_ == selector->cur_Weapon) return;
    inHand_ = selector->cur_Weapon;
    // Looks at all pairings of the part and not just this one: a part shared by two weapons could
    // otherwise be hidden again by the pairing whose weapon is not in hand.
    for (const Pairing& pairing : pairings_) pairing.part->SetActive(PairedInHand(pairings_, pairing.part));
    for (const Pairing& hiding : hidings_) hiding.part->SetActive(!PairedInHand(hidings_, hiding.part));
}

}  // namespace rubble
