// How a placed hero fights: it picks an enemy in range, turns to it and hits it at a steady beat.
#pragma once

#include <vector>

#include "modes/tower_defence/config.h"
#include "modes/tower_defence/sole.h"

namespace rubble {
class Animator;
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class EnemyBaseMovement;
class HeroBaseScript;

using Enemies = std::vector<Ref<EnemyBaseMovement>>;

/// The best of them for a mode, or none. Of equals it is the earlier.
Ref<EnemyBaseMovement> ChooseEnemy(const Enemies& enemies, EnemyChooseType mode);

struct AttackType {
    /// On the hero; may be none.
    Ref<ParticleSystem> _attack_effect;
    float effect_duration = 0.6f;
    /// A template that removes itself.
    Ref<Object> _enemy_hit_effect;
};

class HeroAttackShowEffectScript : public Component {
public:
    std::vector<AttackType> attack_types;

    Routine Attack(int attack_index, Enemies struck);
};

class HeroAttackScript : public Component {
public:
    int damage = 0;
    /// Seconds between hits.
    float speed = 1;
    float distance = 0;
    float damage_radius = 0;
    EnemyChooseType _enemy_choose_type = EnemyChooseType::First;
    /// None until the hero is placed: a preview strikes nobody.
    Ref<HeroBaseScript> _hero_base;
    LayerMask layerMask;
    Ref<EnemyBaseMovement> _target_enemy;
    Ref<Animator> _anim;
    Ref<HeroAttackShowEffectScript> _hero_attack_show_effect;
    Ref<Text> choose_enemy_type_text;
    Ref<Text> total_damage_text;
    int total_damage_counter = 0;

    void SwitchChooseEnemyType();
    void SetUpAttackParameters(int newDamage, float seconds, float range, float splash);

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Scan();
    Routine Fight();
    void Strike();
    Enemies LivingEnemiesAround(Vec3 center, float radius) const;
};

/// Tells the player for a moment whom a hero now attacks.
class HeroAttackTypeChangedNotificationManager : public Sole<HeroAttackTypeChangedNotificationManager> {
public:
    Ref<CanvasGroup> notificationPanel;
    Ref<Text> notificationText;
    float fadeDuration = 0.5f;
    float displayDuration = 2;

    void ShowNotification(EnemyChooseType mode);

private:
    Routine Notify(EnemyChooseType mode);

    RoutineHandle currentNotificationCoroutine;
};

}  // namespace rubble::tower_defence
