#include "sandbox/vehicles/vehicle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "driven_sandbox.h"
#include "sandbox/combat/firearms.h"

namespace rubble {
namespace {

/// The name of every template of the catalogue that a player can get into.
std::vector<std::string> DrivableTemplates() {
    DrivenSandbox play;
    std::vector<std::string> names;
    for (const Object* shelf : play.sandbox().catalogue.childList()) {
        for (const Object* original : shelf->childList()) {
            if (original->Has<SaveRotationForCam>()) names.push_back(original->name());
        }
    }
    return names;
}

TEST(Vehicle, EveryDrivableTemplateTakesTheControlsGivesThemBackAndFiresItsGun) {
    const std::vector<std::string> names = DrivableTemplates();
    for (const char* known : {"Coupe", "Truck", "Tank", "Excavator", "Helicopter", "Jet"}) {
        EXPECT_TRUE(std::ranges::count(names, known)) << known;
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        DrivenSandbox play;
        Object& vehicle = play.Board(name);
        play.driving().ClaimReward();
        ASSERT_TRUE(play.driving().isInCar);
        const auto parts = vehicle.GetAll<Vehicle>();
        EXPECT_EQ(std::ranges::count_if(parts, [](const Ref<Vehicle>& part) { return part->Steers(); }), 1);

        // In the seat, the stick drives the vehicle and its panel shows instead of the one for walking.
        const Object& panel = play.sandbox().hud.vehicle;
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_FALSE(play.driving().playerControllerPanel->activeSelf());
        const Vec3 boarded = vehicle.position();
        play.Hold(Key::W, 1);
        EXPECT_GT(Distance(vehicle.position(), boarded), 1);

        if (const Ref<ProjectileSpawner> gun = vehicle.Get<ProjectileSpawner>()) {
            const float due = gun->nextTimeToShoot;
            play.Hold(Key::MouseLeft, 0.5f);
            EXPECT_GT(gun->nextTimeToShoot, due);
        }

        // Out of it, the stick walks the player and leaves the vehicle where it came to rest.
        play.Hit(Key::F);
        EXPECT_FALSE(play.driving().isInCar);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_TRUE(play.driving().playerControllerPanel->activeSelf());
        play.Wait(3);
        const Vec3 left = vehicle.position();
        const Vec3 stood = play.player().position();
        play.Hold(Key::W, 1);
        EXPECT_LT(Distance(vehicle.position(), left), 0.1f);
        EXPECT_GT(Distance(play.player().position(), stood), 1);
    }
}

}  // namespace
}  // namespace rubble
