// The parts of drawing that need no context.
#include <gtest/gtest.h>

#include "content/kit/effects.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/photo.h"
#include "support/test_game.h"

namespace rubble {
namespace {

TEST(Shapes, TrianglesAreClockwiseFromWhereTheirNormalsPoint) {
    for (const SharedMesh& mesh : {UnitCube(), SphereMesh(2), CylinderMesh(1, 3), RingMesh(1, 2), QuadMesh({1, 2})}) {
        for (std::size_t i = 0; i < mesh->indices().size(); i += 3) {
            const auto corner = [&](int k) { return mesh->vertices()[mesh->indices()[i + k]]; };
            const Vec3 front = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // The bound is slightly below zero to let through triangles without area, whose cross
            // product is nearly zero.
            ASSERT_GT(Dot(front, corner(0).normal.Unpacked()), -1e-5f);
        }
    }
}

TEST(Image, PngRoundTripsAndBadFilesAreRefused) {
    // Unequal sides and channels that follow the position make swapped axes, rows or channels
    // visible, and the varying alpha is checked as well.
    const Image image = Image::Painted({7, 5}, [](Vec2 at) { return Color{at.x, at.y, 0, at.x}; });
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::DecodePng(png), image);

    // A well-formed file that is one pixel too wide, so it is refused for its size and not for
    // damage.
    const std::string tooWide = Image({Image::kMaxSide + 1, 1}).EncodePng();
    for (const std::string& bad :
         {std::string(), png.substr(0, 12), png.substr(0, png.size() / 2), tooWide, std::string("P6 1 1 255 abc")}) {
        EXPECT_FALSE(Image::DecodePng(bad));
    }
}

TEST(Camera, RaysLeadBackToTheirScreenPoints) {
    TestGame game;
    const Camera& camera = game.Create("Camera", {4, 5, 6}).SetEulerAngles({20, 130, 10}).Add<Camera>();
    EXPECT_LT(Angle(camera.CenterRay().direction, camera.object().forward()), 0.1f);
    // The ray through the middle of the top edge is 60 degrees from up, so half the vertical view
    // is 30 degrees, whatever the camera's rotation.
    EXPECT_NEAR(Angle(camera.ViewportPointToRay({0.5f, 1}).direction, camera.object().up()), 60, 0.1f);
    const Vec2 point{100, 650};
    EXPECT_LT(Distance(Vec2(camera.WorldToScreenPoint(camera.ScreenPointToRay(point).At(50))), point), 0.1f);
    EXPECT_LT(camera.WorldToScreenPoint(camera.CenterRay().At(-5)).z, 0);
}

TEST(Camera, TheDeepestLiveOneIsMainAndPicturesAreBlankWithoutAContext) {
    TestGame game;
    EXPECT_FALSE(game.graphics().mainCamera());
    Camera& boat = game.Create("Boat").Add<Camera>();
    Camera& player = game.Create("Player").Add<Camera>();
    game.Create("Preview").Add<Camera>().offScreen = true;
    // At equal depth the camera created later wins. The preview was created later still, but being
    // off screen it is passed over.
    EXPECT_EQ(game.graphics().mainCamera(), player);
    boat.depth = 1;
    EXPECT_EQ(game.graphics().mainCamera(), boat);
    boat.object().SetActive(false);
    EXPECT_EQ(game.graphics().mainCamera(), player);

    game.graphics().DrawFrame();
    EXPECT_EQ(player.Render({8, 4}), Image({8, 4}, kBlack.ToBytes()));
    EXPECT_EQ(IconOf(player.object(), {.size = 4})->image(), Image({4, 4}));
}

TEST(Particles, AStreamKeepsItsRateWhenPlayedAgainAndDrainsWhenStopped) {
    TestGame game;
    auto& stream =
        game.Create("Smoke").Add<ParticleSystem>(ParticleSettings{.burst = 5, .rate = 20, .loop = true, .life = 2});
    // Playing again on each frame must neither restart the stream nor repeat the burst: one second
    // gives 5 at once and 20 by rate, 25 in all. A life of 2 seconds means that none has died yet.
    for (int frame = 0; frame < 60; ++frame) {
        stream.Play();
        game.Step();
    }
    EXPECT_NEAR(stream.particles().size(), 25, 1);
    stream.Stop();
    // Stopping ends only the supply. The stream counts as playing until its last particle, at most
    // 2 seconds old, is gone.
    EXPECT_TRUE(stream.isPlaying());
    game.Play(2.1f);
    EXPECT_FALSE(stream.isPlaying());
}

TEST(Particles, ACopiedEffectGoesOffWholeAndEndsWithinTwoSeconds) {
    using namespace content;
    TestGame game;
    for (const auto add : {AddHitSparks, AddDustPuff, AddPoof, AddExplosion, AddSplash, AddStarBurst}) {
        // The parent is switched off, so the original sleeps beneath it, while its copy is live
        // and starts by itself.
        Object& original = game.Create("Templates").SetActive(false).AddChild("Effect");
        const ParticleSystem& sleeping = add(original, {});
        const Ref<ParticleSystem> copy = original.Copy().Get<ParticleSystem>();
        EXPECT_TRUE(copy->isPlaying());
        EXPECT_FALSE(sleeping.isPlaying());
        game.Play(2);
        EXPECT_FALSE(copy->isPlaying());
        // An effect that has run out can be started again on the same object.
        copy->Play();
        EXPECT_TRUE(copy->isPlaying());
    }
}

}  // namespace
}  // namespace rubble
