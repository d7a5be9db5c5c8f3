/*
 * Plays the flag match from its countdown to its last point, first in staged scenes and then in
 * whole series. Most staged tests call StartQuietly, which switches the bots' scripts off and
 * waits for the start, then place the player and bots by hand and let a few frames pass so that
 * the match can react. Results are read from the score texts, the flags, the dots, the graves and
 * the kill feed. The series tests use PlayedFlagMatch instead, one game for each seed, and judge
 * the sums.
 */
#include <gmock/gmock.h>

#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "modes/flag_to_flag/flag_bot.h"
#include "modes/flag_to_flag/flag_player.h"
#include "modes/flag_to_flag/match.h"
#include "modes/flag_to_flag/team_bullets.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/weapons/stinger.h"
#include "support/played_flag_match.h"

namespace rubble::flag_to_flag {
namespace {

/// A stretch of the west track with nothing on it.
const Vec3 kOpenGround{-46, 0, -76};

// The fixture is itself the played game, so tests call Wait, Tap and Frames directly. Each test
// gets a new one, which has just loaded the map and stands at the beginning of the countdown.
class FlagMatch : public testing::Test, public PlayedGame {
protected:
    FlagMatch() { Load("Flag Forts"); }

    FlagToFlagGameController& match() { return *game().Find<FlagToFlagGameController>(); }
    PlayerFlagToFlagScript& player() { return *match().player_flagToFlag; }
    SteveFlagGrabBotScript& Blue(int slot) { return *match().blue_bots[slot]->Get<SteveFlagGrabBotScript>(); }
    SteveFlagGrabBotScript& Red(int slot) { return *match().red_bots[slot]->Get<SteveFlagGrabBotScript>(); }
    std::string Score() { return match().blue_points_text->text() + ":" + match().red_points_text->text(); }

    /// Starts the match with bots that stand still and hold their fire.
    void StartQuietly() {
        // The scripts go off before the wait, so no bot has moved by itself when play begins. A
        // test that needs a bot to act enables it again.
        for (const auto& bot : game().FindAll<SteveFlagGrabBotScript>()) bot->SetEnabled(false);
        ASSERT_TRUE(WaitUntil([&] { return match().isGameStarted; }));
    }
    void StandAt(Vec3 feet) {
        // The player's object sits at eye height, so a place given for the feet is raised by that
        // much.
        player().object().SetPosition(feet + kUp * PlayerManager::kEyeHeight);
        Frames(4);
    }
    void Put(SteveFlagGrabBotScript& bot, Vec3 feet) {
        // The bot is moved through its agent, which works while its script is disabled.
        bot.agent->Warp(feet);
        Frames(4);
    }
    static void Kill(const SteveFlagGrabBotScript& bot) { bot.Get<BotHealth>()->Hurt(100); }
    /// One of `shooter`'s bullets, from just above `victim`.
    void Shoot(SteveFlagGrabBotScript& shooter, const Object& victim, float damage) {
        const Object& original = *shooter.steve_shooting_script->ak->Get<ShootBehaviour>()->projectile;
        Object& bullet = original.Copy(FeetOf(victim) + kUp * 5.0f);
        bullet.Get<SteveGrabFlagAKBulletScript>()->SetUpBulletSettings(shooter.object(), damage);
        // At 100 units a second the bullet covers the 5 units down in 0.05 seconds, three frames
        // of sixty a second, so the four frames below are enough for it to hit.
        bullet.Get<Body>()->SetVelocity(-kUp * 100.0f);
        Frames(4);
    }
    std::vector<Ref<BotKilledBotMessageScript>> Feed() {
        return SteveGrabFlagDeadPoolManager::Instance->notices_list->GetAllInChildren<BotKilledBotMessageScript>();
    }
};

TEST_F(FlagMatch, CountsDownFromFiveForSixSeconds) {
    // The offset puts each look well inside its second. Six counts, from 5 to 0, then end at 6.4
    // seconds, just after the start.
    Wait(0.4f);
    for (const char* count : {"5", "4", "3", "2", "1", "0"}) {
        EXPECT_EQ(match().PreMatchCountDown->text(), count);
        EXPECT_FALSE(match().isGameStarted);
        Wait(1);
    }
    EXPECT_TRUE(match().isGameStarted);
    EXPECT_FALSE(match().prematch_count_panel->active());
}

TEST_F(FlagMatch, CarryingTheRedFlagHomeScoresAndResetsTheField) {
    StartQuietly();
    const Vec3 start = FeetOf(player().object());
    const Vec3 home = match().blue_base->position();
    // Costs red a dot and leaves a grave, so that the reset after the point has something to
    // restore.
    Kill(Red(0));
    StandAt(home);
    EXPECT_TRUE(match().blue_flag) << "nobody takes their own flag";
    // The match's reference to a flag is empty while the flag is carried, so its position has to
    // be read before the grab.
    StandAt(match().red_flag->position());
    EXPECT_FALSE(match().red_flag);
    EXPECT_TRUE(player().flag_in_hand->active());
    EXPECT_EQ(match().red_dots.size(), 2u);

    // The edge of home lies between these two distances: at 9.5 units from the base the flag does
    // not score, at 7.5 it does.
    StandAt(home + kForward * 9.5f);
    EXPECT_EQ(Score(), "0:0");
    StandAt(home + kForward * 7.5f);
    EXPECT_EQ(Score(), "1:0");
    EXPECT_FALSE(player().isFlagGrabbed);
    EXPECT_LT(Distance(FeetOf(player().object()), start), 0.2f);
    EXPECT_EQ(match().red_flag->position(), match().red_base->position());
    EXPECT_EQ(match().red_dots.size(), 3u);
    EXPECT_TRUE(match().graves.empty());
}

TEST_F(FlagMatch, ARedThiefScoresOnlyAtHomeAndDropsTheFlagWhenKilled) {
    StartQuietly();
    // The bot's script is off, yet standing at the flag is enough to take it.
    Put(Red(0), match().blue_flag->position());
    EXPECT_TRUE(match().flag_stolen_panel->active());
    Put(Red(0), kOpenGround);
    Kill(Red(0));
    Frames(6);
    EXPECT_LT(Distance(match().blue_flag->position(), kOpenGround), 1);
    EXPECT_FALSE(match().flag_stolen_panel->active());
    EXPECT_EQ(Score(), "0:0");

    // The dropped flag lies at this spot, so the bot put here takes it up again; with its script
    // on it then has twenty seconds to run home.
    Put(Red(0), kOpenGround);
    Red(0).SetEnabled(true);
    EXPECT_TRUE(WaitUntil([&] { return Score() == "0:1"; }, 20));
}

TEST_F(FlagMatch, OnlyBotsKeepATeamAliveAndScoresStopAtSeven) {
    // Both teams fall together here, and neither gets a point.
    for (const auto& bot : game().FindAll<SteveFlagGrabBotScript>()) Kill(*bot);
    Frames(3);
    EXPECT_EQ(Score(), "0:0");
    for (int point = 1; point <= 7; ++point) {
        Wait(1);
        // Rounds are about a second apart and a countdown lasts six, so one left running from the
        // first round would start the match before the seventh was over.
        EXPECT_FALSE(match().isGameStarted) << "an earlier countdown went on";
        // The player is alive throughout, and red still scores once both blue bots are dead.
        Kill(Blue(0));
        Kill(Blue(1));
        Frames(3);
        EXPECT_EQ(match().red_points, point);
    }
    Wait(1);
    EXPECT_EQ(Score(), "0:7");
    Tap("PlayAgain");
    Wait(1);
    EXPECT_EQ(Score(), "0:0");
}

TEST_F(FlagMatch, ADeadCarrierLeavesFlagAndGraveOnTheGroundAndWatchesTheLivingBots) {
    StartQuietly();
    StandAt(match().red_flag->position());
    // The carrier is shot twelve units up, so flag and grave must come down to the ground below
    // and not stay where the player died.
    StandAt(kOpenGround + kUp * 12.0f);
    Shoot(Red(0), player().object(), 100);
    EXPECT_LT(Distance(match().red_flag->position(), kOpenGround), 0.2f);
    EXPECT_LT(Distance(match().graves.at(0)->position(), kOpenGround), 0.2f);
    EXPECT_TRUE(player().DeathPanel->active());

    Wait(1.1f);
    EXPECT_FALSE(player().object().active());
    const auto nameShown = [](const SteveFlagGrabBotScript& bot) { return bot.steve_bot_name_text->object().active(); };
    EXPECT_TRUE(Blue(0).bots_face_cam->active());
    EXPECT_FALSE(nameShown(Blue(0))) << "it would hang across the watched bot's view";
    // Blue has two bots, so stepping back from the first comes round to the second.
    Tap("PreviousBot");
    EXPECT_FALSE(Blue(0).bots_face_cam->active());
    EXPECT_TRUE(Blue(1).bots_face_cam->active());
    EXPECT_TRUE(nameShown(Blue(0)));
    EXPECT_FALSE(nameShown(Blue(1)));
    // Killing the bot being watched must pass the view to the one still alive.
    Kill(Blue(1));
    Wait(2.1f);
    EXPECT_TRUE(Blue(0).bots_face_cam->active());
}

TEST_F(FlagMatch, APlayerRevivedWithinTheSecondStaysInAndWaitsForTheStart) {
    StartQuietly();
    player().player_manager->Hitted(100);
    Wait(0.3f);
    // The award comes 0.3 seconds after the death, before the dead player would be taken out of
    // play at about one second.
    match().AwardMatch(false);
    const Vec3 start = player().object().position();
    Wait(1);
    // Counted from the award, the key goes down at 1 second, the place is checked at 5, and the
    // countdown ends at 6. At 7 the player has walked for about a second without a new press.
    KeyDown(Key::W);
    Wait(4);
    EXPECT_TRUE(player().object().active());
    EXPECT_LT(Distance(player().object().position(), start), 0.2f);
    Wait(2);
    EXPECT_GT(Distance(player().object().position(), start), 5) << "the key was held through the countdown";
}

TEST_F(FlagMatch, TheFeedListsKillsInSideColoursNewestFirstForSixSeconds) {
    StartQuietly();
    const SteveGrabFlagDeadPoolManager& feed = *SteveGrabFlagDeadPoolManager::Instance;
    // Neither shot may reach the feed: a bot's own bullet does not kill it, and 90 damage leaves
    // its team-mate alive.
    Shoot(Blue(0), Blue(0).object(), 100);
    Shoot(Blue(0), Blue(1).object(), 90);
    EXPECT_TRUE(Feed().empty());
    const Object& friendly = Blue(1).object();
    // After the 90 already taken, this 10 kills. The next one hits the same bot when it is dead
    // and must not add a second notice.
    Shoot(Blue(0), friendly, 10);
    Shoot(Blue(0), friendly, 10);
    Shoot(Red(2), player().object(), 100);

    ASSERT_EQ(Feed().size(), 2u);
    EXPECT_EQ(Feed()[0]->killer_text->text(), Red(2).ReturnName());
    EXPECT_EQ(Feed()[0]->killer_text->color, feed.red_name_color);
    EXPECT_EQ(Feed()[0]->killed_text->text(), "You");
    EXPECT_EQ(Feed()[0]->killed_text->color, feed.blue_name_color);
    EXPECT_EQ(Feed()[1]->killer_text->color, feed.blue_name_color);
    // The older notice is at most about 0.2 seconds old here, so both are still under six seconds
    // after this wait. The next 0.6 takes even the newer one past it.
    Wait(5.6f);
    EXPECT_EQ(Feed().size(), 2u);
    Wait(0.6f);
    EXPECT_TRUE(Feed().empty());
    // The wide search also finds inactive objects, so a spent bullet that was merely switched off
    // would be counted.
    EXPECT_EQ(game().FindAll<SteveGrabFlagAKBulletScript>(Search::Everything).size(), 2u) << "only the templates";
}

TEST_F(FlagMatch, ThePlayersWeaponsKillBots) {
    StartQuietly();
    for (const char* weapon : {"ak", "tnt"}) {
        // Keeps hold of the bot under fire, so that the wait below follows this one whatever slot
        // 0 names after the kill.
        const Ref<Object> target = Red(0).object();
        Put(Red(0), kOpenGround + kForward * 12.0f);
        StandAt(kOpenGround);
        player().object().LookAt(target->position() + kUp * 2.0f);
        game().Find<ChoosingWeapon>()->Switch_Cur_Weapon(weapon);
        Press("Fire");
        EXPECT_TRUE(WaitUntil([&] { return !target->Get<SteveFlagGrabBotScript>()->ReturnActiveStatus(); }, 4))
            << weapon;
        Release("Fire");
        EXPECT_EQ(Feed().at(0)->killer_text->text(), "You");
        Wait(2);
    }
}

TEST_F(FlagMatch, NoExplosiveOutlastsItsMatch) {
    for (const char* weapon : {"tnt", "stinger"}) {
        SCOPED_TRACE(weapon);
        // Needed for each weapon, since the award at the end of a round sends the match back to
        // its countdown.
        StartQuietly();
        game().Find<ChoosingWeapon>()->Switch_Cur_Weapon(weapon);
        Wait(0.5f);
        Press("Fire");
        ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(game().Find<Demo_Bomb>()); }, 2));
        Release("Fire");
        // The match ends while the bomb still exists. Within two frames the bomb and the stinger's
        // panel must be gone, with the player unhurt.
        match().AwardMatch(false);
        Frames(2);
        EXPECT_FALSE(game().Find<Demo_Bomb>());
        EXPECT_FALSE(game().Find<StingerPanelScript>());
        EXPECT_TRUE(player().PlayerPanel->active());
        EXPECT_EQ(player().player_manager->_health, PlayerManager::kFullHealth);
    }
}

TEST_F(FlagMatch, ChasersWhoMeetSideBySideTurnAndFight) {
    StartQuietly();
    Put(Blue(0), kOpenGround);
    Put(Red(0), kOpenGround + kRight * 2.5f);
    // Set while both scripts are off, so that the two start out chasing each other from 2.5 units
    // apart. One grave is enough, whichever falls.
    Blue(0).follow_aim = Red(0).object();
    Red(0).follow_aim = Blue(0).object();
    Blue(0).SetEnabled(true);
    Red(0).SetEnabled(true);
    EXPECT_TRUE(WaitUntil([&] { return !match().graves.empty(); }));
}

TEST_F(FlagMatch, BotsDecideAMatchByThemselvesAndLeaveNothingBehind) {
    // One point ends the session, which keeps a match between bots left to themselves within the
    // 120 seconds allowed.
    match().needed_num_of_points_to_win = 1;
    EXPECT_TRUE(WaitUntil([&] { return match().isSessionFinished; }, 120));
    for (const auto& bot : game().FindAll<SteveFlagGrabBotScript>()) Kill(*bot);
    Wait(2.5f);
    EXPECT_FALSE(game().FindObject("GroundPoint"));
}

/// The points of whole series, one for each seed, played by the rules.
struct SeriesResults {
    int won = 0;
    int bluePoints = 0, redPoints = 0;
    int captures = 0;
};

SeriesResults PlaySeries(bool active, int seeds) {
    constexpr float kLongestSeries = 600;
    SeriesResults results;
    for (int seed = 1; seed <= seeds; ++seed) {
        PlayedFlagMatch play({.seed = static_cast<std::uint64_t>(seed)});
        // A series that does not finish in time fails with its seed, but its points are still
        // added and the next seed is played.
        EXPECT_TRUE(play.PlaySeries(active, kLongestSeries)) << "seed " << seed;
        const FlagToFlagGameController& match = play.match();
        // Adds one only when blue is ahead; a tie counts as not won.
        results.won += match.blue_points > match.red_points;
        results.bluePoints += match.blue_points;
        results.redPoints += match.red_points;
        results.captures += play.tally().captures;
    }
    return results;
}

TEST(FlagSeries, APlayerWhoRunsForTheFlagAndShootsWinsMostSeriesAndCarriesFlagsHome) {
    // Over the first thirty seeds such a player won nine series in ten, red made two points for every five of blue's,
    // and the player carried four or five flags home in each. A series is chaotic, so that every change to the
    // physics deals new ones: these asks leave room for that.
    const SeriesResults results = PlaySeries(true, 4);
    // Three of the four series. In the ratio below, 16 red points against 24 blue just pass, 48 to
    // 48, and 17 would fail.
    EXPECT_GE(results.won, 3);
    // Not by a point here and there, as in an even match.
    EXPECT_LE(3 * results.redPoints, 2 * results.bluePoints);
    // Two flags a series, about half of what such a player usually brings home.
    EXPECT_GE(results.captures, 8);
}

TEST(FlagSeries, APlayerWhoStandsStillLosesEverySeries) {
    const SeriesResults results = PlaySeries(false, 2);
    EXPECT_EQ(results.won, 0);
}

}  // namespace
}  // namespace rubble::flag_to_flag
