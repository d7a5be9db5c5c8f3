/*
 * Loads each free-play map and checks that paths can be found soon after loading, that fast bodies
 * stay inside its borders and that its scenery stays put. The fixture's constructor loads the
 * scene and lets it run for a moment, so each test starts on a map that is already live.
 */
#include <gtest/gtest.h>

#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/played_game.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {
namespace {

struct MapCase {
    std::string scene;
    /// A walk that has to go round something.
    Vec3 from;
    Vec3 to;
};

class FreePlayMap : public testing::TestWithParam<MapCase> {
protected:
    FreePlayMap() {
        play.Load(GetParam().scene);
        play.Wait(1.5f);
    }

    PlayedGame play;
};

TEST_P(FreePlayMap, CreaturesFindTheirWayLongBeforeTheWholeSurfaceIsBuilt) {
    const NavPath path = play.game().navigation().FindPath(GetParam().from, GetParam().to);
    EXPECT_EQ(path.status, PathStatus::Complete);
    // A straight walk has two corners, its start and its end. A third one proves that the path
    // bends round something.
    EXPECT_GT(path.corners.size(), 2u);
}

TEST_P(FreePlayMap, ItsBordersHoldAtTwoHundredUnitsASecond) {
    std::vector<Ref<Object>> cars;
    for (const Vec3 way : {kRight, -kRight, kForward, -kForward, kUp}) {
        Object& car = *cars.emplace_back(play.game().Create("Car", way * 20.0f + kUp * 90.0f));
        car.Add<BoxCollider>(Vec3(5, 3, 10));
        // Unhindered, a car would cover 400 units in the two seconds, far past the 190 at which
        // the sides are checked.
        car.Add<Body>().SetMass(1500).SetUsesGravity(false).SetVelocity(way * 200.0f);
    }
    play.Wait(2);
    for (const Ref<Object>& car : cars) EXPECT_TRUE(Bounds({-190, 0, -190}, {190, 360, 190}).Contains(car->position()));
}

TEST_P(FreePlayMap, NothingFallsOrBreaksByItself) {
    play.Wait(2);
    const int bodies = play.game().physics().bodyCount();
    for (const Ref<VoxelObject>& model : play.game().FindAll<VoxelObject>()) {
        // Only models below the Scenery root are compared; others may have their mesh elsewhere.
        if (model->object().root().name() != "Scenery") continue;
        const Ref<Object> mesh = model->meshObject();
        EXPECT_LT(Distance(mesh->Get<Collider>()->bounds().center(), model->object().position()), 0.3f)
            << model->object().path();
    }
    play.Wait(1);
    // A steady count shows that nothing broke off or was removed during the last second.
    EXPECT_EQ(play.game().physics().bodyCount(), bodies);
}

INSTANTIATE_TEST_SUITE_P(, FreePlayMap,
                         testing::Values(MapCase{"Big City", {0, 0, -28}, {-150, 0, 100}},
                                         MapCase{"Sandbox", {-30, 0, 0}, {-30, 0, 100}},
                                         MapCase{"Fossil Canyon", {0, 0, -48}, {152, 0, -40}}),
                         [](const auto& test) {
                             std::string name = test.param.scene;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so \"Big City\" becomes BigCity.
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace rubble
