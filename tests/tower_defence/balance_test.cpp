#include <gtest/gtest.h>

#include "support/defender.h"
#include "support/played_game.h"

namespace rubble::tower_defence {
namespace {

using enum Heroes;

TEST(DefenceBalance, TheStartingDeckWinsTheFirstLevelUnharmed) {
    PlayedGame play;
    EXPECT_EQ(Defender(play, 0).HoldOut({Hero1, Hero2}), 50);
}

TEST(DefenceBalance, ASingleHeroLosesTheSecondLevel) {
    PlayedGame play;
    Defender defender(play, 1);
    defender.Post(Hero1);
    EXPECT_EQ(defender.HoldOut({}), 0);
}

/// By global index.
class DefenceCampaign : public testing::TestWithParam<int> {};

TEST_P(DefenceCampaign, TheLevelCanBeWonWithTheHeroesThatEarlierWinsPayFor) {
    const int level = GetParam();
    std::vector<Heroes> deck{Hero1, Hero2};
    if (level >= 2) deck.push_back(level >= 7 ? Hero5 : Hero3);
    PlayedGame play;
    EXPECT_GT(Defender(play, level).HoldOut(deck), 0);
}
INSTANTIATE_TEST_SUITE_P(Levels, DefenceCampaign, testing::Range(1, 9));

}  // namespace
}  // namespace rubble::tower_defence
