/*
 * Plays levels of the tower defence mode from start to finish through the DefenceGame driver. Most
 * tests author their own level, start it, let the game run for measured times and then compare
 * screen text, money, crystals, preferences or object positions with worked-out numbers.
 * Level::Instance gives the tests the enemies spawned so far, and the game clock shows the chosen
 * speed. Waits and checks are interleaved, so moving or resizing a wait changes what a later line
 * sees.
 */
#include <set>

#include "defence_test.h"
#include "modes/tower_defence/panels.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/services/preference_keys.h"

namespace rubble::tower_defence {
namespace {

// Builds a wave of one enemy group in which only the count differs from the defaults. WaveOf(0,
// 30) is a wave without enemies that still has a countdown of 30, which is handy for keeping a
// level waiting.
Wave WaveOf(int enemies, float countdown = 0) { return {{{.number_of_enemies = enemies}}, countdown}; }

/// How far the player gets while a key is held for a moment.
float Stride(DefenceGame& play, Key key) {
    // The result is the straight line from start to end, so a jump with Space counts through its
    // height. It is taken while the key is still down; the half second after the release lets
    // leftover movement end before the next measurement.
    const Object& player = play.game().Find<PlayerManager>()->object();
    const Vec3 start = player.position();
    play.KeyDown(key);
    play.Wait(0.3f);
    const float distance = Distance(player.position(), start);
    play.KeyUp(key);
    play.Wait(0.5f);
    return distance;
}

/// Whether a drag across the view turns it.
bool CanLook(DefenceGame& play) {
    // Leaves the view turned when the drag works, so callers that need a certain direction must
    // aim again. The small threshold keeps rounding from passing as a turn.
    const Vec3 before = play.player().forward();
    play.Drag("Look", {40, 0}, 0.2f);
    return Distance(play.player().forward(), before) > 0.001f;
}

// Follows the tutorial in its own order: pick a hero, decline, then confirm. Each hold is checked
// before the confirmation and its release after it, with the same Stride and CanLook probes, so
// the two halves prove each other.
TEST(DefenceTutorial, HoldsThePlayerAndTheWavesUntilAHeroIsConfirmed) {
    DefenceGame play({.tutorials = true});
    play.AuthorLevels(LevelOf({WaveOf(1)}));
    play.OpenMenu();
    EXPECT_TRUE(play.game().FindObject("FightHint"));
    play.Tap("Fight");
    EXPECT_TRUE(play.Controls().empty());
    play.Wait(1.9f);
    EXPECT_FALSE(play.game().scenes().loading());
    ASSERT_TRUE(play.WaitForText("Level #1 \n Location #1", 1));
    for (const char* text : {"Follow Tutorial", "50/50", "620"}) EXPECT_TRUE(play.Shows(text)) << text;
    EXPECT_TRUE(play.game().FindObject("PickHint"));

    play.Wait(1);
    // Both keys are tried because D would show a walk along the ground and Space a jump.
    EXPECT_LT(Stride(play, Key::D), 0.01f);
    EXPECT_LT(Stride(play, Key::Space), 0.01f);
    EXPECT_FALSE(CanLook(play));
    play.Tap("Heroes");
    EXPECT_FALSE(play.game().FindObject("HeroList"));
    play.Pick(Heroes::Hero1);
    EXPECT_FALSE(play.game().FindObject("PickHint"));
    EXPECT_TRUE(play.game().FindObject("PlaceHint"));
    // Declining must not get the player out of the tutorial: after 1.1 seconds there is a preview
    // again, and the only wave, which has no countdown, still has not spawned anybody.
    play.Tap("Decline");
    play.Wait(1.1f);
    ASSERT_TRUE(play.preview());
    EXPECT_TRUE(Level::Instance->last_wave_enemies.empty());

    play.Tap("Confirm");
    // The hero is paid for on confirmation, which leaves 371 of the 620.
    EXPECT_EQ(play.money(), 620 - 249);
    EXPECT_FALSE(play.game().FindObject("PickHint"));
    EXPECT_EQ(play.game().prefs().GetInt(keys::kTutorialCompleted), 1);
    // The last wave is announced as the boss instead of by number, and in a level of one wave the
    // first is already the last.
    EXPECT_TRUE(play.WaitForText("BOSS!", 1.1f));
    EXPECT_GT(Stride(play, Key::D), 1);
    EXPECT_TRUE(CanLook(play));
    play.Tap("Heroes");
    EXPECT_TRUE(play.game().FindObject("HeroList"));
}

// Leaves a level at triple speed while the tutorial is on. The clock and
// GameplayTutorial::Instance would both outlive the scene if nothing reset them, so the menu is
// checked for each, and a walk in another scene shows that the player is free.
TEST(DefenceTutorial, LeavingItHoldsNobodyElsewhere) {
    DefenceGame play({.tutorials = true});
    play.Start(LevelOf({kDistantWave}));
    play.Tap("Speed3");
    play.Leave("Home", kMenuSceneName);
    EXPECT_EQ(play.game().clock().timeScale, 1);
    EXPECT_FALSE(GameplayTutorial::Instance);
    play.Load("Speed Cliff");
    play.Wait(0.5f);
    EXPECT_GT(Stride(play, Key::W), 1);
}

TEST(DefenceTutorial, AVideoLeavesTheChosenSpeedAndTheLevelGoingOn) {
    DefenceGame play;
    // With this flag at 0 the video is still due, so the first upgrade opens its window.
    play.game().prefs().SetInt(keys::kUpgradeVideoShown, 0);
    play.Start(LevelOf({WaveOf(1), WaveOf(1, 30)}, 5000));
    play.Tap("Speed2");
    play.Place(Heroes::Hero1, kSpot);
    // The next line takes the first enemy of the list, so one must have spawned by then.
    ASSERT_TRUE(play.WaitUntil([] { return !Level::Instance->last_wave_enemies.empty(); }));
    const Object& enemy = *Level::Instance->last_wave_enemies[0];
    play.Tap("Heroes");
    play.Tap("Content/Hero1Button(Clone)");
    play.Tap("Upgrade");
    ASSERT_TRUE(GameplayTutorial::Instance->gameplay_how_to_spawn_video_panel->active());
    EXPECT_EQ(play.game().clock().timeScale, 2);

    // Behind the window the enemies walk on, and the speed buttons answer as ever.
    const Vec3 feet = enemy.position();
    // At the usual pace of about 3.5 units a second an enemy covers some 1.75 units in this time
    // even without the doubled speed, well over the 1 asked for. A paused game would give 0.
    play.Wait(0.5f);
    EXPECT_GT(Distance(enemy.position(), feet), 1);
    play.game().Find<TimeScalerManager>()->SetTimeScale(3);
    EXPECT_EQ(play.game().clock().timeScale, 3);
    play.Tap("GotIt");
    EXPECT_FALSE(GameplayTutorial::Instance->gameplay_how_to_spawn_video_panel->active());
    // The speed was 2 when the window opened and became 3 behind it. Closing must keep the 3 and
    // not bring back the earlier value.
    EXPECT_EQ(play.game().clock().timeScale, 3);
}

TEST(DefenceWaves, AreCountedDownNumberedAndReported) {
    DefenceGame play;
    play.Start(LevelOf({WaveOf(3, 12), WaveOf(2), WaveOf(1, 1)}));
    const Object& countdown = *play.hub()._wave_manager->_infoPanel;
    play.Wait(7.7f);
    EXPECT_FALSE(countdown.active());
    play.Wait(0.7f);
    // The first reading comes 8.4 seconds after Start returns (7.7 + 0.7), and the others follow a
    // second apart, so each pass must find the number one lower. After the pass for 0 the panel
    // has to be gone.
    for (int left = 4; left >= 0; --left) {
        EXPECT_TRUE(play.Shows("Next Wave: " + std::to_string(left))) << left;
        play.Wait(1);
    }
    EXPECT_FALSE(countdown.active());
    for (const char* text : {"Wave: 1/3", "Wave: 2/3", "BOSS!"}) EXPECT_TRUE(play.WaitForText(text, 2.2f)) << text;

    std::vector<int> indexes;
    // By now the list holds the enemies of all three waves, 3 + 2 + 1. Their numbers run on from
    // wave to wave: 0 to 2, then 3 and 4, then 5.
    for (const Ref<Object>& enemy : Level::Instance->last_wave_enemies) {
        indexes.push_back(enemy->Get<EnemyBaseMovement>()->enemy_spawn_index);
    }
    EXPECT_EQ(indexes, (std::vector{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(play.Logged("Wave_2"));
    EXPECT_FALSE(play.Logged("Wave_3"));
}

TEST(DefenceWaves, TheSpeedDrivesEnemiesAndCountdownButNotThePlayerOrThePreview) {
    struct Paces {
        float enemy, player, preview, countdown;
    };
    // Plays the same level in a fresh game for each speed button, so that the two results differ
    // by the speed alone. The second wave has no enemies and is there for its countdown.
    const auto measure = [](const std::string& button) {
        DefenceGame play;
        play.Start(LevelOf({WaveOf(1), WaveOf(0, 4)}));
        play.Tap(button);
        Paces paces;
        play.WaitForText("Next Wave: 2");
        const Object& enemy = *Level::Instance->last_wave_enemies.at(0);
        const Vec3 start = enemy.position();
        const float began = play.game().clock().unscaledTime();
        play.WaitForText("Next Wave: 0");
        // Two counted seconds pass between the texts, timed on the clock that ignores the speed.
        // At double speed they take about 1 real second, which gives a pace of 2.
        paces.countdown = 2 / (play.game().clock().unscaledTime() - began);
        // Half the countdown pace is one over the elapsed real time, so this is units per real
        // second: 7 units in 1 second give 7 * 2 / 2 = 7.
        paces.enemy = Distance(enemy.position(), start) * paces.countdown / 2;

        play.Pick(Heroes::Hero1);
        play.AimAt(kSpot);
        play.player().LookAt(kOtherSpot);
        // Counting frames gives the preview the same chance to move in both runs. Its distance
        // from the first spot must then come out equal.
        play.Frames(5);
        paces.preview = Distance(play.preview()->object().position(), kSpot);
        paces.player = Stride(play, Key::D);
        return paces;
    };
    const Paces normal = measure("Speed1"), doubled = measure("Speed2");
    EXPECT_NEAR(normal.enemy, 3.5f, 0.1f);
    EXPECT_NEAR(doubled.enemy, 7, 0.2f);
    EXPECT_NEAR(doubled.countdown, 2, 0.1f);
    EXPECT_NEAR(doubled.preview, normal.preview, 0.1f);
    EXPECT_NEAR(doubled.player, normal.player, 0.1f * normal.player);
}

TEST(DefenceEnemies, AHitIsShownAsUpToThreeNumbersThatAddUpToIt) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}));
    EnemyBaseMovement& enemy = play.AddEnemy(kRoad, 1000);
    // The inner multiset ignores the order in which the numbers are found but keeps equal ones
    // apart, as in two times -5. The outer set merges repeated splits, and the fifteen hits give
    // each of the three a chance to turn up.
    std::set<std::multiset<std::string>> seen;
    for (int hit = 0; hit < 15; ++hit) {
        enemy.HealthMinus(10);
        play.Wait(0.5f);
        std::multiset<std::string> numbers;
        for (const auto& number : play.game().FindAll<MobsVisualDamageScript>()) {
            numbers.insert(number->_damage_text->text());
        }
        seen.insert(numbers);
        // The numbers of one hit must have vanished before the next, or a reading would mix two
        // hits.
        play.Wait(1);
    }
    EXPECT_EQ(seen, (decltype(seen){{"-10"}, {"-5", "-5"}, {"-3", "-3", "-4"}}));
    // Fifteen hits of 10 take 150 from the 1000, however each was split on the screen.
    EXPECT_TRUE(play.Shows("850"));
}

// The enemy has 4 health, so the first hit is already deadly, yet it stays for over half a second
// without paying. The second hit lands in that gap and must not earn a second reward.
TEST(DefenceEnemies, AKillPaysOnceWhenTheRedBarHasDrained) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}));
    const Ref<EnemyBaseMovement> enemy = play.AddEnemy(kRoad, 4);
    enemy->HealthMinus(10);
    play.Wait(0.53f);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(play.money(), 620);
    enemy->HealthMinus(10);
    play.Wait(0.1f);
    EXPECT_FALSE(enemy);
    play.Wait(2);
    // One reward of 87 on top of 620. Paid twice it would read 794.
    EXPECT_TRUE(play.Shows("707"));
    EXPECT_FALSE(play.game().Find<MobsVisualDamageScript>());
}

TEST(DefenceEnds, AnArrivalCostsItsDamageAndAWinLeadsToTheNextLevel) {
    DefenceGame play;
    play.Start(LevelOf({{{{.speed = 12, .number_of_enemies = 1}}}}));
    play.Tap("Speed3");
    // The only enemy gets through, and the level still counts as won because 49 of the 50 are
    // left.
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanReach("Win/Frame/Body/Continue"); }, 15));
    EXPECT_TRUE(play.Shows("49/50"));
    // An enemy that arrives pays nothing; only kills do.
    EXPECT_EQ(play.money(), 620);
    EXPECT_EQ(play.crystals(), 100);

    play.Leave("Continue", DefenceGame::kMenu);
    EXPECT_TRUE(play.Shows("<sprite=0> 100"));
    EXPECT_TRUE(play.Shows("1/3"));
    play.Fight();
    EXPECT_TRUE(play.Shows("Level #2 \n Location #1"));
    EXPECT_EQ(play.game().clock().timeScale, 1);
    EXPECT_TRUE(play.WaitForText("BOSS!"));
}

TEST(DefenceEnds, OnlyTheFirstCountsAndTheWavesGoOnAfterALoss) {
    DefenceGame play;
    // Either enemy alone does more damage than the base has, 60 against 50, so the second arrives
    // at a base that has already fallen. The display has to stop at 0.
    const Wave deadly{{{.speed = 12, .damage = 60, .number_of_enemies = 2}}};
    play.Start(LevelOf({deadly, WaveOf(0, 30)}));
    play.Tap("Speed3");
    ASSERT_TRUE(play.WaitForText("0/50", 15));
    // At triple speed the countdown of 30 runs out in about 10 seconds, within the 15 allowed.
    EXPECT_TRUE(play.WaitForText("BOSS!", 15));
    play.Wait(1);
    EXPECT_FALSE(play.game().FindObject("Win"));
    // A loss gives 20 crystals and a win 100, so a second ending would show in this sum as well as
    // in the Win window. The stored level must not advance either.
    EXPECT_EQ(play.crystals(), 20);
    EXPECT_EQ(play.game().prefs().GetInt(ChoosedLevelSettings::kKey), 0);

    play.Leave("MainMenu", kMenuSceneName);
    EXPECT_EQ(play.game().clock().timeScale, 1);
    EXPECT_FALSE(play.Controls().empty());
}

TEST(DefenceLocations, EachHasAFreeSpotInTheFirstViewAndARoadToItsBase) {
    DefenceGame play;
    const auto locations = ReadConfig<GameLocationsConfig>(play.game(), "locations");
    for (const LocationObj& location : locations->LocationObj) {
        SCOPED_TRACE(location.location_scene_name);
        // Replaces the levels of the location by a single one with two fast, tough enemies. Both
        // must reach the base for the 48/50 below, so a road that is blocked or a hero that stops
        // them fails the test.
        play.Author(location.location_config,
                    LocationConfig{{LevelOf({{{{.speed = 15, .health = 999, .number_of_enemies = 2}}}})}});
        play.game().prefs().SetInt(ChoosedLevelSettings::kKey, location.lvl_indexes_for_this_location[0]);
        play.OpenMenu();
        play.Fight();
        play.Pick(Heroes::Hero1);
        play.Wait(1.5f);
        // Nobody aims first: the hero has to fit where the opening view points. A preview that
        // remains means that the spot was refused.
        play.Tap("Confirm");
        EXPECT_FALSE(play.preview());
        ASSERT_TRUE(play.WaitUntil([] { return Level::Instance->wasGameOver; }, 30));
        EXPECT_TRUE(play.Shows("48/50"));
    }
}

TEST(DefenceEnds, WinningTheLastLevelGoesBackToTheFirst) {
    DefenceGame play;
    // The stored index counts from zero, so 8 is the ninth level, the third one of the third
    // location. That is why three levels are authored below. They have no waves and are won
    // without a fight.
    play.game().prefs().SetInt(ChoosedLevelSettings::kKey, 8);
    play.Author("locations/frost_pass", LocationConfig{std::vector(3, LevelOf({}))});
    play.OpenMenu();
    play.Fight();
    EXPECT_TRUE(play.Shows("Level #9 \n Location #3"));
    play.Wait(2);
    play.Leave("Continue", DefenceGame::kMenu);
    EXPECT_EQ(play.game().prefs().GetInt(ChoosedLevelSettings::kKey), 0);
    EXPECT_TRUE(play.Shows("LVL 3"));
}

}  // namespace
}  // namespace rubble::tower_defence
