#include <gtest/gtest.h>

#include "defender.h"

namespace rubble::tower_defence {
namespace {

using enum Heroes;

TEST(DefenceBalance, TheStartingDeckWinsTheFirstLevelUnharmed) { EXPECT_EQ(Defender(0).HoldOut({Hero1, Hero2}), 50); }

TEST(DefenceBalance, ASingleHeroLosesTheSecondLevel) {
    Defender defender(1);
    defender.Post(Hero1);
    EXPECT_EQ(defender.HoldOut({}), 0);
}

/// By global index.
class DefenceCampaign : public testing::TestWithParam<int> {};

TEST_P(DefenceCampaign, TheLevelCanBeWonWithTheHeroesThatEarlierWinsPayFor) {
    const int level = GetParam();
    std::vector<Heroes> deck{Hero1, Hero2};
    if (level >= 2) deck.push_back(level >= 7 ? Hero5 : Hero3);
    EXPECT_GT(Defender(level).HoldOut(deck), 0);
}
INSTANTIATE_TEST_SUITE_P(Levels, DefenceCampaign, testing::Range(1, 9));

}  // namespace
}  // namespace rubble::tower_defence
