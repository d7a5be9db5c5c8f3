#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "modes/merge_fight/gallery.h"
#include "modes/merge_fight/game_flow.h"
#include "modes/merge_fight/stage.h"
#include "support/merge_play.h"

namespace rubble::merge_fight {
namespace {

using testing::ElementsAre;

constexpr int kEmpty = MergePlay::kEmpty;
constexpr int Melee(int level) { return level * 2; }
constexpr int Ranged(int level) { return level * 2 + 1; }

int Wins(MergePlay& play) { return play.game().prefs().GetInt("LevelsfefweCqq"); }

TEST(MergeTutorial, UnlocksDraggingThenFightingAndGivesOneFreeGirl) {
    MergePlay play;
    for (int launch = 0; launch < 2; ++launch) {
        play.Relaunch();
        play.Load(play.kScene);
        play.Wait(0.3f);
        play.Carry(0, {2});
        EXPECT_THAT(play.Board(), ElementsAre(Melee(0)));
    }
    play.Tap("BuyMelee");
    EXPECT_FALSE(play.CanReach("Fight"));
    play.Carry(1, {0});
    EXPECT_THAT(play.Board(), ElementsAre(Melee(1)));
    EXPECT_TRUE(play.CanReach("Fight"));
}

TEST(MergeBoard, ADropMovesMergesOrReturnsTheGirl) {
    struct Case {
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
        EXPECT_EQ(play.Board(), each.after) << "case " << &each - cases;
    }
}

TEST(MergeShop, ChargesOnlyForAGirlThatGetsAPlace) {
    MergePlay play;
    play.Open(std::vector(10, Melee(0)), 0, 700);
    const auto shop = play.game().Find<BuyController>();
    shop->BuyGirl();
    shop->BuyRangedGirl();
    EXPECT_EQ(play.Board().size(), 12u);
    EXPECT_EQ(play.Money(), 0);

    play.game().Find<MoneyController>()->AddMoney(5000);
    play.Tap("BuyMelee");
    EXPECT_EQ(play.Money(), 5000);
}

TEST(MergeFight, AWinPaysForEveryHitAndCountsOnce) {
    MergePlay play;
    play.Open({kEmpty, kEmpty, kEmpty, kEmpty, Ranged(3), Ranged(3)}, 11);
    for (const auto& enemy : play.Fighters(true)) enemy->Health = 1;
    const int pay = static_cast<int>(play.Fighters()[0]->DamageAmount * 130 + 0.5f) * std::ssize(play.Fighters(true));
    for (const auto& girl : play.Fighters()) girl->Health = 1e6f;
    play.Tap("Fight");
    play.FinishBattle();
    EXPECT_EQ(play.Money(), pay);
    EXPECT_EQ(Wins(play), 1);
    EXPECT_EQ(play.game().Find<MainGameController>()->CurrentLevel.value(), 0);
    EXPECT_EQ(play.Fighters().size(), 2u);
}

TEST(MergeFight, GirlsMergedInMidFightAreKeptAndTheFightEnds) {
    MergePlay play;
    play.Open({Melee(0), Melee(0)});
    play.Tap("Fight");
    play.Wait(0.9f);
    play.Carry(play.Fighters()[0]->object().position(), {1});
    play.Wait(2.4f);
    play.Tap("Onward");
    play.Wait(0.2f);
    EXPECT_THAT(play.Board(), ElementsAre(kEmpty, Melee(1)));
    EXPECT_EQ(play.Fighters().size(), 1u);
    EXPECT_EQ(Wins(play), 0);
}

TEST(MergeLevels, PickTheirSceneryAndSurviveBadStoredValues) {
    MergePlay play;
    for (const auto [stored, level] : {std::pair{-3, 0}, {99, 10}, {7, 7}}) {
        play.Open({Melee(40), Melee(1)}, stored);
        EXPECT_EQ(play.game().Find<MainGameController>()->CurrentLevel.value(), level);
        EXPECT_EQ(play.Fighters().size(), 1u);
    }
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

    play.Open({});
    play.Tap("Gallery");
    play.Tap("Next");
}

/// Buys and merges for as long as either is possible.
void Prepare(MergePlay& play) {
    for (std::vector<int> before; before != play.Board();) {
        before = play.Board();
        for (const char* button : {"BuyMelee", "BuyRanged"}) play.Tap(button);
        const std::vector<int> board = play.Board();
        for (auto girl = board.begin(); girl != board.end(); ++girl) {
            const auto twin = std::find(girl + 1, board.end(), *girl);
            if (*girl == kEmpty || twin == board.end()) continue;
            play.Carry(static_cast<int>(twin - board.begin()), {static_cast<int>(girl - board.begin())});
            break;
        }
    }
}

TEST(MergeBalance, APlayerWhoBuysAndMergesClearsFiveLevels) {
    MergePlay play;
    play.Load(play.kScene);
    play.Wait(0.3f);
    for (int battle = 0; battle < 7 && Wins(play) < 5; ++battle) {
        Prepare(play);
        play.Tap("Fight");
        play.FinishBattle();
    }
    EXPECT_EQ(Wins(play), 5);
}

}  // namespace
}  // namespace rubble::merge_fight
