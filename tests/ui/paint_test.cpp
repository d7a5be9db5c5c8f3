// What the screen kit puts into pixels.
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "screen_test.h"
#include "support/kit_sampler.h"

namespace rubble::content {
namespace {

TEST(Painting, FillsClipsGroupsAndHolesShowWhereTheyShould) {
    // The context must exist before the game's graphics take it up, and being declared first, the
    // window also outlives the game. Without a context the test is skipped.
    const auto window = Window::OpenOffscreen();
    if (!window) GTEST_SKIP() << "There is no OpenGL ES context";
    TestGame game;
    game.graphics().UseCurrentContext();
    // This is a tenth of 1280 by 720, so ten units make one pixel and each quarter is 32 pixels
    // wide.
    game.SetScreenSize({128, 72});
    Object& screen = AddScreen(game.scenes().active(), "Screen");
    AddShape(screen, "Ground", Fill(), kBlack);
    const auto quarter = [&](float left) -> Object& { return AddArea(screen, "", Part({left, 0}, {left + 0.25f, 1})); };

    Picture& dial = AddShape(quarter(0), "Dial", Fill(), kWhite);
    dial.fillMode = FillMode::Clockwise;
    dial.SetFillAmount(0.25f);
    Object& clip = AddArea(quarter(0.25f), "Clip", Part({0, 0}, {1, 0.5f}));
    clip.Add<RectClip>();
    // The shape overhangs its parent by 2000 units on every side, so only the clip can keep it out
    // of the upper half.
    AddShape(clip, "Large", Fill(-2000), kWhite);
    AddShape(quarter(0.5f), "Faint", Fill(), kWhite).object().Add<CanvasGroup>().alpha = 0.5f;
    Picture& hole = AddShape(quarter(0.75f), "Hole", Sized(Vec2(100)), kWhite);
    hole.object().Add<Mask>();
    // The hole covers 10 pixels around x = 112 and this shape 30, so x = 122 is white while the
    // middle stays black. The masking picture itself is not drawn.
    AddShape(hole, "Around", Sized(Vec2(300)), kWhite).maskSide = MaskSide::Outside;

    game.Frames(1);
    const Image image = game.graphics().Screenshot();
    // Rows count from the top: the dial's first clockwise quarter is lit at y = 18 and dark at y =
    // 54. Half-transparent white over black gives 128.
    const std::pair<IVec2, int> wanted[] = {{{24, 18}, 255}, {{24, 54}, 0},   {{8, 18}, 0},   {{48, 54}, 255},
                                            {{48, 18}, 0},   {{80, 36}, 128}, {{112, 36}, 0}, {{122, 36}, 255}};
    for (const auto& [at, light] : wanted) EXPECT_NEAR(image.at(at.x, at.y).r, light, 3) << at.x << ", " << at.y;
}

using Sampler = ScreenTest;

TEST_F(Sampler, EveryControlStaysInReachFromNarrowToWideScreens) {
    AddHudSampler(screen);
    for (const bool withWindow : {false, true}) {
        if (withWindow) AddWindowSampler(screen);
        game.Play(0.5f);
        // Counted anew in each pass, because an open window changes what can be reached. The three
        // sizes must then match this number.
        const std::size_t count = game.ui().ReachableControls().size();
        for (const IVec2 size : {IVec2(1024, 768), {2520, 1080}, {1280, 720}}) {
            game.SetScreenSize(size);
            game.Frames(1);
            DrawList list;
            screen.Get<Canvas>()->Paint(list);
            EXPECT_FALSE(list.batches().empty());
            EXPECT_EQ(game.ui().ReachableControls().size(), count);
        }
    }
}

}  // namespace
}  // namespace rubble::content
