/*
 * Drives the bots of a flag match frame by frame. While the match runs, OnFrame sends a bot either
 * home with the flag or after follow_aim; when that aim is destroyed or switched off, Follow draws
 * a new one. CheckAimsNearby finds enemies through the cache and sets both the trigger and what
 * the body turns to. Damage reaches SteveKilled through the health component, which takes the bot
 * off its team at once and leaves the body to be deleted later.
 */
#include "modes/flag_to_flag/flag_bot.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "modes/flag_to_flag/flag_player.h"
#include "modes/flag_to_flag/match.h"
#include "modes/simulated_multiplayer/bot_senses.h"
#include "sandbox/world/weapon.h"

namespace rubble::flag_to_flag {
namespace {

/// One lot to chase, one to fetch the flag and three to roam.
constexpr int kLots = 5;
constexpr float kFiringRange = 50;
constexpr float kArrivalDistance = 5;
constexpr float kProbeHeight = 100;
/// The share of the way to an enemy that the body turns in a second.
constexpr float kTurnRate = 5;
constexpr float kBodyLifetime = 1.9f;

}  // namespace

// Searches the known colliders before asking for the component. Only hits are stored, so a
// collider without a bot is looked up on each call; dead entries are cleared just before a new one
// is added, which keeps the list from growing over many matches.
Ref<SteveFlagGrabBotScript> BotCache::BotOf(Collider& collider) {
    for (const auto& [known, bot] : entries_) {
        if (known == collider) return bot;
    }
    const auto bot = collider.Get<SteveFlagGrabBotScript>();
    if (!bot) return nullptr;
    RemoveInvalidEntries();
    entries_.emplace_back(collider, bot);
    return bot;
}

void BotCache::RemoveInvalidEntries() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.first || !entry.second; });
}

void SteveFlagGrabShootingScript::OnStart() { ak_shoot_beh = ak->Get<Weapon>(); }

void SteveFlagGrabShootingScript::StartShooting(bool shoot) {
    // What the press asks for does not matter: a bot's rifle never runs out.
    if (ak_shoot_beh) shoot ? ak_shoot_beh->PullTrigger() : ak_shoot_beh->ReleaseTrigger();
}

void SteveFlagGrabBotScript::FlagGrabbed() {
    is_he_grabbed_flag = true;
    flag_on_back->SetActive(true);
    DropGroundPoint();
}

void SteveFlagGrabBotScript::SetUpName(std::string name) { steve_bot_name_text->SetText(std::move(name)); }

const std::string& SteveFlagGrabBotScript::ReturnName() const { return steve_bot_name_text->text(); }

// Before the start neither branch runs, so bots that were just placed get no orders during the
// countdown.
void SteveFlagGrabBotScript::OnFrame() {
    if (flag_to_flag->isSessionFinished) {
        SetRunning(false);
        StartShooting(false);
    } else if (flag_to_flag->isGameStarted) {
        SetRunning(true);
        is_he_grabbed_flag ? RunHome() : Follow();
    }
}

// The shooting pose goes with running and does not show whether the trigger is held.
void SteveFlagGrabBotScript::SetRunning(bool running) {
    steve_anim->SetBool("run", running);
    steve_anim->SetBool("shooting", running);
    agent->SetStopped(!running);
}

void SteveFlagGrabBotScript::RunHome() {
    follow_aim = isBlueBot ? flag_to_flag->blue_base : flag_to_flag->red_base;
    agent->SetDestination(follow_aim->position());
    if (cur_random_action == Action::FetchFlag) CheckAimsNearby();
}

void SteveFlagGrabBotScript::Follow() {
    if (!follow_aim || !follow_aim->active()) {
        ChooseWhatToDo();
        StartShooting(false);
        return;
    }
    const Vec3 aim = FeetOf(*follow_aim);
    const float distance = Distance(aim, object().position());
    agent->SetDestination(aim);
    if (cur_random_action == Action::Roam) {
        // Destroying the point leaves follow_aim empty, so the next frame draws a new plan.
        if (distance < kArrivalDistance) return DropGroundPoint();
        CheckAimsNearby();
    } else if (cur_random_action == Action::Chase) {
        StartShooting(distance < kFiringRange);
        // An agent turns only while it walks, so two who have caught each other would shoot past for ever.
        if (distance < kArrivalDistance) simulated_multiplayer::YawTowards(object(), aim, kTurnRate);
    }
    TurnBody();
}

void SteveFlagGrabBotScript::TurnBody() {
    if (cur_random_action != Action::Chase && point_for_look_at) {
        simulated_multiplayer::TurnTowards(*steve_bot_body, FeetOf(*point_for_look_at), kTurnRate);
    } else {
        steve_bot_body->SetLocalRotation({});
    }
}

// A draw of 0 chases, 1 fetches, and 2, 3 and 4 are cut down to Roam. A chase without enemies or a
// fetch while the flag is carried yields no aim and is drawn again; Roam ends the loop in either
// case.
void SteveFlagGrabBotScript::ChooseWhatToDo() {
    do {
        cur_random_action = std::min(static_cast<Action>(game().random().Int(0, kLots)), Action::Roam);
        switch (cur_random_action) {
            case Action::Chase: follow_aim = NearestEnemy(); break;
            case Action::FetchFlag: follow_aim = isBlueBot ? flag_to_flag->red_flag : flag_to_flag->blue_flag; break;
            case Action::Roam: follow_aim = NewGroundPoint(); break;
        }
        // Ground that was not found is looked for again in the next frame.
    } while (!follow_aim && cur_random_action != Action::Roam);
}

Ref<Object> SteveFlagGrabBotScript::NearestEnemy() const {
    const auto& enemies = isBlueBot ? flag_to_flag->red_bots : flag_to_flag->blue_bots;
    // Members that are gone count as infinitely far, so they lose to those still there. If all are
    // gone, an empty reference comes back and ChooseWhatToDo draws again.
    const auto nearest = std::ranges::min_element(enemies, {}, [&](const Ref<Object>& enemy) {
        return enemy ? Distance(FeetOf(*enemy), object().position()) : kInfinity;
    });
    return nearest == enemies.end() ? nullptr : *nearest;
}

Ref<Object> SteveFlagGrabBotScript::NewGroundPoint() {
    Random& random = game().random();
    const auto drawOrigin = [&] {
        // The x and y of zRange are the two ends of the z range.
        return Vec3{random.Float(xRange.x, xRange.y), kProbeHeight, random.Float(zRange.x, zRange.y)};
    };
    const auto ground = simulated_multiplayer::FindGround(object(), ground_tag, drawOrigin);
    groundPoint_ = ground ? Ref(game().Create("GroundPoint", *ground)) : nullptr;
    return groundPoint_;
}

void SteveFlagGrabBotScript::DropGroundPoint() {
    if (groundPoint_) groundPoint_->Destroy();
}

void SteveFlagGrabBotScript::CheckAimsNearby() {
    // Logged on every look round on purpose: the line traces the bot's brain.
    game().log().Info("CheckAimsNearby");
    point_for_look_at = nullptr;
    const QueryFilter enemies{isBlueBot ? red_team_layers : blue_team_layers};
    for (const Ref<Collider>& collider : game().physics().OverlapSphere(object().position(), angry_radius, enemies)) {
        // The last match in the overlap's order wins, which need not be the nearest.
        if (IsEnemy(*collider)) point_for_look_at = collider->object();
    }
    StartShooting(static_cast<bool>(point_for_look_at));
}

bool SteveFlagGrabBotScript::IsEnemy(Collider& collider) {
    if (const Ref<SteveFlagGrabBotScript> bot = cached_bots.BotOf(collider)) return bot->isBlueBot != isBlueBot;
    // The player is on the blue side, so only red bots count the player as an enemy.
    return !isBlueBot && collider.object().Has<PlayerFlagToFlagScript>();
}

void SteveFlagGrabBotScript::SteveKilled() {
    if (!std::exchange(isBotAlive, false)) return;
    // Keeps FlagManagerScript from handing a flag to the body.
    isBotActive = false;
    SetRunning(false);
    StartShooting(false);
    steve_anim->SetBool("dead", true);
    steve_anim->SetTrigger("death");
    deathSound->Play();
    DropFlag();
    flag_to_flag->Bury(object(), *grave);

    // Otherwise OnFrame would set the body running again.
    SetEnabled(false);
    // The body stays for 1.9 seconds, and while listed it would count as a living member in
    // CheckTeams and keep its dot.
    std::erase(isBlueBot ? flag_to_flag->blue_bots : flag_to_flag->red_bots, object());
    After(kBodyLifetime, &SteveFlagGrabBotScript::DeleteBody);
}

void SteveFlagGrabBotScript::DropFlag() {
    flag_on_back->SetActive(false);
    // A body that slides into its base has nothing to score with.
    if (!std::exchange(is_he_grabbed_flag, false) || !flag_to_flag->isGameStarted) return;
    const Vec3 spot = object().position();
    // A bot carries the other team's flag, so a blue one drops the red flag and passes false.
    flag_to_flag->SetUpNewFlag(!isBlueBot, flag_to_throw->Copy(spot));
    game().log().Info("Throwed Flag Spawned({:.2f}, {:.2f}, {:.2f})", spot.x, spot.y, spot.z);
}

void SteveBotFlagGrabHealthManager::SteveBotHit(float damage) {
    if (health > 0) health -= damage;
    DieIfSpent();
}

// Runs on each hit and in each frame, since the base class can lower the health without going
// through SteveBotHit; isBotDead lets the death happen once.
void SteveBotFlagGrabHealthManager::DieIfSpent() {
    if (health > 0 || std::exchange(isBotDead, true)) return;
    steve_flag_grab_bot->SteveKilled();
    game().log().Info("{}killed", object().name());
}

}  // namespace rubble::flag_to_flag
