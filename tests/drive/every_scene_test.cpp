#include <gtest/gtest.h>

#include <cctype>

#include "engine/scene/scenes.h"
#include "support/played_game.h"

namespace rubble {
namespace {

std::vector<std::string> SceneNames() {
    TestGame game;
    content::Install(game);
    return game.scenes().names();
}

std::string TestName(const testing::TestParamInfo<std::string>& scene) {
    std::string name = scene.param;
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
}

class EveryScene : public testing::TestWithParam<std::string> {
protected:
    static std::string DumpAfterMonkey() {
        PlayedGame play;
        play.Load(GetParam());
        play.PlayMonkey(3);
        return play.Dump();
    }
};

TEST_P(EveryScene, BearsTheMonkeyAndPlaysTheSameTwice) {
    // Not EXPECT_EQ, which would print both dumps whole.
    EXPECT_TRUE(DumpAfterMonkey() == DumpAfterMonkey()) << "Run it twice with drive and compare the dumps.";
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(SceneNames()), TestName);

}  // namespace
}  // namespace rubble
