#include <gtest/gtest.h>

#include <climits>
#include <variant>

#include "defender.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "modes/tower_defence/panels.h"

namespace rubble::tower_defence {
namespace {

using enum Heroes;
using Level = DedovUzavudariMapManager;

TEST(DefenceBalance, TheStartingDeckWinsTheFirstLevelUnharmed) { EXPECT_EQ(Defender(0).HoldOut({Hero1, Hero2}), 50); }

TEST(DefenceBalance, ASingleHeroLosesTheSecondLevel) {
    Defender defender(1);
    defender.Post(Hero1);
    EXPECT_EQ(defender.HoldOut({}), 0);
}

/// Someone who plays the level for the first time, at its own speed and through the controls: posts heroes on the
/// grass between the lanes that the rampart looks down on, and raises one now and then, as the money comes.
class Newcomer : public DefencePlay {
public:
    struct Post {
        Heroes kind;
        Vec3 spot;
    };
    /// The hero posted so many heroes before.
    struct Raise {
        int posted;
    };
    using Step = std::variant<Post, Raise>;

    explicit Newcomer(int level) {
        ChoosedLevelSettings::Of(game()).SetUpNewLvlIndex(level);
        OpenMenu();
        Fight();
    }

    /// Takes the steps in turn, each once there is money for it, until the level ends. Returns the base's health.
    int Play(const std::vector<Step>& steps) {
        // A newcomer looks at the money now and then, not all the time.
        constexpr int kLooksBetweenGlances = 8;
        constexpr float kLook = 0.25f;
        auto next = steps.begin();
        std::string wave = hub()._wave_manager->_wave_text->text();
        for (int look = 1; !Level::Instance->wasGameOver; ++look) {
            if (look % kLooksBetweenGlances == 0 && next != steps.end() && money() >= PriceOf(*next) && Take(*next)) {
                ++next;
            }
            Wait(kLook);
            if (const std::string now = hub()._wave_manager->_wave_text->text(); now != wave) {
                wave = now;
                walkingAtWaveStarts_.push_back(WalkingEnemies());
            }
        }
        return Level::Instance->_map_health_manager->_cur_base_health;
    }

    int upgrades() const { return upgrades_; }
    /// How many enemies were on the road as each wave began.
    const std::vector<int>& walkingAtWaveStarts() const { return walkingAtWaveStarts_; }

private:
    int PriceOf(const Step& step) {
        if (const Post* post = std::get_if<Post>(&step)) {
            return game().resources().Load<HeroConfig>(HeroConfigPath(post->kind))->price;
        }
        const HeroLvl* next = posted_.at(std::get<Raise>(step).posted)->_hero_upgrade_manager->nextLevel();
        return next ? next->cost : INT_MAX;
    }

    bool Take(const Step& step) {
        if (const Post* post = std::get_if<Post>(&step)) {
            Tap(NameOf(post->kind) + "Button(Clone)");
            const Ref<HeroBaseScript> hero = preview();
            player().LookAt(post->spot);
            Wait(1.2f);
            Tap("Confirm");
            if (preview()) {
                Tap("Decline");
                return false;
            }
            posted_.push_back(hero);
            return true;
        }
        const HeroBaseScript& hero = *posted_.at(std::get<Raise>(step).posted);
        player().LookAt(hero.object().position());
        Wait(0.2f);
        TapHero(hero);
        // The button lights up once it has seen the money.
        Wait(0.2f);
        Tap("Upgrade");
        ++upgrades_;
        // Closes the panel again with a tap on the road, where no hero stands.
        const Vec3 road{-24, 0, 40};
        player().LookAt(road);
        Wait(0.2f);
        TapWorld(road);
        return true;
    }

    static int WalkingEnemies() {
        return static_cast<int>(std::ranges::count_if(Level::Instance->last_wave_enemies,
                                                      [](const Ref<Object>& enemy) { return !!enemy; }));
    }

    std::vector<Ref<HeroBaseScript>> posted_;
    int upgrades_ = 0;
    std::vector<int> walkingAtWaveStarts_;
};

TEST(DefenceBalance, ANewcomerWhoPostsAndRaisesAFewHeroesWinsTheSecondLevel) {
    Newcomer newcomer(1);
    // Along the front of the field, in the order of the cards.
    const int health = newcomer.Play({
        Newcomer::Post{Hero1, {0, 0, 6}},
        Newcomer::Post{Hero2, {-16, 0, 6}},
        Newcomer::Raise{0},
        Newcomer::Post{Hero1, {16, 0, 6}},
        Newcomer::Raise{1},
        Newcomer::Raise{2},
    });
    EXPECT_EQ(newcomer.upgrades(), 3);
    EXPECT_GT(health, 0);
    newcomer.Wait(1.5f);
    EXPECT_TRUE(newcomer.CanReach("Win/Frame/Body/Continue"));
    // Once the heroes stand, the first wave is gone before the second comes: only its first enemy walks then.
    ASSERT_GE(newcomer.walkingAtWaveStarts().size(), 2u);
    EXPECT_EQ(newcomer.walkingAtWaveStarts()[1], 1);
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
