/*
 * Runs a session as a chain of matches. SetUpNewMatch places flags and members and starts
 * CountDown, which sets isGameStarted. A match ends when a base calls AwardMatch or when
 * CheckTeams finds a team without living bots; FlagReachedBase then clears the teams and sets up
 * the next one. When a score reaches the goal, isSessionFinished makes the scoring and set-up
 * methods return at once, so the last field stays as it is.
 */
#include "modes/flag_to_flag/match.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "modes/flag_to_flag/flag_bot.h"
#include "modes/flag_to_flag/flag_player.h"
#include "modes/simulated_multiplayer/player_names.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"

namespace rubble::flag_to_flag {
namespace {

using List = FlagToFlagGameController::List;

constexpr int kFirstCount = 5;
constexpr float kGravePitch = -90;

/// The player is on a layer of its own, and so never keeps a team alive.
bool HasLivingBot(const List& members, Layer team) {
    return std::ranges::any_of(
        members, [&](const Ref<Object>& member) { return member && member->layer() == team && member->active(); });
}

void DestroyAll(List& objects) {
    // The list is emptied before the first object goes, so nothing that runs on destruction can
    // change the one being walked.
    for (const Ref<Object>& object : std::exchange(objects, {})) {
        if (object) object->Destroy();
    }
}

SteveFlagGrabBotScript& PlaceBot(const Object& original, const Object& spot, const std::string& name, List& team) {
    SteveFlagGrabBotScript& bot = *original.Copy(spot.position()).Get<SteveFlagGrabBotScript>();
    bot.SetUpName(name);
    team.emplace_back(bot.object().SetActive(true));
    return bot;
}

void FitDots(List& dots, std::size_t count, const Object& original, Object& holder) {
    while (dots.size() < count) dots.emplace_back(original.Copy(holder).SetActive(true));
    for (; dots.size() > count; dots.pop_back()) dots.back()->Destroy();
}

}  // namespace

Vec3 FeetOf(const Object& member) {
    return member.position() - kUp * (member.Has<PlayerManager>() ? PlayerManager::kEyeHeight : 0);
}

Vec3 GroundUnder(const Object& member) {
    const Vec3 feet = FeetOf(member);
    // The ray starts one unit above the feet, so that ground level with them or slightly higher is
    // still hit.
    const auto ground = member.game().physics().Raycast({feet + kUp, -kUp}, kInfinity, {masks::kScenery, false});
    return ground ? ground->point : feet;
}

void FlagToFlagGameController::OnStart() {
    // Each match copies its flags to these places, so they are noted before SetUpNewMatch destroys
    // the first flags.
    blue_flag_pos_init = blue_flag->position();
    red_flag_pos_init = red_flag->position();
    ChangeBlueScore(0);
    ChangeRedScore(0);
    for (auto* names : {&blue_bots_names, &red_bots_names}) {
        for (int slot = 0; slot < num_of_one_side_players; ++slot) {
            // Names are drawn once, so a slot keeps its name from match to match.
            names->push_back(simulated_multiplayer::RandomPlayerName(game().random()));
        }
    }
    SetUpNewMatch();
    player_spawn_script = Get<FlagToFlagPlayerSpawnerScript>();
}

void FlagToFlagGameController::OnFrame() {
    flag_stolen_panel->SetActive(!blue_flag);
    CheckTeams();
    // Blue's count includes the player, dead or alive, since only bots are taken off the list when
    // they die.
    FitDots(blue_dots, blue_bots.size(), *blue_indicator_init, *blue_indicators_holder);
    FitDots(red_dots, red_bots.size(), *red_indicator_init, *red_indicators_holder);
    // The watched bot can die, so the camera is chosen anew in each frame.
    if (is_watching_mode_activated) TurnOnCurIndexCam(true);
}

void FlagToFlagGameController::CheckTeams() {
    const bool blueLives = HasLivingBot(blue_bots, layers::kBlueTeam);
    const bool redLives = HasLivingBot(red_bots, layers::kRedTeam);
    // A team left alone scores; if neither has a living bot, the match is replaced without a
    // point.
    if (blueLives != redLives) {
        AwardMatch(blueLives);
    } else if (!blueLives) {
        FlagReachedBase();
    }
}

void FlagToFlagGameController::ChangeScore(bool blue, int points) {
    if (isSessionFinished) return;
    int& score = blue ? blue_points : red_points;
    score += points;
    (blue ? blue_points_text : red_points_text)->SetText(std::to_string(score));
    if (score < needed_num_of_points_to_win) return;
    isSessionFinished = true;
    (blue ? BlueWinsPanel : RedWinsPanel)->SetActive(true);
}

void FlagToFlagGameController::AwardMatch(bool toBlue) {
    if (isSessionFinished) return;
    ChangeScore(toBlue, 1);
    onPoint.Raise(toBlue);
    // After the winning point this returns at once, since ChangeScore has set isSessionFinished.
    FlagReachedBase();
}

void FlagToFlagGameController::FlagReachedBase() {
    if (isSessionFinished) return;
    isGameStarted = false;
    // The player's object is used again, and must be off the list before DestroyAll.
    std::erase(blue_bots, player_flagToFlag->object());
    DestroyAll(blue_bots);
    DestroyAll(red_bots);
    if (player_spawn_script) player_spawn_script->TurnPlayerContrField(false);
    SetUpNewMatch();
}

void FlagToFlagGameController::SetUpNewMatch() {
    if (isSessionFinished) return;
    // The flags come first because the player is turned to face the red one.
    PlaceFlags();
    DestroyAll(graves);
    PlaceMembers();
    onMatchPlaced.Raise();
    // A team can be wiped out during a countdown, which must then not start the next match early.
    StopRoutines();
    Run(CountDown());
}

void FlagToFlagGameController::PlaceFlags() {
    if (blue_flag) blue_flag->Destroy();
    if (red_flag) red_flag->Destroy();
    blue_flag = blue_flag_init->Copy(blue_flag_pos_init).SetActive(true);
    red_flag = red_flag_init->Copy(red_flag_pos_init).SetActive(true);
}

void FlagToFlagGameController::PlaceMembers() {
    // With five a side, blue slots 0 to 3 get bots and slot 4 the player, while red gets five
    // bots. The lists of spots need an entry for every slot.
    for (int slot = 0; slot < num_of_one_side_players; ++slot) {
        const Object& spot = *blue_bots_init_pos_pointers[slot];
        if (slot < num_of_one_side_players - 1) {
            blue_bots_face_cams.push_back(PlaceBot(*BlueBotInit, spot, blue_bots_names[slot], blue_bots).bots_face_cam);
        } else {
            ftf_player_spawn_manager->SetPlayerUpForNewMatch(spot.position(), *red_flag);
            blue_bots.emplace_back(player_flagToFlag->object());
        }
        PlaceBot(*RedBotInit, *red_bots_init_pos__pointers[slot], red_bots_names[slot], red_bots);
    }
}

Routine FlagToFlagGameController::CountDown() {
    prematch_count_panel->SetActive(true);
    // Shows 5 down to 0 for a second each, so the match starts about six seconds after it was
    // placed.
    for (int count = kFirstCount; count >= 0; --count) {
        PreMatchCountDown->SetText(std::to_string(count));
        onCount.Raise();
        co_await Seconds(1);
    }
    if (player_spawn_script) player_spawn_script->TurnPlayerContrField(true);
    prematch_count_panel->SetActive(false);
    // Set before the event, so that listeners find the match running.
    isGameStarted = true;
    onMatchStart.Raise();
}

void FlagToFlagGameController::SetUpNewFlag(bool blue, Object& flag) {
    // Here blue is the flag's own colour, not that of whoever dropped it.
    Ref<Object>& onField = blue ? blue_flag : red_flag;
    // One that was taken in this very frame is switched off, but still there.
    if (!onField || !onField->active()) onField = flag;
}

void FlagToFlagGameController::AddNewGraveToTheList(Object& grave) { MobsController::Enlist(graves, grave); }

void FlagToFlagGameController::Bury(const Object& member, const Object& grave) {
    // Parts of a quaternion read as degrees: every grave is askew by one degree at most.
    const Quat turn = member.rotation();
    AddNewGraveToTheList(grave.Copy(GroundUnder(member), Euler(kGravePitch, turn.y, turn.z)).SetActive(true));
}

void FlagToFlagGameController::TurnOnCurIndexCam(bool turn) {
    is_watching_mode_activated = turn;
    // A step of 0 applies the mode without moving on to another bot.
    StepCamera(0);
}

void FlagToFlagGameController::StepCamera(int step) {
    PruneDead(blue_bots_face_cams);
    const int count = static_cast<int>(blue_bots_face_cams.size());
    if (count == 0) return;
    // Adding count keeps a step back from going negative: with 4 cameras, index 0 and step -1 give
    // 3. It also brings the index back into range after deaths: index 3 with 2 cameras left gives
    // 1.
    cur_bot_cam_index = (cur_bot_cam_index + step + count) % count;
    for (int index = 0; index < count; ++index) {
        Object& camera = *blue_bots_face_cams[index];
        const bool watched = is_watching_mode_activated && index == cur_bot_cam_index;
        camera.SetActive(watched);
        // The watched bot's own name would hang across the middle of its camera's view.
        if (const Ref<SteveFlagGrabBotScript> bot = camera.GetInParents<SteveFlagGrabBotScript>()) {
            bot->steve_bot_name_text->object().SetActive(!watched);
        }
    }
}

}  // namespace rubble::flag_to_flag
