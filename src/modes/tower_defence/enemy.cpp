/*
 * Moves an enemy along its waypoints, takes its damage and ends it, either at the base or by
 * death. SetUpEnemy must come first: it settles the values, fills the health and starts the walk.
 * A hit lowers the health at once, but death waits until the red bar has drained to nothing. Death
 * pays the reward and raises onDeath, while arrival harms the base and raises onArrival instead.
 */
#include "modes/tower_defence/enemy.h"

#include <algorithm>
#include <utility>

#include "engine/anim/tweens.h"
#include "engine/core/float_text.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "modes/tower_defence/hub.h"
#include "modes/tower_defence/level.h"
#include "sandbox/creatures/body_parts.h"

namespace rubble::tower_defence {
namespace {

constexpr float kWalkPeriod = 0.1f;
constexpr float kWayPointReach = 0.5f;
/// In whole bars a second.
constexpr float kRedBarSpeed = 1.75f;

constexpr int kMostNumbersPerHit = 3;
constexpr float kShortestNumberGap = 0.05f;
constexpr float kLongestNumberGap = 0.2f;
constexpr int kNumberScatter = 2;
/// The share of its starting height at which a number lands.
constexpr float kNumberLanding = 0.6f;
constexpr float kNumberJumpHeight = 1;
constexpr float kNumberJumpSeconds = 1;
constexpr float kSmallestNumber = 0.6f;

}  // namespace

// Walking

void EnemyBaseMovement::SetUpEnemy(const EnemyConfig& config, const EnemiesInWaveSettings& group, int spawnIndex) {
    // A group with health 25 and 0 elsewhere changes the health alone. All the values must be
    // settled before the health manager and the agent are given theirs below.
    if (group.speed != 0) speed = group.speed;
    if (group.health != 0) health = group.health;
    if (group.damage != 0) damage = group.damage;
    if (group.enemy_kill_reward != 0) enemy_kill_reward = group.enemy_kill_reward;
    if (config.enemyType != EnemyType::None) enemyType = config.enemyType;
    _health_manager->SetHealth(health);
    enemy_spawn_index = spawnIndex;
    navMeshAgent->speed = speed;

    if (const auto level = DedovUzavudariMapManager::Instance) waypoints = level->ReturnWayPoint();
    // Without waypoints the enemy stands still. Walk must not start then, as it reads the first
    // one and takes a remainder by their count.
    if (!waypoints.empty()) Run(Walk());
}

// Goes round without end: after the last waypoint comes the first again. The wait comes before the
// distance is read, which gives the agent time to take up the new destination.
Routine EnemyBaseMovement::Walk() {
    while (true) {
        navMeshAgent->SetDestination(waypoints[currentWaypointIndex]->position());
        do {
            co_await Seconds(kWalkPeriod);
        } while (navMeshAgent->remainingDistance() >= kWayPointReach);
        currentWaypointIndex = (currentWaypointIndex + 1) % waypoints.size();
    }
}

void EnemyBaseMovement::OnTriggerEnter(Collider& other) {
    if (!other.object().HasTag(EndPointScript::kTag)) return;
    const Ref<EndPointScript> base = other.Get<EndPointScript>();
    // Several of its colliders may enter before it is gone.
    if (!base || !GetIsEnemyAlive() || std::exchange(hasArrived_, true)) return;
    base->EnemyReachedEndPoint(damage);
    _health_manager->SetEnabled(false);
    onArrival.Raise();
    object().Destroy();
}

void EnemyBaseMovement::HealthMinus(int amount) { _health_manager->Damage(amount); }

// An enemy whose health is 0 still counts as alive until its red bar is empty, as isDead is set
// only then.
bool EnemyBaseMovement::GetIsEnemyAlive() const { return !_health_manager->isDead; }

// Health

void EnemyHealthManager::SetHealth(int health) {
    _health = _init_health = health;
    ShowHealth();
}

void EnemyHealthManager::Damage(float damage) {
    // Health stops at 0, but the numbers thrown show the whole damage, even the part beyond the
    // health that was left.
    _health = std::max(_health - damage, 0.0f);
    ShowHealth();
    Run(ShowDamage(static_cast<int>(damage)));
    onHit.Raise();
}

void EnemyHealthManager::ShowHealth() const {
    _front_health_bar->SetFillAmount(healthShare());
    _health_text->SetText(FloatText(_health));
}

Routine EnemyHealthManager::ShowDamage(int damage) {
    // Splits the damage into pieces that add up to it exactly: 10 in three numbers gives 3, 3 and
    // 4. The last number takes all that remains, so the loop ends before numbers could reach 0 and
    // be divided by.
    for (int numbers = game().random().Int(1, kMostNumbersPerHit + 1); damage > 0; --numbers) {
        const int piece = damage / numbers;
        damage -= piece;
        ThrowNumber(-piece);
        co_await Seconds(game().random().Float(kShortestNumberGap, kLongestNumberGap));
    }
}

void EnemyHealthManager::ThrowNumber(int number) {
    const Pose from = _visual_damage_spawn_point->pose();
    Object& shown = _visual_damage->Copy(from.position, from.rotation);
    shown.Get<MobsVisualDamageScript>()->SetUpDamageText(number);

    const float x = game().random().Int(-kNumberScatter, kNumberScatter);
    const float z = game().random().Int(-kNumberScatter, kNumberScatter);
    const Vec3 landing = object().PointToWorld({x, kNumberLanding * from.position.y, z});
    // The number lives as long as its jump, whose end destroys it.
    game().tweens().Jump(shown, landing, kNumberJumpHeight, kNumberJumpSeconds).OnComplete(shown, &Object::Destroy);
}

void EnemyHealthManager::OnFixedStep() {
    // The red bar trails the front one. From full to empty it takes about 0.57 seconds, which is
    // how long a single deadly blow to a healthy enemy takes to kill it.
    const float fill = MoveTowards(_red_health_bar->fillAmount(), healthShare(), kRedBarSpeed * game().deltaTime());
    _red_health_bar->SetFillAmount(fill);
    // The exchange lets Die run once, even if another step comes before the object is gone.
    if (fill <= 0 && !std::exchange(isDead, true)) Die();
}

void EnemyHealthManager::Die() {
    if (const auto purse = LevelMoneyManager::Instance) purse->MoneyAdd(Get<EnemyBaseMovement>()->enemy_kill_reward);
    onDeath.Raise();
    _body_holder->FallApart();
    object().Destroy();
}

// What is shown over it

void MobsVisualDamageScript::SetUpDamageText(int number) { _damage_text->SetText(std::to_string(number)); }

void MobsVisualDamageScript::OnStart() {
    lifetime_left = max_lifetime;
    local_scale_init = object().localScale().x;
}

void MobsVisualDamageScript::OnFixedStep() {
    if (lifetime_left <= 0) return;
    lifetime_left -= game().deltaTime();
    // The number shrinks with the time left, but not below 0.6 of its size: at 0.8 of its lifetime
    // it has 0.8 of its scale, at 0.3 still 0.6.
    object().SetLocalScale(local_scale_init * std::max(lifetime_left / max_lifetime, kSmallestNumber));
}

void MobCanvasLookAtMainCam::OnFrame() {
    // Looked for on each frame until the hub exists, then kept.
    if (!point_to_look_at && GameplayHub::Instance) {
        point_to_look_at = GameplayHub::Instance->_player_main_camera->object();
    }
    if (point_to_look_at) object().LookAt(point_to_look_at->position());
}

}  // namespace rubble::tower_defence
