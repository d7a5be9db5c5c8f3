// The pickups that lie about a map, and what scatters them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/tags.h"

namespace rubble {

class LookAtScript;

/// Scatters the pickups over the ground, as its own children, shortly after the map starts.
class BonuseSpawn : public Component {
public:
    float xStartPoint = -170;
    float xEndPoint = 134;
    float zStartPoint = -131;
    float zEndPoint = 131;
    std::string ground_tag{tags::kGround};
    int number_of_jetpacks = 10;
    Ref<Object> jetpack;
    int number_of_tnt = 10;
    Ref<Object> tnt;
    int number_of_ak = 10;
    Ref<Object> ak;
    int number_of_rocket_boosters = 10;
    Ref<Object> rocket_boosters;
    int number_of_boxing_gloves = 10;
    Ref<Object> boxing_gloves;
    int number_of_shooting_hands = 10;
    Ref<Object> shooting_hand;
    int number_of_stingers = 10;
    Ref<Object> stinger;
    std::vector<Ref<Object>> all_the_bonuses;
    Ref<Object> _player;

    /// Places fewer where ground is hard to find.
    void SpawnAllTheBonuses();
    void DeleteAllTheBonuses();

private:
    void Needs(References& needs) const override {
        needs("jetpack", jetpack)("tnt", tnt)("ak", ak)("rocket_boosters", rocket_boosters)(
            "boxing_gloves", boxing_gloves)("shooting_hand", shooting_hand)("stinger", stinger)("_player", _player);
    }
    void OnStart() override;
    void Scatter(int count, Ref<Object> original);
};

/// Gives its bonus to the player who comes near, on foot or driving. It needs a `BonusRewardScript` beside it.
class BonusScript : public Component {
public:
    float radius = 3;
    std::string bonus_name{BonusesNames::jetpack_name};
    Ref<PlayerManager> _player_manager;
    /// A reward pickup is on offer.
    bool one_timeSendReward = false;
    /// When it was last offered.
    float period_of_time_between_ad_event = 0;
    /// Copied to where it is collected; may be none.
    Ref<Object> collectEffect;

    void GivePlayerBonuseAfterReward();
    void ReturnBonusToActive() { one_timeSendReward = false; }

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsPlayerInReach() const;
    void Offer();
};

/// Says whether a pickup is only offered, as a reward, and then shows its marker.
class BonusRewardScript : public Component {
public:
    bool isRawardable = false;
    Ref<Object> reward_icon;
    Ref<LookAtScript> icon_look_at;
    Ref<Object> aimForVideoIcon;

    void SetAim(Ref<Object> aim) { aimForVideoIcon = aim; }

private:
    void OnStart() override;
};

/// Shows the buttons that claim or dismiss the reward pickup on its object, until the player walks off.
class RewardPrompt : public Component {
public:
    Ref<Object> buttons;

private:
    void OnFrame() override;
    void OnDisable() override;
};

class BonusRotation : public Component {
public:
    /// In degrees a frame.
    float rotation_speed = 2;

private:
    void OnFrame() override { object().Rotate({0, rotation_speed, 0}); }
};

}  // namespace rubble
