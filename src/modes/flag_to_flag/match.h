// A series of capture-the-flag matches: the player and two bots in blue against three bots in red.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {
class Text;
}

namespace rubble::flag_to_flag {

class FlagToFlagPlayerSpawnerScript;
class PlayerFlagToFlagScript;

/// Places each match, counts it down and keeps the score. A team scores by bringing the other's flag home or by
/// outliving its bots, and every point ends the match.
class FlagToFlagGameController : public Component {
public:
    using List = std::vector<Ref<Object>>;

    int needed_num_of_points_to_win = 7;
    /// The player takes the last blue slot.
    int num_of_one_side_players = 3;
    /// False during the countdown.
    bool isGameStarted = false;
    bool isSessionFinished = false;
    int blue_points = 0, red_points = 0;

    Ref<Object> BlueBotInit, RedBotInit;
    List blue_bots_init_pos_pointers, red_bots_init_pos__pointers;
    std::vector<std::string> blue_bots_names, red_bots_names;
    /// The members of this match, the player among them. A bot leaves its list when it dies.
    List blue_bots, red_bots;
    Ref<PlayerFlagToFlagScript> player_flagToFlag;
    Ref<FlagToFlagPlayerSpawnerScript> ftf_player_spawn_manager;
    List graves;

    Ref<Object> blue_flag_init, red_flag_init;
    /// The flags on the field; none while they are carried. Where they first stand is their home.
    Ref<Object> blue_flag, red_flag;
    Ref<Object> blue_base, red_base;

    Ref<Text> blue_points_text, red_points_text;
    Ref<Object> prematch_count_panel;
    Ref<Text> PreMatchCountDown;
    Ref<Object> BlueWinsPanel, RedWinsPanel;
    Ref<Object> flag_stolen_panel;
    /// The HUD has a dot for each member.
    Ref<Object> blue_indicator_init, red_indicator_init;
    Ref<Object> blue_indicators_holder, red_indicators_holder;
    List blue_dots, red_dots;

    /// What a dead player watches through.
    List blue_bots_face_cams;
    int cur_bot_cam_index = 0;

    Event<> onMatchPlaced;
    /// Raised with each number of the countdown.
    Event<> onCount;
    Event<> onMatchStart;
    /// Raised with whether the point is blue's, before the next match is placed.
    Event<bool> onPoint;

    /// The scores stand still once the series is finished.
    void ChangeBlueScore(int points) { ChangeScore(true, points); }
    void ChangeRedScore(int points) { ChangeScore(false, points); }
    /// Gives a team a point and ends the match.
    void AwardMatch(bool toBlue);
    /// Ends the match, with or without a point.
    void FlagReachedBase();
    void SetUpNewMatch();
    bool ReturnGameStartedStatus() const { return isGameStarted; }

    /// Takes a dropped flag as that team's, unless it has one on the field.
    void SetUpNewFlag(bool blue, Object& flag);
    void AddNewGraveToTheList(Object& grave);
    /// Leaves a copy of `grave` under a member until the next match.
    void Bury(const Object& member, const Object& grave);

    void TurnOnCurIndexCam(bool turn);
    void TurnNextBotsCam() { StepCamera(1); }
    void TurnPreviousBotsCam() { StepCamera(-1); }

private:
    void Needs(References& needs) const override {
        needs("BlueBotInit", BlueBotInit)("RedBotInit", RedBotInit)("player_flagToFlag", player_flagToFlag)(
            "ftf_player_spawn_manager", ftf_player_spawn_manager)("blue_flag_init", blue_flag_init)(
            "red_flag_init", red_flag_init)("blue_base", blue_base)("red_base", red_base)(
            "blue_points_text", blue_points_text)("red_points_text", red_points_text)(
            "prematch_count_panel", prematch_count_panel)("PreMatchCountDown", PreMatchCountDown)(
            "BlueWinsPanel", BlueWinsPanel)("RedWinsPanel", RedWinsPanel)("flag_stolen_panel", flag_stolen_panel)(
            "blue_indicator_init", blue_indicator_init)("red_indicator_init", red_indicator_init)(
            "blue_indicators_holder", blue_indicators_holder)("red_indicators_holder", red_indicators_holder);
    }
    void OnStart() override;
    void OnFrame() override;
    void ChangeScore(bool blue, int points);
    void PlaceFlags();
    void PlaceMembers();
    Routine CountDown();
    void CheckTeams();
    void StepCamera(int step);

    Ref<FlagToFlagPlayerSpawnerScript> player_spawn_script;
    Vec3 blue_flag_pos_init, red_flag_pos_init;
    bool is_watching_mode_activated = false;
};

/// Where a bot or the player stands.
Vec3 FeetOf(const Object& member);
/// Where what a member leaves behind comes to rest, even if the member is in the air.
Vec3 GroundUnder(const Object& member);

}  // namespace rubble::flag_to_flag
