// What ends up in the pixels, with a real context and small pictures.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/photo.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_game.h"

namespace rubble {
namespace {

constexpr int kSide = 64;
constexpr int kMiddle = kSide / 2;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Hands the draw list to a function given by the test. It does not paint in the world, so the
// function works in screen units with y upwards.
class Overlay : public Painter {
public:
    explicit Overlay(std::function<void(DrawList&)> paint) : paint_(std::move(paint)) {}
    bool paintsInWorld() const override { return false; }
    void Paint(DrawList& list) override { paint_(list); }

private:
    std::function<void(DrawList&)> paint_;
};

testing::AssertionResult Shows(Color32 pixel, Color wanted) {
    const Color off = Color::FromBytes(pixel) - wanted;
    // The colour distance and the alpha difference share one allowance of 0.05, about 12 steps of
    // 255: a pure red read as 243 passes and 242 fails.
    if (Length(Vec3(off.r, off.g, off.b)) + std::abs(off.a) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it shows {} {} {} {}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A camera at the origin that looks along z at a black ground.
class Picture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window);
        game.SetScreenSize({kSide, kSide});
        game.graphics().UseCurrentContext();
        camera.backdrop = Backdrop::Color;
    }
    MeshRenderer& AddCube(Vec3 position, Color color, float size = 2) {
        Object& cube = game.Create("Cube", position).SetLocalScale(size);
        return cube.Add<MeshRenderer>(UnitCube(), Material{.color = color, .unlit = true});
    }
    Color32 SeenAt(Vec3 point) {
        // Screen points count y from the bottom and image rows from the top, hence the flip: a y
        // of 0 is row 63 and a y of 63 is row 0. Each call takes a new screenshot, so changes made
        // just before it are seen.
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        return game.graphics().Screenshot().at(FloorToInt(pixel.x), kSide - 1 - FloorToInt(pixel.y));
    }

    // Declared before the game so that it is destroyed after it: the context is still there while
    // the game's graphics are torn down. The camera belongs to the game and must follow it.
    Result<std::unique_ptr<Window>> window = Window::OpenOffscreen();
    TestGame game;
    Camera& camera = game.Create("Camera").Add<Camera>();
};

TEST_F(Picture, ShowsTheFrontOfWhatIsNearestAndLive) {
    const Vec3 place{3, 2, 10};
    // All three cubes lie on one line of sight: the blue one twice as far away and the green one
    // inside the red. The opposite point must stay black, which a flipped picture would not give.
    AddCube(place * 2.0f, kBlue, 8);
    MeshRenderer& cube = AddCube(place, kRed);
    AddCube(place, kGreen, 1.5f);
    EXPECT_TRUE(Shows(SeenAt(place), kRed));
    EXPECT_TRUE(Shows(SeenAt({-3, -2, 10}), kBlack));
    // A negative scale on one axis reverses the winding of the triangles, so without a correction
    // the back faces would be drawn instead.
    cube.object().SetLocalScale({-2, 2, 2});
    EXPECT_TRUE(Shows(SeenAt(place), kRed)) << "a mirrored mesh is inside out";
    cube.object().SetLayer(Layer{3});
    camera.cullingMask = LayerMask::All().Without(Layer{3});
    EXPECT_TRUE(Shows(SeenAt(place), kGreen));
}

TEST_F(Picture, SlotsBlendOverTheMeshAndARenderersGlowIsItsOwn) {
    MeshRenderer& cube = AddCube({-2, 0, 10}, kRed);
    AddCube({2, 0, 10}, kRed);
    const Material acid{.color = kGreen.WithAlpha(0.5f), .blend = Blend::Alpha, .unlit = true};
    // The opaque red sits between the two acids but must be drawn first. Half green over (1, 0, 0)
    // gives (0.5, 0.5, 0), the second half gives (0.25, 0.75, 0), and the glow adds the blue.
    cube.materials = {acid, cube.materials[0], acid};
    cube.emission = kBlue;
    EXPECT_TRUE(Shows(SeenAt({-2, 0, 10}), {0.25f, 0.75f, 1}));
    EXPECT_TRUE(Shows(SeenAt({2, 0, 10}), kRed));
}

TEST_F(Picture, TheForegroundIsNotCutByAWall) {
    AddCube({0, 0, 2}, kBlue);
    // The wall fills depths 1 to 3 and the weapon 3.5 to 4.5, so by depth alone the weapon would
    // be hidden completely.
    Object& weapon = AddCube({0, 0, 4}, kRed, 1).object();
    EXPECT_TRUE(Shows(SeenAt(kForward), kBlue));
    camera.foreground = weapon;
    EXPECT_TRUE(Shows(SeenAt(kForward), kRed));
}

TEST_F(Picture, ShadowsFallAwayFromTheSunAtAnyScale) {
    Environment& environment = game.Create("Sky").Add<Environment>();
    Object& set = game.Create("Set");
    set.AddChild("Ground").Add<MeshRenderer>(QuadMesh({100, 100}));
    MeshRenderer& roof = set.AddChild("Roof", {0, 6, 0}).Add<MeshRenderer>(BoxMesh({5, 1, 5}));
    for (const float scale : {1.0f, 0.05f}) {
        environment.sky = {.sunHeight = 45, .sunHeading = 90, .shadowRange = 300 * scale};
        set.SetLocalScale(scale);
        camera.object().SetPosition(kUp * 25.0f * scale).SetEulerAngles({90, 0, 0});
        // The sun stands 45 degrees high, so a roof at height 6 throws its shadow 6 sideways, here
        // towards negative x. The mirrored point stays lit, and with casting off the two must be
        // equal, which proves that the difference is the shadow.
        const Vec3 shade = kRight * -6.0f * scale;
        roof.shadowCasting = ShadowCasting::On;
        EXPECT_LT(SeenAt(shade).r + 40, SeenAt(-shade).r);
        roof.shadowCasting = ShadowCasting::Off;
        EXPECT_EQ(SeenAt(shade), SeenAt(-shade));
    }
}

TEST_F(Picture, LinesSpritesAndOutlinesShow) {
    LineRenderer& line = game.Create("Rope").Add<LineRenderer>();
    line.points = {{-4, 4, 10}, {4, 4, 10}};
    line.SetWidth(1);
    line.material.color = kGreen;
    const Image upperRed = Image::Painted({8, 8}, [](Vec2 at) { return at.y > 0.5f ? kRed : kBlue; });
    game.Create("Sign", {-4, -4, 10}).SetLocalScale(3).Add<SpriteRenderer>().sprite = Texture::Make(upperRed);
    // The front of the cube is at depth 10 and ends at x = 1, so the white checked at 1.35 can
    // only come from the outline.
    AddCube({0, 0, 11}, kBlue).object().Add<Outline>().width = 50;

    EXPECT_TRUE(Shows(SeenAt({0, 4, 10}), kGreen));
    EXPECT_TRUE(Shows(SeenAt({-4, -3.2f, 10}), kRed));
    EXPECT_TRUE(Shows(SeenAt({-4, -4.8f, 10}), kBlue));
    EXPECT_TRUE(Shows(SeenAt({0, 0, 10}), kBlue));
    EXPECT_TRUE(Shows(SeenAt({1.35f, 0, 10}), kWhite));
}

TEST_F(Picture, OverlaysAreOrderedClippedAndMasked) {
    const Rect screen{{0, 0}, {kSide, kSide}};
    const auto curtain = [=](DrawList& list) {
        list.BeginMask();
        // A box of 40 with corners of radius 20 is a circle. The point 18 away on both axes is
        // inside the square but about 25 from the centre, so it lies outside the mask and is
        // painted.
        list.AddBox(Rect::Around(screen.center(), {40, 40}), {.radius = 20});
        list.ApplyMask(MaskSide::Outside);
        list.SetClip(Rect{{0, 10}, screen.max});
        list.AddPicture(screen, nullptr, kRed);
    };
    // Created first but sorted later: without the order, the blue ground could cover the curtain.
    game.Create("Curtain").Add<Overlay>(curtain).sortingOrder = 1;
    game.Create("Ground").Add<Overlay>([=](DrawList& list) { list.AddPicture(screen, nullptr, kBlue); });

    const Image shot = game.graphics().Screenshot();
    EXPECT_TRUE(Shows(shot.at(kMiddle, kMiddle), kBlue));
    EXPECT_TRUE(Shows(shot.at(kMiddle - 18, kMiddle - 18), kRed)) << "beyond the mask's round corner";
    EXPECT_TRUE(Shows(shot.at(kMiddle, kSide - 5), kBlue)) << "below the clip";
}

TEST_F(Picture, AGlyphIsSharpAndOutlinedAndFollowsItsAtlas) {
    const auto atlas = std::make_shared<Texture>(Image({16, 16}), Texture::Sampling::Linear);
    game.Create("Label").Add<Overlay>([=](DrawList& list) {
        list.AddGlyph({{0, 0}, {kSide, kSide}}, atlas, kWholeTexture,
                      {.color = kRed, .outline = 0.25f, .outlineColor = kGreen});
    });
    EXPECT_TRUE(Shows(game.graphics().Screenshot().at(kMiddle, kMiddle), kBlack));

    // A dot of radius 16 on the screen, outlined to 24.
    atlas->Edit() = Image::Painted({16, 16}, [](Vec2 at) { return kWhite.WithAlpha(1 - Length(at * 2.0f - 1.0f)); });
    const Image shot = game.graphics().Screenshot();
    // The alpha falls from 1 at the centre to 0 at 32 pixels. The glyph ends where it is 0.5, at
    // 16 pixels, and the outline of 0.25 reaches down to 0.25, at 24.
    EXPECT_TRUE(Shows(shot.at(kMiddle + 14, kMiddle), kRed));
    EXPECT_TRUE(Shows(shot.at(kMiddle + 17, kMiddle), kGreen));
    EXPECT_TRUE(Shows(shot.at(kMiddle + 25, kMiddle), kBlack));
}

TEST_F(Picture, AnIconFramesASleepingTemplateWhenItIsFirstDrawn) {
    Object& subject = game.Create("Template", {500, 0, 0}).SetActive(false);
    const Sprite icon = IconOf(subject, {.size = kSide, .fill = 0.75f});
    const MeshRenderer& ball = subject.Add<MeshRenderer>(SphereMesh(30), Material{.color = kRed, .unlit = true});
    // This larger sphere is switched off and must not count towards the framing, or the red ball
    // would come out too small.
    subject.AddChild("Hidden").SetActive(false).Add<MeshRenderer>(SphereMesh(90));
    game.Create("Card").Add<Overlay>([=](DrawList& list) { list.AddPicture({{0, 0}, {kSide, kSide}}, icon); });

    EXPECT_TRUE(Shows(game.graphics().Screenshot().at(kMiddle, kMiddle), kRed));
    EXPECT_FALSE(ball.created());
    EXPECT_TRUE(Shows(icon->image().at(10, kMiddle), kRed));
    // A fill of 0.75 gives the ball 48 of the 64 pixels, from column 8 to 56, so 10 is inside and
    // 6 outside.
    EXPECT_TRUE(Shows(icon->image().at(6, kMiddle), kClear));
    for (const Color32 pixel : icon->image().pixels()) ASSERT_TRUE(pixel.a == 0 || pixel.r > 240) << "a dark fringe";
}

TEST_F(Picture, AMeshDroppedOnAWorkerLeavesNoStaleCopy) {
    MeshRenderer& renderer = AddCube({0, 0, 10}, kWhite);
    for (const Color color : {kRed, kGreen, kBlue}) {
        // The move leaves the renderer without a mesh, and the old one is let go on a thread that
        // has no context. The join comes before the next mesh is made, which may then get the same
        // address, so a copy kept by address would show the previous colour.
        std::thread([dropped = std::move(renderer.mesh)] {}).join();
        renderer.mesh = BoxMesh(Vec3(1), color);
        game.graphics().DrawFrame();
        EXPECT_TRUE(Shows(SeenAt(kForward), color));
    }
}

}  // namespace
}  // namespace rubble
