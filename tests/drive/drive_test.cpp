/*
 * Works a small scene through text scripts and checks the state of the game, what the script
 * prints and how it fails. Desk gives the options that register BuildDesk, a PlayedGame opens that
 * scene by itself, and Play hands the script to RunScript and returns its output. The last test
 * lets the monkey play instead and compares whole dumps.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "content/kit/controls.h"
#include "driver/script.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "support/played_game.h"

namespace rubble {
namespace {

using namespace content;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Each tap on "Add one" counts in the preferences and leaves an object at a random place.
void BuildDesk(Scene& scene) {
    Object& screen = AddScreen(scene, "Desk");
    const Vec2 size{300, 80};
    AddButton(screen, "Add one", At(Anchor::Top, {}, size), {.text = "Add"}).onClick.Add(screen, [](Object& desk) {
        Game& game = desk.game();
        game.prefs().SetInt("taps", game.prefs().GetInt("taps") + 1);
        // The place comes from the game's own random numbers, which is how the seed shows in the
        // dumps compared below.
        game.Create("Mark", game.random().OnUnitSphere());
    });
    AddSlider(screen, "Slider", At(Anchor::Bottom, {}, size));
    AddField(screen, "Name", At(Anchor::Left, {}, size), "Name");
    AddButton(screen, "Covered", Sized(size), {});
    // Added after "Covered" at the same spot and half as large again, 450 by 120 over 300 by 80,
    // so that a tap cannot reach that button.
    AddPanel(screen, "Cover", Sized(size * 1.5f));
}

/// A sign that its builder must give a board.
class Sign : public Component {
public:
    Ref<Object> board;

private:
    void Needs(References& needs) const override { needs("board", board); }
};

DriveOptions Desk(std::uint64_t seed = 1) {
    return {.seed = seed, .install = [](Game& game) { game.scenes().Register("Desk", BuildDesk); }};
}

// A command that fails throws a DriveError through here, so its output is not returned.
std::string Play(Driver& driver, const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    RunScript(driver, input, output);
    return output.str();
}

TEST(Drive, AScriptWorksTheControlsAndItsProgressOutlastsARelaunch) {
    PlayedGame play(Desk());
    Play(play, R"(
        tap "Add one"   # A comment.
        press Slider
        drag Slider 400 0 0.2
        tap "Desk/Add one"
        release Slider
        tap Name
        type "my tower!"
        key down backspace
    )");
    // The drag of 400 is longer than the slider's width of 300, and the value stops at 1.
    EXPECT_EQ(play.game().Find<Slider>()->value(), 1);
    EXPECT_THAT(play.Dump(), HasSubstr(R"("text": "my tower")"));
    // Half a second is 30 frames at sixty a second. The second "stats" counts from the first, and
    // the leading line break in the expected text picks out the second answer.
    EXPECT_THAT(Play(play, "stats\nwait 0.5\nstats"), HasSubstr("\n{\"frames\":30,"));

    play.Relaunch();
    EXPECT_EQ(play.game().prefs().GetInt("taps"), 2);
    // "Covered" is not listed, since the panel lies over it.
    EXPECT_THAT(play.Controls(), ElementsAre("Desk/Name", "Desk/Slider", "Desk/Add one"));
}

TEST(Drive, ACommandThatCannotBeCarriedOutFailsWithItsLineAndReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"tap Covered", "covered"},    {"tap Nothing", "does not exist"},     {"release Slider", "not pressed"},
        {"load Nowhere", "no scene"},  {"wait soon", "not a number"},         {"wait -1", "cannot wait"},
        {"key down Hyper", "no key"},  {"drag Slider 1", "DX DY SECONDS"},    {"jump", "no such command"},
        {"type \"open", "not closed"}, {"dump /proc/none/x", "cannot write"},
    };
    PlayedGame play(Desk());
    for (const auto& [command, reason] : cases) {
        EXPECT_THAT([&] { Play(play, "\n" + command); },
                    ThrowsMessage<DriveError>(testing::AllOf(HasSubstr("line 2"), HasSubstr(reason))));
    }
}

TEST(Drive, AComponentThatStartsWithoutWhatItNeedsIsAnError) {
    PlayedGame play({.install = [](Game& game) {
        game.scenes().Register("Street", [](Scene& scene) { scene.Add("Corner").Add<Sign>(); });
    }});
    EXPECT_THAT(play.TakeErrors(), ElementsAre("Sign on Corner starts without its board (Ref<Object>)"));
}

TEST(Drive, TheSameSeedGivesTheSameRun) {
    const auto run = [](std::uint64_t seed) {
        PlayedGame play(Desk(seed));
        play.PlayMonkey(20);
        return play.Dump();
    };
    const std::string first = run(1);
    // Shows that the monkey did press the button; without a Mark the comparisons below would say
    // little about the random places.
    EXPECT_THAT(first, HasSubstr("Mark"));
    EXPECT_EQ(first, run(1));
    EXPECT_NE(first, run(2));
}

}  // namespace
}  // namespace rubble
