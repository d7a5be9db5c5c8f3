/*
 * Runs a bot as a chain of activities, most of them timed routines. ChooseWhatToDo draws one and
 * Begin starts it; the activity raises its flag, waits, lowers the flag and chooses again, which
 * keeps the chain going. Walking is driven by OnFrame instead and may overlap with shooting. The
 * activities share point_look_at, towards which OnFrame turns the body and the eyes. Tools,
 * weapons, building and driving are worked through the bot's other components.
 */
#include "modes/simulated_multiplayer/bot_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/container.h"
#include "modes/simulated_multiplayer/bot_driving.h"
#include "modes/simulated_multiplayer/bot_senses.h"
#include "modes/simulated_multiplayer/bot_weapons.h"
#include "modes/simulated_multiplayer/house_building.h"
#include "modes/simulated_multiplayer/vehicle_building.h"
#include "sandbox/combat/damage.h"
#include "sandbox/combination/entety_factory.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/weapons/placement.h"
#include "sandbox/world/markers.h"

namespace rubble::simulated_multiplayer {
namespace {

struct Span {
    float least, most;

    float Draw(Random& random) const { return random.Float(least, most); }
};

// In seconds.
constexpr Span kFirstChoice{0.5f, 2};
constexpr Span kStay{3, 13};
constexpr Span kShooting{4, 25};
constexpr float kPlacingTime = 2.5f;
constexpr float kDrivingTime = 10;
constexpr float kDyingTime = 1.5f;
constexpr float kPatience = 1;

constexpr float kWalkTargetHeight = 1;
constexpr float kArrivalDistance = 1;
constexpr float kLeastHeadway = 1;
/// How far beside its aim a pursuit leads.
constexpr Span kPursuitOffset{-15, 15};
constexpr float kVehicleSearchRadius = 20;

constexpr int kMostPursued = 2;
constexpr int kMostKinds = 2;
constexpr int kMostVehicles = 2;
constexpr int kMostCreatures = 3;

constexpr float kBodyTurnRate = 15;
constexpr float kHeadTurnRate = 5;
constexpr float kTestTurnRate = 3;
// Compared with a squared length, so a look point within 0.00001 of the origin counts as none.
constexpr float kLeastSquaredLookPoint = 1e-10f;

// Int leaves out its upper bound: three templates give index 0 or 1, and a single one gives 0. An
// empty list gives null, which SpawnObj skips.
Ref<Object> PickAnyButLast(const std::vector<Ref<Object>>& templates, Random& random) {
    return templates.empty() ? nullptr : templates[random.Int(0, static_cast<int>(templates.size()) - 1)];
}

}  // namespace

Activity DrawActivity(Random& random) {
    using enum Activity;
    constexpr Activity kShares[] = {Walk, Spawn, Shoot, Stay, Drive, BuildHouse, Walk, Walk, Walk};
    const Activity drawn = random.Pick(kShares);
    // Int(0, 2) gives 0 or 1, so half of the BuildHouse draws become BuildVehicle, one in eighteen
    // of all draws for each.
    return drawn == BuildHouse && random.Int(0, 2) == 1 ? BuildVehicle : drawn;
}

void SteveBotController::OnStart() { After(kFirstChoice.Draw(game().random()), &SteveBotController::ChooseWhatToDo); }

// The order matters. Walk clears the look point while the bot is under way, then Pursue or
// WatchNewBlock may set it again. So a bot that shoots on the run faces its aim, while one that
// only walks has no look point and skips the turning.
void SteveBotController::OnFrame() {
    if (isRunning) Walk();
    isShooting ? Pursue() : WatchNewBlock();
    if (!hasLookPoint()) return;
    YawTowards(*steve_rig_body, point_look_at, kBodyTurnRate);
    TurnTowards(*steve_bot_cam, point_look_at, kHeadTurnRate);
}

bool SteveBotController::hasLookPoint() const { return LengthSquared(point_look_at) >= kLeastSquaredLookPoint; }

// isRunning is left out because a walk may go on beneath another activity.
bool SteveBotController::CheckIsSteveReadyDoSmth() const {
    return !(isStaying || isShooting || isSpawning || isDriving || isBuilding || isVehBuilding);
}

// A busy bot drops the draw. This happens when a walk ends during shooting, and ManageShooting
// then chooses once it is over.
void SteveBotController::ChooseWhatToDo() {
    const Activity activity = DrawActivity(game().random());
    if (CheckIsSteveReadyDoSmth()) Begin(activity);
}

void SteveBotController::Begin(Activity activity) {
    switch (activity) {
        case Activity::Walk: SetUpWalking(); break;
        case Activity::Spawn: Run(SpawnObj()); break;
        case Activity::Shoot: Run(ManageShooting()); break;
        case Activity::Stay: Run(ConfigureStaying()); break;
        case Activity::Drive: Run(ConfigureDriving()); break;
        case Activity::BuildHouse: Run(ConfigureHouseBuilding()); break;
        // Only this handle is kept, since FinishVehBuilding has to stop the routine from outside.
        case Activity::BuildVehicle: vehicleBuilding_ = Run(ConfigureVehicleBuilding()); break;
    }
}

// The health component runs this routine, not the brain that its first step disables.
Routine SteveBotController::SteveKilled() {
    SetEnabled(false);
    anim->SetBool("dead", true);
    anim->SetTrigger("death");
    _agent->SetStopped(true);
    death_sound->Play();
    co_await Seconds(kDyingTime);
    object().Destroy();
}

// Walking and standing

void SteveBotController::SetUpWalking() {
    if (!isRunning) RunTo(ChooseRandompoint());
}

Vec3 SteveBotController::ChooseRandompoint() const {
    Random& random = game().random();
    return {random.Float(Xmin, Xmax), kWalkTargetHeight, random.Float(Zmin, Zmax)};
}

void SteveBotController::RunTo(Vec3 point) {
    isRunning = true;
    point_to_reach = point;
    _agent->SetDestination(point);
    // With infinity as the best so far, the first finite distance counts as headway and starts the
    // clock for this walk.
    leastWayLeft_ = kInfinity;
    anim->SetBool("run", true);
    run_sound->Play();
}

void SteveBotController::Walk() {
    // Set on every frame because an arrival that draws another walk clears it below, after RunTo
    // has set it.
    anim->SetBool("run", true);
    if (Distance(object().position(), point_to_reach) >= kArrivalDistance) {
        // Without a look point OnFrame leaves the body alone, and the zero local rotation lines it
        // up with the object that the agent moves.
        point_look_at = {};
        steve_rig_body->SetLocalRotation({});
        // A lost path or a stalled walk falls through to the arrival code, so a blocked bot still
        // gets its next activity instead of waiting for good.
        if (_agent->hasPath() && MakesHeadway()) return;
        _agent->ResetPath();
    }
    // Cleared before choosing, as SetUpWalking ignores a new walk while this is set.
    isRunning = false;
    ChooseWhatToDo();
    anim->SetBool("run", false);
    run_sound->Stop();
}

// Only a gain of more than 1 on the best distance counts. From a best of 20, reaching 19.5 changes
// nothing, while 18.9 becomes the new best and restarts the clock. After one second without such a
// gain this returns false.
bool SteveBotController::MakesHeadway() {
    if (const float wayLeft = _agent->remainingDistance(); wayLeft < leastWayLeft_ - kLeastHeadway) {
        leastWayLeft_ = wayLeft;
        headwayTime_ = game().time();
    }
    return game().time() < headwayTime_ + kPatience;
}

Routine SteveBotController::ConfigureStaying() {
    anim->SetBool("run", false);
    isStaying = true;
    _agent->speed = 0;
    co_await Seconds(kStay.Draw(game().random()));
    // Each activity lowers its flag before it asks for the next. Otherwise CheckIsSteveReadyDoSmth
    // would refuse the draw and nothing would ask again.
    isStaying = false;
    ChooseWhatToDo();
    _agent->speed = agent_run_speed;
}

// Shooting

Routine SteveBotController::ManageShooting() {
    TurnWeaponsOutTheList(false);
    isShooting = true;
    CheckAttackAims();
    const float seconds = kShooting.Draw(game().random());
    const int found = static_cast<int>(attack_aims.size());
    // With the upper bound left out, no aim gives 0, one or two aims give 1, and three or more
    // give 1 or 2. The count never exceeds what was found, so the copy below stays in range.
    const int pursued = game().random().Int(std::min(found, 1), std::min(found, kMostPursued + 1));
    follow_aims.assign(attack_aims.begin(), attack_aims.begin() + pursued);

    steve_bot_weap_contr->Switch_To_Random_Weapon();
    steve_bot_weap_contr->Hit_Weapon();
    anim->SetBool("shooting", true);
    co_await Seconds(seconds);
    anim->SetBool("shooting", false);
    isShooting = false;
    steve_bot_weap_contr->StopHitting();
    // Once its aims are gone it stands still, and no arrival would ever choose for it.
    if (!isRunning) ChooseWhatToDo();
}

void SteveBotController::CheckAttackAims() {
    attack_aims = AimsAround(object(), checking_attack_aims_radius, [](const Object& other) {
        return IsCreatureOrPlayer(other) || other.Has<SteveBotController>();
    });
}

// Two cases look alike but differ. If nothing was found at the start, the bot wanders while it
// shoots. If all that it followed have since gone, it picks no new target and only finishes the
// run it is on.
void SteveBotController::Pursue() {
    if (follow_aims.empty()) return SetUpWalking();
    const auto aim = std::ranges::find_if(follow_aims, [](const Ref<Object>& entry) { return bool(entry); });
    if (aim == follow_aims.end()) return;
    point_look_at = (*aim)->position();
    // The look point follows the aim on every frame, but the destination stays fixed until the run
    // ends. A new one is then set up to 15 to either side on x and z.
    if (isRunning) return;
    Random& random = game().random();
    RunTo(point_look_at + Vec3{kPursuitOffset.Draw(random), 0, kPursuitOffset.Draw(random)});
}

// Placing creatures and vehicles

SpawnKind SteveBotController::SetNewObjForSpawn(Ref<Object> original) {
    return original ? SpawnKindOf(*original) : SpawnKind::None;
}

Routine SteveBotController::SpawnObj() {
    _agent->SetStopped(true);
    anim->SetBool("shooting", true);
    isSpawning = true;
    TakeOut(*gravity_gun_obj);

    Random& random = game().random();
    // Gives one or two rounds, each of one or two vehicles or one to three creatures. At 2.5
    // seconds a copy, the longest case of two rounds of three creatures takes 15 seconds.
    for (int kinds = random.Int(1, kMostKinds + 1); kinds > 0; --kinds) {
        const bool isVehicle = random.Int(0, 2) == 1;
        const Ref<Object> original = PickAnyButLast(isVehicle ? cars : mobs, random);
        const int count = random.Int(1, (isVehicle ? kMostVehicles : kMostCreatures) + 1);
        if (original) co_await SpawnCopies(original, count);
    }

    isSpawning = false;
    gravity_gun_obj->SetActive(false);
    ChooseWhatToDo();
    _agent->SetStopped(false);
    anim->SetBool("shooting", false);
}

Routine SteveBotController::SpawnCopies(Ref<Object> original, int count) {
    for (; count > 0; --count) {
        const std::optional<Vec3> point = FindGroundAround(object(), ground_tag, xStartPoint, xEndPoint);
        // The bot turns to the spot during the wait, before anything appears there.
        if (point) point_look_at = *point;
        co_await Seconds(kPlacingTime);
        // Checked after the wait, so a copy without ground takes as long as any other and is then
        // skipped, not tried again.
        if (!point) continue;
        EntetyFactory* const factory = game().services().TryResolve<EntetyFactory>();
        PlaceTemplate(*original, {SetNewObjForSpawn(original), *point, object().position(), factory}, *_mobs_controller)
            .Add<BotsOwnWork>();
        onPlaced.Raise(*point);
    }
}

// Driving

Routine SteveBotController::ConfigureDriving() {
    car_to_drive = FindVehicle();
    // With no vehicle in reach, or only the player's, the bot chooses again at once.
    if (car_to_drive && car_to_drive != _player_veh_driving->vehicle) {
        GetInOutCar(true, *car_to_drive);
        isDriving = true;
        steve_bot_veh_controller->Driving(*car_to_drive, true);
        co_await Seconds(kDrivingTime);
        // Leaving mirrors entering: the controls are given up while the bot is still seated, and
        // only then does it get out.
        steve_bot_veh_controller->Driving(*car_to_drive, false);
        GetInOutCar(false, *car_to_drive);
        isDriving = false;
    }
    ChooseWhatToDo();
}

Ref<Object> SteveBotController::FindVehicle() const {
    for (const Ref<Collider>& collider : CollidersAround(object(), kVehicleSearchRadius)) {
        Object& vehicle = collider->object();
        // A balloon has no seat.
        const bool canBeDriven = vehicle.Has<VehicleHealthManager>() && vehicle.Has<SaveRotationForCam>();
        // The driving script takes a vehicle off this list for the length of a drive, so one that
        // another bot is driving is passed over.
        if (canBeDriven && MobsController::IsListed(_mobs_controller->vehicles, vehicle)) return vehicle;
    }
    return nullptr;
}

void SteveBotController::GetInOutCar(bool turn, const Object& vehicle) {
    // Its box must never be live below the vehicle, whose body would take it in.
    if (turn) {
        Get<BoxCollider>()->SetEnabled(false);
        // Read after parenting, so the position is relative to the seat. A bot that stood 2 to the
        // left of it gets out 2 to the left, wherever the vehicle has gone since.
        get_in_init_pos = object().SetParent(vehicle.Get<SaveRotationForCam>()->ob_for_spin).localPosition();
    } else {
        // The offset is in the seat's frame, so it must be applied before the parent is removed.
        object().SetLocalPosition(get_in_init_pos).SetParent(nullptr);
        // That spot may now be over a treetop, which it could never leave, or beyond the edge of the map.
        if (!_agent->Warp(Flat(object().position()))) _agent->Warp(Flat(vehicle.position()));
        Get<BoxCollider>()->SetEnabled(true);
    }
    steve_rig_body->SetActive(!turn);
}

// Building

Routine SteveBotController::ConfigureHouseBuilding() {
    TakeOut(*building_weapon);
    isBuilding = true;
    _agent->SetStopped(true);
    anim->SetBool("shooting", true);
    // The builder sets how long this lasts. Meanwhile WatchNewBlock keeps the bot facing the
    // newest block.
    co_await Seconds(steve_bot_building_manager->ChooseRandomBuildingAndReturnTimeForSpawn());
    anim->SetBool("shooting", false);
    _agent->SetStopped(false);
    isBuilding = false;
    ChooseWhatToDo();
}

Routine SteveBotController::ConfigureVehicleBuilding() {
    TakeOut(*veh_building_weapon);
    isVehBuilding = true;
    anim->SetBool("shooting", true);
    co_await Seconds(steve_car_build->LoadFileAndReturnTimeForSpawn());
    anim->SetBool("shooting", false);
    isVehBuilding = false;
    ChooseWhatToDo();
}

void SteveBotController::FinishVehBuilding() {
    // Stopped first, or the routine would wake later, clear the flag of a newer build and choose a
    // second time.
    vehicleBuilding_.Stop();
    isVehBuilding = false;
    _agent->SetStopped(false);
    ChooseWhatToDo();
}

// OnFrame calls this only while the bot is not shooting. With neither flag set, the look point
// stays as it was.
void SteveBotController::WatchNewBlock() {
    if (isBuilding) point_look_at = steve_bot_building_manager->ReturnNewBlockPosToLookAt();
    if (isVehBuilding) point_look_at = steve_car_build->ReturnNewBlockPosToLookAt();
}

void SteveBotController::TakeOut(Object& tool) {
    TurnWeaponsOutTheList(false);
    tool.SetActive(true);
    // One past the last index, so it names none of the listed weapons while a tool is in hand.
    steve_bot_weap_contr->Switch_Cur_Weapon(static_cast<int>(steve_bot_weap_contr->weapons.size()));
}

void SteveBotController::TurnWeaponsOutTheList(bool turn) {
    for (const Ref<Object>& tool : {gravity_gun_obj, building_weapon, veh_building_weapon}) tool->SetActive(turn);
}

// Turns about the vertical only, at a fifth of the rate of a bot's body.
void RotLookAtTest::OnFrame() {
    point_look_at = aim->position();
    YawTowards(*steve_rig_body, point_look_at, kTestTurnRate);
}

}  // namespace rubble::simulated_multiplayer
