#include "content/sandbox/vehicles/vehicles.h"

#include "frames.h"
#include "sandbox/vehicles/car_controller.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

/// Twenty cars, each on a circle of its own. The argument is whether they drive or stand parked.
void TwentyCars(benchmark::State& state) {
    constexpr int kCars = 20;
    constexpr int kInARow = 5;
    constexpr float kSpacing = 70;
    constexpr const char* kModels[] = {"Coupe", "Taxi", "Patrol", "Camper", "Truck"};
    PlayedSandbox play;
    for (int i = 0; i < kCars; ++i) {
        const Vec3 spot = Vec3(i % kInARow, 0, i / kInARow) * kSpacing - Vec3(165, 0, 120);
        CarController& car = *content::PlaceVehicle(play.sandbox(), kModels[i % kInARow], spot).Get<CarController>();
        if (!state.range(0)) continue;
        car.TurnKinematic(false);
        car.Go("f");
        car.Go("r");
    }
    play.Wait(2);
    PlayFrames(state, play.game());
}
BENCHMARK(TwentyCars)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
