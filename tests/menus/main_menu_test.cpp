/*
 * Walks from the boot scene through the main menu into a map, and checks the story slides, the
 * loading text, a missing map and the analytics reports. ArrivesIn waits for a scene to become
 * active and StartSandbox taps the way to the sandbox map. Preferences outlive a Relaunch, which
 * is how the second start knows that the story has been told.
 */
#include "sandbox/menus/main_menu.h"

#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/services/analytics.h"
#include "support/played_game.h"

namespace rubble {
namespace {

bool ArrivesIn(PlayedGame& play, std::string_view scene) {
    // The result is returned and not asserted, because one caller expects the scene not to come.
    // That caller waits out the full second.
    const bool arrived = play.WaitUntil([&] { return play.game().scenes().active().name() == scene; }, 1);
    play.Frames(2);
    return arrived;
}

void StartSandbox(PlayedGame& play) {
    // A failed ASSERT returns from the function it stands in, and so needs one that returns void.
    // It leaves this helper, not the test that called it.
    ASSERT_TRUE(ArrivesIn(play, "Menu"));
    for (const char* control : {"Play", "Sandbox", "Start"}) play.Tap(control);
}

TEST(MainMenu, TellsTheStoryOnlyBeforeTheFirstMap) {
    PlayedGame play;
    StartSandbox(play);
    play.Tap("Slide1/Next");
    EXPECT_FALSE(ArrivesIn(play, "Sandbox"));
    play.Tap("Slide2/Next");
    EXPECT_TRUE(ArrivesIn(play, "Sandbox"));

    play.Relaunch();
    StartSandbox(play);
    EXPECT_TRUE(ArrivesIn(play, "Sandbox"));
    // Two starts on the same map, one before the relaunch and one after it, make two.
    EXPECT_EQ(play.game().prefs().GetInt("Sandbox"), 2);
    EXPECT_EQ(play.game().prefs().GetInt("SandboxMapButton"), 1);
    EXPECT_TRUE(play.Logged("ReviewWindowShowed"));
}

TEST(MainMenu, OpensAfterAPauseAndItsLoadingDotsKeepTheirBeat) {
    PlayedGame play;
    // The boot scene's first frame has been played.
    const float booted = play.game().time();
    ASSERT_TRUE(play.WaitUntil([&] { return play.game().scenes().active().name() == "Menu"; }, 1));
    // Half a frame of tolerance means that the menu has to open on the one frame nearest to 0.4
    // seconds.
    EXPECT_NEAR(play.game().time() - booted, 0.4f, Clock::kFrameTime / 2);

    // A map loads in a moment here, so the panel is held open to hear the beat out.
    const LoadingPanelDotsManager& dots = *play.game().Find<LoadingPanelDotsManager>(Search::Everything);
    play.Frames(2);
    dots.object().SetActive(true);
    // Each entry holds a text and the time it first appeared. Five durations need six entries,
    // since each lasts until the next one begins.
    std::vector<std::pair<std::string, float>> shown{{dots.loadingText->text(), play.game().time()}};
    while (shown.size() < 6) {
        play.Frames(1);
        if (dots.loadingText->text() != shown.back().first)
            shown.emplace_back(dots.loadingText->text(), play.game().time());
    }
    const std::pair<std::string, float> beat[] = {
        {"Loading", 0.5f}, {"Loading.", 0.3f}, {"Loading..", 0.3f}, {"Loading...", 0.5f}, {"Loading", 0.5f}};
    for (std::size_t i = 0; i < std::size(beat); ++i) {
        EXPECT_EQ(shown[i].first, beat[i].first);
        EXPECT_NEAR(shown[i + 1].second - shown[i].second, beat[i].second, Clock::kFrameTime / 2) << i;
    }
    dots.object().SetActive(false);
    dots.object().SetActive(true);
    EXPECT_EQ(dots.loadingText->text(), "Loading") << "it starts again from no dots";
}

TEST(MainMenu, StaysUsableWhenAMapDoesNotExist) {
    PlayedGame play;
    play.Load("Menu");
    play.game().Find<SelectedMapPanelScript>(Search::Everything)->_scene_name = "Atlantis";
    // The first start goes through both slides, just as it would for a real map.
    for (const char* control : {"Play", "Start", "Slide1/Next", "Slide2/Next"}) play.Tap(control);
    play.Wait(0.5f);
    EXPECT_TRUE(play.Logged("no scene named \"Atlantis\""));

    // The menu has to take another choice after the failed load and lead to a map that exists.
    for (const char* control : {"Sandbox", "Start"}) play.Tap(control);
    EXPECT_TRUE(ArrivesIn(play, "Sandbox"));
}

TEST(Analytics, ReportsOnePairOfTextsAsJson) {
    TestGame game;
    AM_Analytics::OnLevelStarted(game, 2, 7);
    AM_Analytics::OnCharacterUpgrade(game, "He\"ro", 3);
    AM_Analytics::OnTeamSettingsOpen(game);

    const auto& reports = game.services().Resolve<AnalyticsSink>().reports();
    ASSERT_EQ(reports.size(), 3u);
    // The quote inside the name has to be escaped, and the number is sent as text.
    EXPECT_EQ(reports[1].parameters, R"({"He\"ro":"3"})");
    EXPECT_FALSE(reports[2].parameters);
    EXPECT_TRUE(game.Logged(R"(<color=green>[Analytics] >> level_started : {"Level_7":"Location_2"}</color>)"));
    // The same 25 becomes 30 as the second argument but 20 as the first.
    EXPECT_EQ(AM_Analytics::RoundTime(0, 25), 30);
    EXPECT_EQ(AM_Analytics::RoundTime(25, 0), 20);
}

}  // namespace
}  // namespace rubble
