// The bots of a flag match: the brain, the trigger finger and the health.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "modes/simulated_multiplayer/bot_health.h"
#include "voxel/tags.h"

namespace rubble {
class Animator;
class NavAgent;
class Text;
class Weapon;
}  // namespace rubble

namespace rubble::flag_to_flag {

class FlagToFlagGameController;
class SteveFlagGrabBotScript;

/// Remembers whose colliders an overlap has met.
class BotCache {
public:
    /// None for what is no bot's.
    Ref<SteveFlagGrabBotScript> BotOf(Collider& collider);

private:
    void RemoveInvalidEntries();

    std::vector<std::pair<Ref<Collider>, Ref<SteveFlagGrabBotScript>>> entries_;
};

/// Holds and lets go of the trigger of a bot's gun.
class SteveFlagGrabShootingScript : public Component {
public:
    Ref<Object> ak;

    void StartShooting(bool shoot);

private:
    void OnStart() override;

    Ref<Weapon> ak_shoot_beh;
};

/// Draws an aim whenever it has none and runs there, shooting. With the enemy's flag it runs home.
class SteveFlagGrabBotScript : public Component {
public:
    /// In the order of the draw, whose higher numbers all mean roaming.
    enum class Action { Chase, FetchFlag, Roam };

    bool isBlueBot = false;
    Ref<FlagToFlagGameController> flag_to_flag;
    Ref<NavAgent> agent;
    /// It has the bools "run", "shooting" and "dead", and the trigger "death".
    Ref<Animator> steve_anim;
    Ref<Text> steve_bot_name_text;
    /// Turns to face enemies, while the agent turns the bot's own object.
    Ref<Object> steve_bot_body;
    Ref<SteveFlagGrabShootingScript> steve_shooting_script;
    Ref<Object> flag_on_back;
    Ref<Object> bots_face_cam;
    Ref<AudioSource> deathSound;
    /// Templates.
    Ref<Object> flag_to_throw;
    Ref<Object> grave;

    /// How far it notices enemies that it does not chase.
    float angry_radius = 20;
    LayerMask blue_team_layers, red_team_layers;
    /// Where it roams.
    Vec2 xRange, zRange;
    std::string ground_tag{tags::kGround};

    Action cur_random_action = Action::Chase;
    Ref<Object> follow_aim;
    /// The enemy that the last scan found.
    Ref<Object> point_for_look_at;
    bool is_he_grabbed_flag = false;

    void FlagGrabbed();
    /// Only the first call counts.
    void SteveKilled();
    void SetUpName(std::string name);
    const std::string& ReturnName() const;
    bool ReturnActiveStatus() const { return isBotActive; }
    void SentInfoToDeadPool(const std::string&) {}

private:
    void Needs(References& needs) const override {
        needs("flag_to_flag", flag_to_flag)("agent", agent)("steve_anim", steve_anim)(
            "steve_bot_name_text", steve_bot_name_text)("steve_bot_body", steve_bot_body)(
            "steve_shooting_script", steve_shooting_script)("flag_on_back", flag_on_back)(
            "bots_face_cam", bots_face_cam)("deathSound", deathSound)("flag_to_throw", flag_to_throw)("grave", grave);
    }
    void OnFrame() override;
    void OnDestroy() override { DropGroundPoint(); }
    void SetRunning(bool running);
    void StartShooting(bool shoot) { steve_shooting_script->StartShooting(shoot); }
    void RunHome();
    void Follow();
    void TurnBody();
    void ChooseWhatToDo();
    Ref<Object> NearestEnemy() const;
    Ref<Object> NewGroundPoint();
    void DropGroundPoint();
    void CheckAimsNearby();
    bool IsEnemy(Collider& collider);
    void DropFlag();
    void DeleteBody() { object().Destroy(); }

    bool isBotActive = true;
    bool isBotAlive = true;
    BotCache cached_bots;
    /// The object that it made to roam to, and must remove.
    Ref<Object> groundPoint_;
};

/// A flag bot's health. A team bullet kills at once; whatever hurts it through the base class, at its next step.
class SteveBotFlagGrabHealthManager : public simulated_multiplayer::SteveBotHealthManager {
public:
    Ref<SteveFlagGrabBotScript> steve_flag_grab_bot;

    /// Hides the base class's, which it does not override.
    void SteveBotHit(float damage);
    bool IsThisBulletKilledBot(float damage) const { return health > 0 && health - damage <= 0; }

private:
    void OnFrame() override { DieIfSpent(); }
    void DieIfSpent();

    bool isBotDead = false;
};

}  // namespace rubble::flag_to_flag
