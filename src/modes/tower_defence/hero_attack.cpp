/*
 * Lets a hero find, face and strike enemies. Two endless routines share _target_enemy: Scan
 * replaces it every 0.05 seconds, and Fight reads it after each wait of `speed` seconds, while
 * OnFrame turns the hero towards it. Strike deals the damage and leaves the effects to a routine
 * of their own. Switching the mode changes what the next scan picks.
 */
#include "modes/tower_defence/hero_attack.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/enemy.h"
#include "modes/tower_defence/hero.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "modes/tower_defence/panels.h"

namespace rubble::tower_defence {
namespace {

constexpr float kScanPeriod = 0.05f;
/// The share of its turn to the target that a hero makes in a second.
constexpr float kTurnRate = 20;
constexpr float kLeastSquaredDirection = 1e-10f;
constexpr float kHitEffectLift = 0.7f;
constexpr int kModeCount = 3;

}  // namespace

// Each mode becomes a number whose largest value wins. With spawn indices 3, 5 and 9, First
// compares -3, -5 and -9 and takes 3, while Last takes 9. Power compares the health at spawning,
// not what is left of it.
Ref<EnemyBaseMovement> ChooseEnemy(const Enemies& enemies, EnemyChooseType mode) {
    const auto merit = [mode](const Ref<EnemyBaseMovement>& enemy) {
        if (mode == EnemyChooseType::Power) return enemy->health;
        return mode == EnemyChooseType::Last ? enemy->enemy_spawn_index : -enemy->enemy_spawn_index;
    };
    const auto best = std::ranges::max_element(enemies, {}, merit);
    // The test for the end must come before merit(*best). Only Power rejects a merit of 0 or less,
    // because First's merits are 0 or negative for indices counted from 0.
    if (best == enemies.end() || (mode == EnemyChooseType::Power && merit(*best) <= 0)) return nullptr;
    return *best;
}

// Takes the list by value, because the one in Strike is gone before the wait here is over. `type`
// refers into attack_types, which must keep its entries in place until then.
Routine HeroAttackShowEffectScript::Attack(int attack_index, Enemies struck) {
    const AttackType& type = attack_types.at(attack_index);
    if (type._attack_effect) type._attack_effect->Play();
    for (const Ref<EnemyBaseMovement>& enemy : struck) {
        type._enemy_hit_effect->Copy(enemy->object().position() + kUp * kHitEffectLift, {}, enemy->object());
    }
    co_await Seconds(type.effect_duration);
    if (type._attack_effect) type._attack_effect->Stop();
}

void HeroAttackScript::SetUpAttackParameters(int newDamage, float seconds, float range, float splash) {
    damage = newDamage;
    speed = seconds;
    distance = range;
    damage_radius = splash;
}

void HeroAttackScript::SwitchChooseEnemyType() {
    // The modes must be numbered from 0 to kModeCount - 1: from 2 the next is (2 + 1) % 3 = 0.
    _enemy_choose_type = static_cast<EnemyChooseType>((static_cast<int>(_enemy_choose_type) + 1) % kModeCount);
    choose_enemy_type_text->SetText(NameOf(_enemy_choose_type));
    HeroAttackTypeChangedNotificationManager::Instance->ShowNotification(_enemy_choose_type);
}

void HeroAttackScript::OnStart() {
    Run(Scan());
    Run(Fight());
}

void HeroAttackScript::OnFrame() {
    if (!_target_enemy) return;
    const Vec3 direction = Flat(_target_enemy->object().position() - object().position());
    // So short a direction gives no heading to turn to, and the hero keeps its rotation.
    if (LengthSquared(direction) < kLeastSquaredDirection) return;
    // At 60 frames a second the share is 20 / 60, a third of the remaining turn; from 0.05 seconds
    // a frame it is clamped to the whole turn.
    object().SetRotation(Slerp(object().rotation(), LookRotation(direction), Clamp01(game().deltaTime() * kTurnRate)));
}

Routine HeroAttackScript::Scan() {
    while (true) {
        _target_enemy = ChooseEnemy(LivingEnemiesAround(object().position(), distance), _enemy_choose_type);
        co_await Seconds(kScanPeriod);
    }
}

Routine HeroAttackScript::Fight() {
    while (true) {
        co_await Seconds(speed);
        if (_hero_base && _target_enemy) Strike();
        total_damage_text->SetText(fmt::format("Damage: {}", total_damage_counter));
    }
}

void HeroAttackScript::Strike() {
    const Enemies struck = damage_radius > 0 ? LivingEnemiesAround(_target_enemy->object().position(), damage_radius)
                                             : Enemies{_target_enemy};
    for (const Ref<EnemyBaseMovement>& enemy : struck) {
        enemy->HealthMinus(damage);
        // Counts the full damage for each enemy struck, even beyond its remaining health: 3
        // enemies at 10 add 30.
        total_damage_counter += damage;
    }
    _anim->SetTrigger("attack");
    Run(_hero_attack_show_effect->Attack(_hero_base->_hero_upgrade_manager->level().attack_index, struck));
}

Enemies HeroAttackScript::LivingEnemiesAround(Vec3 center, float radius) const {
    Enemies enemies;
    for (const Ref<Collider>& collider : game().physics().OverlapSphere(center, radius, {.layers = layerMask})) {
        if (!collider->object().HasTag(EnemyBaseMovement::kTag)) continue;
        const auto enemy = collider->Get<EnemyBaseMovement>();
        if (enemy && enemy->GetIsEnemyAlive()) enemies.push_back(enemy);
    }
    return enemies;
}

void HeroAttackTypeChangedNotificationManager::ShowNotification(EnemyChooseType mode) {
    // Otherwise the earlier routine would go on fading the same panel.
    currentNotificationCoroutine.Stop();
    currentNotificationCoroutine = Run(Notify(mode));
}

Routine HeroAttackTypeChangedNotificationManager::Notify(EnemyChooseType mode) {
    notificationText->SetText("Ally attack target changed to: <color=#00EDFF>" + NameOf(mode) + "</color>");
    notificationPanel->object().SetActive(true);
    co_await Fade(notificationPanel, 0, 1, fadeDuration);
    co_await Seconds(displayDuration);
    co_await Fade(notificationPanel, 1, 0, fadeDuration);
}

}  // namespace rubble::tower_defence
