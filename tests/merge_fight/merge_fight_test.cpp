/*
 * Plays the merge-and-fight mode from its tutorial to a full round of levels and checks the board,
 * shop, battles, gallery and economy. Most tests set up a board with Open, act through taps and
 * carries, and then read the board, the money or the fighters. Boards are lists of codes by seat,
 * made with Melee and Ranged. Timing is measured in game time through TimeUntil, so results do not
 * depend on how fast the machine runs.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/core/preferences.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "modes/merge_fight/effects.h"
#include "modes/merge_fight/gallery.h"
#include "modes/merge_fight/game_flow.h"
#include "modes/merge_fight/stage.h"
#include "support/merge_play.h"

namespace rubble::merge_fight {
namespace {

using testing::ElementsAre;

constexpr int kEmpty = MergePlay::kEmpty;
// Melee girls have even codes and ranged ones odd, so both kinds share one number line: Melee(3)
// is 6 and Ranged(3) is 7.
constexpr int Melee(int level) { return level * 2; }
constexpr int Ranged(int level) { return level * 2 + 1; }

int Wins(MergePlay& play) { return play.game().prefs().GetInt("LevelsfefweCqq"); }

bool Shows(MergePlay& play, std::string_view text) {
    // The whole text has to match, so \"600\" is not found within \"1600\".
    return std::ranges::any_of(play.game().FindAll<Text>(),
                               [&](const Ref<Text>& label) { return label->text() == text; });
}

bool Flashes(const NewSingleCharacter& fighter) {
    return fighter.object().GetInChildren<MeshRenderer>()->emission.r > 0;
}

/// Plays until `condition` holds, and returns how long that took.
float TimeUntil(MergePlay& play, const std::function<bool()>& condition) {
    const float start = play.game().time();
    // A condition that never holds fails the test but does not stop it; the time waited is
    // returned all the same.
    EXPECT_TRUE(play.WaitUntil(condition, 20));
    return play.game().time() - start;
}

float TimeUntilHit(MergePlay& play, const NewSingleCharacter& fighter) {
    // The health is copied when the wait begins while the fighter is read live, so any loss from
    // that moment on counts as a hit.
    return TimeUntil(play, [&, health = fighter.Health] { return fighter.Health < health; });
}

TEST(MergeTutorial, UnlocksDraggingThenFightingAndGivesOneFreeGirl) {
    MergePlay play;
    for (int launch = 0; launch < 2; ++launch) {
        play.Relaunch();
        play.Load(play.kScene);
        play.Wait(0.3f);
        // Dragging is still locked here, so the girl has to stay in seat 0. The second launch also
        // proves that the free girl is not given twice.
        play.Carry(0, {2});
        EXPECT_THAT(play.Board(), ElementsAre(Melee(0)));
    }
    play.Tap("BuyMelee");
    EXPECT_FALSE(play.CanReach("Fight"));
    // The bought girl sits in seat 1 and merges into seat 0: two of level 0 make one of level 1,
    // which unlocks the fight.
    play.Carry(1, {0});
    EXPECT_THAT(play.Board(), ElementsAre(Melee(1)));
    EXPECT_TRUE(play.CanReach("Fight"));
}

TEST(MergeBoard, ADropMovesMergesOrReturnsTheGirl) {
    struct Case {
        // The way lists the seats the finger passes over, starting from seat 0; the last one is
        // where the girl is dropped.
        std::vector<int> before, way, after;
    };
    const Case cases[] = {
        {{Melee(0)}, {2}, {kEmpty, kEmpty, Melee(0)}},
        {{Ranged(1), Ranged(1)}, {1}, {kEmpty, Ranged(2)}},
        {{Melee(0), Ranged(0)}, {1}, {Melee(0), Ranged(0)}},
        {{Melee(5), Melee(5)}, {1}, {Melee(5), Melee(5)}},
        // Over a girl that she cannot merge with, the place before stays chosen.
        {{Melee(0), Melee(1)}, {2, 1}, {kEmpty, Melee(1), Melee(0)}},
        {{Melee(0), Melee(0)}, {1, 2}, {kEmpty, Melee(0), Melee(0)}},
    };
    MergePlay play;
    for (const Case& each : cases) {
        play.Open(each.before);
        play.Carry(0, each.way);
        // The distance from the start of the array gives the number of the failing case.
        EXPECT_EQ(play.Board(), each.after) << "case " << &each - cases;
    }
}

TEST(MergeBoard, ACarriedGirlFloatsLightsFreePlacesAndReturnsFromOffTheBoard) {
    MergePlay play;
    play.Open({Melee(1)}, 0, 1000);
    Object& girl = play.Fighters()[0]->object();
    const auto light =
        play.game().Find<NewGirlsLevelUpController>()->_places[2]->object().GetInChildren<SpriteRenderer>();
    const Vec2 start = play.OnScreen(play.SeatOf(0));
    const auto finger = play.Point(start);
    play.Press(finger);
    play.Frames(1);
    // Drag takes an offset from where the finger is now, so the seat's place on the screen has the
    // start taken off.
    play.Drag(finger, play.OnScreen(play.SeatOf(2)) - start, 0.2f);
    EXPECT_FLOAT_EQ(girl.position().y, 4.4f);
    EXPECT_TRUE(girl.Get<Outline>()->enabled());
    EXPECT_TRUE(light->enabled());

    // Moves the finger on from seat 2, past the edge of the board, where no place may stay lit.
    play.Drag(finger, {300, 0}, 0.2f);
    EXPECT_FALSE(light->enabled());
    play.Release(finger);
    play.Frames(1);
    EXPECT_EQ(girl.position(), play.SeatOf(0));
    EXPECT_FALSE(girl.Get<Outline>()->enabled());

    play.Tap("BuyRanged");
    // The purchase must outlive a relaunch: both girls and the 600 left of the 1000 are there
    // again.
    play.Relaunch();
    play.Load(play.kScene);
    EXPECT_THAT(play.Board(), ElementsAre(Melee(1), Ranged(0)));
    EXPECT_EQ(play.Fighters().size(), 2u);
    EXPECT_TRUE(Shows(play, "600"));
}

TEST(MergeShop, ChargesOnlyForAGirlThatGetsAPlace) {
    MergePlay play;
    // Ten girls leave two of the twelve seats free, and 700 is just enough for the two purchases
    // that fill them.
    play.Open(std::vector(10, Melee(0)), 0, 700);
    const auto shop = play.game().Find<BuyController>();
    shop->BuyGirl();
    shop->BuyRangedGirl();
    EXPECT_EQ(play.Board().size(), 12u);
    EXPECT_EQ(play.Money(), 0);

    play.game().Find<MoneyController>()->AddMoney(5000);
    play.Tap("BuyMelee");
    // The board is full now, so the tap may take nothing although there is plenty of money.
    EXPECT_EQ(play.Money(), 5000);
}

TEST(MergeFight, OnlyAHitOnAnEnemyPaysAndOnlyItsVictimFlashes) {
    MergePlay play;
    play.Open({Ranged(0)});
    NewSingleCharacter& girl = *play.Fighters()[0];
    girl.DamageAmount = 1.5f;
    const auto enemies = play.Fighters(true);
    play.Tap("Fight");
    TimeUntilHit(play, *enemies[0]);
    // A hit pays 130 for each point of damage, and 1.5 times 130 is 195.
    EXPECT_EQ(play.Money(), 195);
    EXPECT_TRUE(Flashes(*enemies[0]));
    EXPECT_FALSE(Flashes(*enemies[1]));
    EXPECT_NEAR(TimeUntil(play, [&] { return !Flashes(*enemies[0]); }), 0.1f, 0.02f);
    EXPECT_TRUE(Shows(play, "$ 195"));

    // With no damage of her own the girl cannot earn more, so a change in the money could only
    // come from the blow she takes.
    girl.DamageAmount = 0;
    TimeUntilHit(play, girl);
    EXPECT_EQ(play.Money(), 195);
}

TEST(MergeFight, AGirlQueuesBehindOneWhoHasArrivedUntilThatOneIsThrown) {
    MergePlay play;
    play.Open({Melee(0), kEmpty, kEmpty, kEmpty, Melee(0)});
    NewSingleCharacter& front = *play.Fighters()[0];
    NewSingleCharacter& rear = *play.Fighters()[1];
    NewSingleCharacter& enemy = *play.Fighters(true)[0];
    // One enemy is left, so both girls have the same target and have to line up for it.
    play.Fighters(true)[1]->object().DestroyNow();
    enemy.Health = 1000;
    // Nobody may die before the queue has formed, and only the front girl's blows may lower the
    // enemy's health, so that they can be timed.
    enemy.DamageAmount = rear.DamageAmount = 0;
    const auto walks = [](NewSingleCharacter& girl) {
        return girl.object().GetInChildren<Animator>()->GetBool("IsWalking");
    };
    play.Tap("Fight");

    TimeUntil(play, [&] { return !walks(front); });
    // The blow lands partway through the swing that follows the pause.
    EXPECT_THAT(TimeUntilHit(play, enemy), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.2f)));
    // The first blow came after a pause and part of a swing; from then on they land one second
    // apart.
    EXPECT_NEAR(TimeUntilHit(play, enemy), 1, 0.05f);
    EXPECT_FALSE(walks(rear));
    const float queuedAt = rear.object().position().x;
    EXPECT_LT(queuedAt, front.object().position().x - 0.15f);

    const float hipsAt = front.Hips->object().position().x;
    // The next blow takes all the front girl has left. Her place in the queue is free only once
    // she is dead.
    enemy.DamageAmount = front.Health;
    TimeUntil(play, [&] { return front.IsDead(); });
    play.Wait(0.5f);
    // The hips show where the body went: she is thrown back towards lower x, while the rear girl
    // moves up towards higher x.
    EXPECT_LT(front.Hips->object().position().x, hipsAt - 0.3f);
    EXPECT_GT(rear.object().position().x, queuedAt + 0.05f);
}

TEST(MergeFight, ARangedLastKillLeadsToDanceConfettiAndTheNextLevel) {
    MergePlay play;
    play.Open({Ranged(3), Ranged(3)});
    const auto ui = play.game().Find<UIController>();
    play.Tap("Fight");
    TimeUntil(play, [&] { return play.Fighters(true).empty(); });
    for (const auto& girl : play.Fighters()) EXPECT_TRUE(girl->object().GetInChildren<Animator>()->GetBool("Dance"));
    EXPECT_NEAR(TimeUntil(play, [] { return ParticlesManager::Instance->ConfettiParticles[0]->isPlaying(); }), 1,
                0.05f);
    // Measured from the start of the confetti, so the button comes about two seconds after the
    // last enemy is gone.
    EXPECT_NEAR(TimeUntil(play, [&] { return play.CanReach("Onward"); }), 1, 0.25f);
    EXPECT_EQ(ui->WinLevelNumber->text(), "Level 1");
    play.Wait(0.4f);
    play.Tap("Onward");
    play.Wait(0.4f);
    EXPECT_TRUE(Shows(play, "Level 2"));

    // The chain sets both health and damage to 1000, which makes the battle a sure defeat. The
    // level must then stay at 2 and both girls come back to the board.
    for (const auto& enemy : play.Fighters(true)) enemy->Health = enemy->DamageAmount = 1000;
    play.Tap("Fight");
    play.FinishBattle();
    EXPECT_TRUE(Shows(play, "Level 2"));
    EXPECT_EQ(play.Fighters().size(), 2u);
}

TEST(MergeFight, AWinPaysForEveryHitAndCountsOnce) {
    MergePlay play;
    play.Open({kEmpty, kEmpty, kEmpty, kEmpty, Ranged(3), Ranged(3)}, 11);
    for (const auto& enemy : play.Fighters(true)) enemy->Health = 1;
    // Reckoned before the fight, while all enemies still stand. Each has 1 health and falls to a
    // single hit, so the pay is that of one hit, rounded to a whole number, times the number of
    // enemies.
    const int pay = static_cast<int>(play.Fighters()[0]->DamageAmount * 130 + 0.5f) * std::ssize(play.Fighters(true));
    for (const auto& girl : play.Fighters()) girl->Health = 1e6f;
    play.Tap("Fight");
    play.FinishBattle();
    EXPECT_EQ(play.Money(), pay);
    EXPECT_EQ(Wins(play), 1);
    // The game was opened at 11, and the win leads round to level 0 and not on to 12. The number
    // of wins is counted apart from that.
    EXPECT_EQ(play.game().Find<MainGameController>()->CurrentLevel.value(), 0);
    EXPECT_EQ(play.Fighters().size(), 2u);
}

TEST(MergeFight, GirlsMergedInMidFightAreKeptAndTheFightEnds) {
    MergePlay play;
    play.Open({Melee(0), Melee(0)});
    play.Tap("Fight");
    play.Wait(0.9f);
    // After 0.9 seconds of fighting the girl has left her seat, so she is picked up from where she
    // stands and not by a seat number.
    play.Carry(play.Fighters()[0]->object().position(), {1});
    play.Wait(2.4f);
    play.Tap("Onward");
    play.Wait(0.2f);
    EXPECT_THAT(play.Board(), ElementsAre(kEmpty, Melee(1)));
    EXPECT_EQ(play.Fighters().size(), 1u);
    // The fight ended without a win, yet the merged girl is kept in the seat she was dropped on.
    EXPECT_EQ(Wins(play), 0);
}

TEST(MergeLevels, PickTheirSceneryAndSurviveBadStoredValues) {
    MergePlay play;
    // Stored values outside the range are brought back into it: -3 gives level 0 and 99 gives
    // level 10, while 7 is kept.
    for (const auto [stored, level] : {std::pair{-3, 0}, {99, 10}, {7, 7}}) {
        play.Open({Melee(40), Melee(1)}, stored);
        EXPECT_EQ(play.game().Find<MainGameController>()->CurrentLevel.value(), level);
        // Melee(40) is no girl the game knows, so she is left out and only Melee(1) takes the
        // field.
        EXPECT_EQ(play.Fighters().size(), 1u);
    }
    // The scenery and the progress bar belong to the last case of the loop, level 7.
    EXPECT_TRUE(play.game().FindObject("Desert"));
    EXPECT_FLOAT_EQ(play.game().Find<EnvironmentController>()->ProgressBar->value(), 0.4f);
}

TEST(MergeGallery, PagesThroughWhatTheBoardUnlocks) {
    MergePlay play;
    play.Open({Melee(5), Ranged(3)});
    play.Tap("Gallery");
    const auto gallery = play.game().Find<UI::UnlockedGirlsList>();
    ASSERT_EQ(gallery->progressDots.size(), 2u);
    play.Tap("Back");
    EXPECT_TRUE(gallery->progressDots[1]->interactable);

    // With an empty board there is nothing unlocked to page through, and the taps still have to go
    // through.
    play.Open({});
    play.Tap("Gallery");
    play.Tap("Next");
}

TEST(MergeBalance, APlayerWhoBuysAndMergesClearsFiveLevels) {
    MergePlay play;
    play.Load(play.kScene);
    play.Wait(0.3f);
    // Seven battles for five wins leave room for two defeats.
    for (int battle = 0; battle < 7 && Wins(play) < 5; ++battle) {
        play.BuyAndMerge();
        play.Tap("Fight");
        play.FinishBattle();
    }
    EXPECT_EQ(Wins(play), 5);
}

TEST(MergeBalance, AWinPaysForAFewFightersThroughTheRoundOfLevels) {
    // A player who spends all there is, and who could otherwise be tempted to stop buying or to buy a board full.
    constexpr int kLevels = 12;
    // Twice as many battles as levels lets the player lose up to twelve times on the way to twelve
    // wins.
    constexpr int kBattles = 2 * kLevels;
    constexpr int kMostFightersForAWin = 8;
    MergePlay play;
    play.Load(play.kScene);
    play.Wait(0.3f);
    for (int battle = 0; battle < kBattles && Wins(play) < kLevels; ++battle) {
        const MergePlay::Battle result = play.PlayBattle();
        // The trace has to live inside the loop body, since it is added to failures only until its
        // scope ends.
        SCOPED_TRACE(fmt::format("battle {}, level {}, {} before the shop, {} earned, fighters from {}", battle + 1,
                                 result.level + 1, result.balance, result.pay, result.cheapest));
        if (result.won) {
            // A win has to buy at least one more fighter but no more than eight. With the cheapest
            // at 300, the pay may lie between 300 and 2400.
            EXPECT_GE(result.pay, result.cheapest);
            EXPECT_LE(result.pay, kMostFightersForAWin * result.cheapest);
        }
        // Checked after defeats as well, so that money cannot pile up over several battles.
        EXPECT_LE(result.balance, kMostFightersForAWin * result.cheapest);
    }
    EXPECT_EQ(Wins(play), kLevels);
}

}  // namespace
}  // namespace rubble::merge_fight
