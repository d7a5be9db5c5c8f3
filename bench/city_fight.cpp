// Big City at its busiest: two armies that never die, a rifle that never stops and ten loose pieces a creature.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "driver/driver.h"
#include "driver/reports.h"
#include "engine/physics/physics.h"
#include "frames.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/mobs_controller.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/debris.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

/// A squad holds a street with a row of buildings along one side, and stands in two ranks 19 and 24 units from their
/// walls, by turns an enemy and an ally: north of the park, south of it, then the far streets to the north and south.
/// Each squad stands as thickly and meets as many blasts as the first, so a larger crowd is more of the same.
struct Squad {
    float street;
    float towardBuildings;
};
constexpr Squad kSquads[] = {{52, 1}, {-52, -1}, {124, -1}, {-124, 1}};
constexpr int kSquad = 100;
constexpr int kFiles = 50;
constexpr int kPiecesPerCreature = 10;

int Squads(int creatures) { return (creatures + kSquad - 1) / kSquad; }

void Muster(Game& game, int count) {
    MobsController& registry = *game.Find<MobsController>();
    for (int index = 0; index < count; ++index) {
        const bool enemy = index % 2 == 0;
        const int place = index % kSquad;
        const Squad& squad = kSquads[index / kSquad];
        const float rank = squad.street + squad.towardBuildings * (5.0f * (place / kFiles) - 8);
        const Vec3 spot(-135 + 5.5f * (place % kFiles), 0, rank);
        Object& creature = game.FindObject(enemy ? "Bruiser" : "Knight", Search::Everything)->Copy(spot);
        creature.Get<MobBasicBehavior>()->_health = 1e9f;
        registry.Register(creature, enemy ? SpawnKind::Enemy : SpawnKind::Ally);
    }
    registry.TurnOnSmthActive();
}

struct Pieces {
    int all = 0;
    /// Those that lie nearer to each squad's street than to another's.
    std::vector<int> bySquad;
};

Pieces CountPieces(Game& game, int squads) {
    Pieces counts{.bySquad = std::vector<int>(squads)};
    const std::span streets(kSquads, squads);
    for (const Ref<ObjectDestruction>& piece : game.FindAll<ObjectDestruction>()) {
        ++counts.all;
        const float z = piece->object().position().z;
        const auto nearest =
            std::ranges::min_element(streets, {}, [z](const Squad& squad) { return std::abs(squad.street - z); });
        if (nearest != streets.end()) ++counts.bySquad[nearest - streets.begin()];
    }
    return counts;
}

/// Blows a hole in some building beside the street, from the side.
void Blast(Game& game, Random& random, float street) {
    constexpr float kStrength = 12;
    const Vec3 from(random.Float(-130, 130), random.Float(2, 20), street);
    const auto hit =
        game.physics().Raycast({from, random.Chance(0.5f) ? kForward : -kForward}, 200, {.triggers = false});
    if (!hit || !hit->object->HasTag(tags::kSmallBuilding)) return;
    if (const auto model = hit->object->GetInParents<VoxelObject>())
        model->AddDestruction(kStrength, hit->point, hit->normal);
}

/// The argument is the number of creatures; none measures the fixed base that the crowd adds to.
void CityFight(benchmark::State& state) {
    Driver play;
    Game& game = play.game();
    play.Load("Big City");
    play.Wait(7);
    PlayerManager& player = *game.Find<PlayerManager>();
    player.SetIsInCreativeMode(true);
    ChoosingWeapon& selector = *game.Find<ChoosingWeapon>();
    selector.Switch_Cur_Weapon(weapon_names::kRifle);
    play.Wait(0.3f);
    play.Press("Fire");
    const int creatures = static_cast<int>(state.range(0));
    Muster(game, creatures);

    Random random;
    double pieces = 0;
    const auto act = [&](int frame) {
        player.object().SetEulerAngles({-8, 25 * std::sin(frame / 90.0f), 0});
        selector.cur_Weapon->Get<ShootBehaviour>()->Refill();
        // Each squad's blasts keep its own pieces topped up, wherever the others' fall.
        const Pieces counts = CountPieces(game, Squads(creatures));
        for (int squad = 0; squad < std::ssize(counts.bySquad); ++squad) {
            const int size = std::min(kSquad, creatures - squad * kSquad);
            if (counts.bySquad[squad] < kPiecesPerCreature * size) Blast(game, random, kSquads[squad].street);
        }
        pieces += counts.all;
    };
    for (int frame = 0; frame < FramesIn(2); ++frame) {
        act(frame);
        game.Step();
    }
    pieces = 0;
    PlayFrames(state, game, act);
    state.counters["pieces"] = {pieces, benchmark::Counter::kAvgIterations};
    state.counters["creatures"] = game.Find<MobsController>()->creatureCount();
    state.counters["rss_mb"] = ResidentMegabytes();
}
BENCHMARK(CityFight)->Arg(0)->Arg(100)->Arg(200)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
