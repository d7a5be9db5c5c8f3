/*
 * Each frame an awake creature picks the nearest target, from what it has sensed if there is
 * anything and otherwise from the registry's lists, then stands and attacks, chases, or drops a
 * target that has become a friend. `_shortestDistance` carries the best distance through one
 * choice, and `_follow_aim` carries the result on to the movement. Contacts decide the rest:
 * walking means agent on and body kinematic, falling means agent off and gravity on, and
 * `LoseFooting` and `StandUp` switch between the two. Impacts and map borders only set `_health`
 * to zero and leave `Death` to be called separately.
 */
#include "sandbox/creatures/mob_basic_behavior.h"

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/census.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

/// A path that comes and goes within this time does not start the run clip.
constexpr float kSteadyPathTime = 0.3f;
constexpr float kImpactDeathDelay = 0.05f;
/// Ground that it touches sooner than this is the floor that it fell from.
constexpr float kShortestFall = 1;

bool HasGroundParent(const Object& object) { return object.parent() && object.parent()->HasTag(tags::kGround); }

/// Voxels under a parent tagged as ground are part of the floor. A classic model's collider sits on the mesh that the
/// model makes below itself, so for those voxels it is the model whose parent tells.
bool IsPartOfTheGround(const Object& voxels) {
    if (HasGroundParent(voxels)) return true;
    const Ref<VoxelObject> model = voxels.Has<VoxelCollider>() ? voxels.GetInParents<VoxelObject>() : nullptr;
    return model && HasGroundParent(model->object());
}

/// Turning moves every limb, so it is skipped for a turn too small to see.
void Face(Object& creature, Vec3 point) {
    // As the cosine of an angle, this is a turn of about 0.8 degrees.
    constexpr float kFacingEnough = 0.9999f;
    const Vec3 direction = Normalized(Flat(point - creature.position()));
    // A point straight above or below leaves no flat direction, and so nothing to turn to.
    if (direction == Vec3() || Dot(creature.forward(), direction) > kFacingEnough) return;
    creature.SetRotation(LookRotation(direction));
}

}  // namespace

std::string_view NameOf(CreatureType type) {
    // Indexed by the enum's value, so the names must keep the order of `CreatureType`, and a new
    // kind needs its name at the same place.
    constexpr std::string_view kNames[] = {"Unspecified", "Parasite", "Kangaroo", "Giraffe", "Zebra", "Pig"};
    return kNames[static_cast<int>(type)];
}

void MobBasicBehavior::Death() {
    MobsController& registry = *_mobs_controller_obj;
    if (isItNextbot) {
        MobsController::Delist(registry.nextbots, object());
    } else {
        // A neutral creature passes both tests and is taken off both lists; an enemy passes only
        // the first, a mere ally only the second.
        if (isItEnemy || !isItAlly) MobsController::Delist(registry.enemies, object());
        if (!isItEnemy) MobsController::Delist(registry.allies, object());
    }
    onDeath.Raise();
    object().Destroy();
}

void MobBasicBehavior::StopBehaviorInViruseChange() {
    _attack_aims.clear();
    _follow_aim = _main_attack_aim = nullptr;
    _is_attacking = false;
}

void MobBasicBehavior::WakeWorld() {
    _isActive = true;
    _mobs_controller_obj->TurnOnSmthActive();
}

bool MobBasicBehavior::TakesHarm(HarmKind kind) const {
    // Nextbot harm asks for the component, not for the flag `isItNextbot`.
    return kind == HarmKind::Creature || (kind == HarmKind::Nextbot && object().Has<NextbotScript>());
}

void MobBasicBehavior::AddAttackAim(Object& aim) { MobsController::Enlist(_attack_aims, aim); }

void MobBasicBehavior::OnCreate() {
    _isActive = _mobs_controller_obj->isSmthActive;
    agent->speed = _speed;
    if (isItSceneWithDestructGround) AddOwnLink();
}

void MobBasicBehavior::OnEnable() {
    if (!_mobs_controller_obj) return;
    // Enabled once more, it is listening already.
    _mobs_controller_obj->onStopAllMobs.Remove(*this, &MobBasicBehavior::StopWithTheWorld);
    _mobs_controller_obj->onStopAllMobs.Add(*this, &MobBasicBehavior::StopWithTheWorld);
}

void MobBasicBehavior::OnDestroy() {
    if (_mobs_controller_obj) _mobs_controller_obj->onStopAllMobs.Remove(*this);
}

void MobBasicBehavior::StopWithTheWorld() {
    // The registry stops what it lists: a creature that has left its list, or was never in one, goes on.
    if (_mobs_controller_obj->ListsCreature(object())) _isActive = _is_attacking = false;
}

void MobBasicBehavior::OnFixedStep() {
    // Set again at each step, so a balloon keeps its hold even if something else clears the flag
    // in between.
    if (isBalooned) isGrabbedWithGravityGun = true;
    agent_hasPath_time = agent->hasPath() ? agent_hasPath_time + Clock::kFixedStep : 0;
}

// Choosing and chasing

void MobBasicBehavior::OnFrame() {
    PruneDead(_attack_aims);
    if (IsIdle()) {
        // An idle creature looks at the world's state each frame, which is how it wakes with the
        // others; `_isStop` still holds it back.
        _isActive = _mobs_controller_obj->isSmthActive;
        _attack_aims.clear();
        return StandStill();
    }

    // Both ways of choosing accept only what is nearer than this, so last frame's distance must
    // not linger.
    _shortestDistance = kFarAway;
    // Sensed aims go before the registry whatever the distances: one at 80 wins over a listed
    // creature at 20.
    if (_attack_aims.empty()) {
        SearchRegistry();
    } else {
        ChooseAmongAttackAims();
    }

    if (!_follow_aim) {
        _is_attacking = false;
        StandStill();
    } else if (FollowsFriend()) {
        StopBehaviorInViruseChange();
    } else if (DistanceTo(*_follow_aim) < _attack_radius) {
        _is_attacking = true;
        StandStill();
    } else if (isItSceneWithDestructGround) {
        ChaseOverCraters();
    } else {
        Chase();
    }
}

bool MobBasicBehavior::Spares(const Object& aim) const {
    return creatureType == CreatureType::Parasite && _player == aim;
}

void MobBasicBehavior::ChooseAmongAttackAims() {
    Object* nearest = nullptr;
    for (const Ref<Object>& aim : _attack_aims) {
        const float distance = DistanceTo(*aim);
        // The comparison is strict: of aims at 30, 12 and 12, the second is taken and the third
        // does not replace it.
        if (distance >= _shortestDistance || Spares(*aim)) continue;
        _shortestDistance = distance;
        nearest = aim.get();
    }
    if (!nearest) return;
    _follow_aim = _main_attack_aim = *nearest;
    Face(object(), nearest->position());
}

void MobBasicBehavior::SearchRegistry() {
    const MobsController& registry = *_mobs_controller_obj;
    // Each call narrows `_shortestDistance` for the next. With an enemy at 40, an ally at 25 and
    // the player at 30, the ally stays the aim. A creature without a side looks at no list.
    if (isItNextbot) {
        ConsiderList(registry.enemies);
        ConsiderList(registry.allies);
        ConsiderPlayer();
    } else if (isItEnemy) {
        ConsiderList(registry.nextbots);
        ConsiderList(registry.allies);
        ConsiderPlayer();
    } else if (isItAlly) {
        ConsiderList(registry.enemies);
        ConsiderList(registry.nextbots);
    }
}

void MobBasicBehavior::ConsiderList(const std::vector<Ref<Object>>& list) {
    const Ref<Object> nearest = Census::Of(game()).Nearest(list, object(), _shortestDistance);
    if (!nearest) return;
    _follow_aim = nearest;
    _shortestDistance = DistanceTo(*nearest);
}

void MobBasicBehavior::ConsiderPlayer() {
    if (!_player || Spares(*_player) || DistanceTo(*_player) >= _shortestDistance) return;
    _follow_aim = _player;
    _shortestDistance = DistanceTo(*_player);
}

/// The virus makes friends of targets.
bool MobBasicBehavior::FollowsFriend() const {
    // The flags are read anew each frame, so a change of side on either end counts at once. An aim
    // that is no creature can be a friend only to an ally, and only if it is the player.
    const Ref<MobBasicBehavior> other = _follow_aim->Get<MobBasicBehavior>();
    if (other) return (isItAlly && other->isItAlly) || (isItEnemy && other->isItEnemy);
    return isItAlly && _follow_aim->Has<PlayerManager>();
}

void MobBasicBehavior::ShowRunning(bool running) { anim->SetBool(creature_clips::kRun, running); }

void MobBasicBehavior::StandStill() {
    ShowRunning(false);
    agent->SetStopped(true);
}

void MobBasicBehavior::Chase() {
    // Read before `HeadForAim` renews the destination, so the run clip is judged by the path that
    // the creature had when the frame began.
    const bool hasPath = agent->hasPath();
    if (hasPath) {
        _is_attacking = false;
    } else if (isItNextbot) {
        return SeekAsNextbot();
    } else {
        AttackFromAfar();
    }
    if (!agent->enabled()) return;
    HeadForAim();
    if (const std::optional<bool> running = RunsInChase(hasPath)) ShowRunning(*running);
}

std::optional<bool> MobBasicBehavior::RunsInChase(bool hasPath) const {
    // A path held for 0.2 seconds leaves the clip alone and one held for 0.4 starts it, while a
    // lost path stops it without delay.
    if (hasPath && agent_hasPath_time <= kSteadyPathTime) return std::nullopt;
    return hasPath;
}

void MobBasicBehavior::HeadForAim() {
    agent->SetStopped(false);
    agent->SetDestination(_follow_aim->position());
}

void MobBasicBehavior::AttackFromAfar() {
    _is_attacking = _isItDistanceShootingMob;
    // Once listed, the aim is among those from which the next frame picks `_main_attack_aim`, the
    // one that the add-ons strike.
    if (_isItDistanceShootingMob) AddAttackAim(*_follow_aim);
}

// Contacts

void MobBasicBehavior::OnTriggerEnter(Collider& other) { Meet(other.object(), Touch::Trigger); }
void MobBasicBehavior::OnTriggerStay(Collider& other) { RestOn(other.object()); }

void MobBasicBehavior::OnContactEnter(const Contact& contact) {
    if (contact.object) Meet(*contact.object, Touch::Solid);
}

void MobBasicBehavior::OnContactStay(const Contact& contact) {
    if (contact.object) RestOn(*contact.object);
}

void MobBasicBehavior::OnLateFrame() { lastSpeed_ = agent->enabled() ? 0 : Get<Body>()->speed(); }

// If the last frame ended at 50 and the contact has already slowed the body to 3, the impact still
// counts as 50.
float MobBasicBehavior::impactSpeed() const { return std::max(lastSpeed_, Get<Body>()->speed()); }

void MobBasicBehavior::Meet(const Object& other, Touch touch) {
    if (isGrabbedWithGravityGun) return;
    const float speed = impactSpeed();
    if (speed > kDeadlySpeed && !isItNextbot) Run(DieOfImpact());
    // A nextbot at 60 survives, but like the dying it neither lands nor wakes anything with this
    // contact.
    if (speed >= kDeadlySpeed) return;
    if (other.HasTag(tags::kGround)) return Land();

    const bool voxels = other.Has<VoxelCollider>() || (touch == Touch::Solid && other.Has<DynamicVoxelObj>());
    // Voxels that are a body part or a creature do not wake the world; other voxels do, unless
    // they belong to the floor.
    if (voxels && !other.Has<PartOfBodyScript>() && !other.Has<MobBasicBehavior>()) {
        if (!IsPartOfTheGround(other)) WakeWorld();
    } else if (other.HasTag(tags::kMapBorder)) {
        _health = 0;
    }
}

void MobBasicBehavior::Land() {
    // After a fall that began at 10 seconds, a touch at 10.6 is ignored and one at 11.5 puts the
    // creature on its feet.
    if (!IsAirborne() || game().time() - time_of_last_fall <= kShortestFall) return;
    StandUp();
    if (!std::exchange(shouldDieWhenContactGround, false)) return;
    agent->SetStopped(false);
    _attack_aims.clear();
}

void MobBasicBehavior::RestOn(const Object& other) {
    // A fall through a vanished floor is left to `Land`, which also clears the flag and the old
    // aims.
    if (shouldDieWhenContactGround || isGrabbedWithGravityGun) return;
    if (IsAirborne() && other.HasTag(tags::kGround) && impactSpeed() < kDeadlySpeed) StandUp();
}

bool MobBasicBehavior::IsAirborne() const { return !agent->enabled() && Get<Body>()->usesGravity(); }

void MobBasicBehavior::LoseFooting() {
    // A second push in mid-air changes nothing, so `time_of_last_fall` keeps the start of the
    // fall.
    if (!agent->enabled()) return;
    agent->SetEnabled(false);
    Get<Body>()->SetKinematic(false).SetUsesGravity(true);
    time_of_last_fall = game().time();
}

void MobBasicBehavior::StandUp() {
    // The reverse of `LoseFooting`: the body is made kinematic before the agent takes over, so
    // that physics and agent do not both move it.
    Get<Body>()->SetKinematic(true).SetUsesGravity(false);
    agent->SetEnabled(true);
}

Routine MobBasicBehavior::DieOfImpact() {
    // Several contacts may each start this routine; setting zero twice does no more than once.
    co_await Seconds(kImpactDeathDelay);
    _health = 0;
}

}  // namespace rubble
