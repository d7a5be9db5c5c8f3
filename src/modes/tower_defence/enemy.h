// The enemies: they walk the way points, hurt the base when they reach it and fall apart when they are killed.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "modes/tower_defence/config.h"

namespace rubble {
class BodyHolder;
class NavAgent;
class Picture;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class EnemyHealthManager;

/// The root of an enemy. Its `health` stays what it was spawned with.
class EnemyBaseMovement : public Component, public EnemyValues {
public:
    static constexpr std::string_view kTag = "Enemy";

    /// How many enemies of the level came before it.
    int enemy_spawn_index = 0;
    EnemyType enemyType = EnemyType::None;
    Ref<NavAgent> navMeshAgent;
    Ref<EnemyHealthManager> _health_manager;
    /// It has reached the base, and is about to go.
    Event<> onArrival;

    /// Sends it on its way. Without a level or a route it stands still.
    void SetUpEnemy(const EnemyConfig& config, const EnemiesInWaveSettings& group, int spawnIndex);
    void HealthMinus(int amount);
    bool GetIsEnemyAlive() const;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Walk();

    std::vector<Ref<Object>> waypoints;
    std::size_t currentWaypointIndex = 0;
    bool hasArrived_ = false;
};

/// An enemy's health and its bars. Without health it still lives until the red bar has drained.
class EnemyHealthManager : public Component {
public:
    float _health = 0;
    float _init_health = 0;
    Ref<Text> _health_text;
    Ref<Picture> _front_health_bar;
    Ref<Picture> _red_health_bar;
    /// The template of a damage number.
    Ref<Object> _visual_damage;
    Ref<Object> _visual_damage_spawn_point;
    Ref<BodyHolder> _body_holder;
    bool isDead = false;
    Event<> onHit;
    Event<> onDeath;

    void SetHealth(int health);
    void Damage(float damage);

private:
    void OnFixedStep() override;
    float healthShare() const { return _init_health > 0 ? _health / _init_health : 0; }
    void ShowHealth() const;
    Routine ShowDamage(int damage);
    void ThrowNumber(int number);
    void Die();
};

/// A damage number, which shrinks as it flies.
class MobsVisualDamageScript : public Component {
public:
    Ref<Text> _damage_text;
    float max_lifetime = 1;

    void SetUpDamageText(int number);

private:
    void OnStart() override;
    void OnFixedStep() override;

    float lifetime_left = 0;
    float local_scale_init = 1;
};

/// Turns an enemy's health canvas to the player's camera.
class MobCanvasLookAtMainCam : public Component {
    void OnFrame() override;

    Ref<Object> point_to_look_at;
};

}  // namespace rubble::tower_defence
