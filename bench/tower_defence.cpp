#include "engine/scene/resources.h"
#include "frames.h"
#include "modes/tower_defence/enemy.h"
#include "modes/tower_defence/hero.h"
#include "modes/tower_defence/level.h"
#include "modes/tower_defence/placement.h"
#include "support/played_game.h"

namespace rubble::tower_defence {
namespace {

/// Three of each kind, along both sides of the first stretches of the road.
void PostHeroes(Game& game) {
    for (int index = 0; index < 15; ++index) {
        const auto kind = static_cast<Heroes>(static_cast<int>(Heroes::Hero1) + index % 5);
        const Vec3 spot(index % 2 == 0 ? -31 : -16, 0, 18 + index * 2);
        const auto hero = game.resources().Template(HeroTemplatePath(kind))->Copy(spot).Get<HeroBaseScript>();
        game.Step();
        HeroesGameManager::Instance->NewHeroSpawned(*hero);
        hero->SpawnHero();
    }
}

/// They are too tough to die, so all are on the road, and under fire, to the end.
void SendEnemies(PlayedGame& play) {
    const Object& original = *play.game().resources().Template(EnemyTemplatePath(EnemyType::Enemy1));
    for (int index = 0; index < 100; ++index) {
        Object& enemy = original.Copy(DedovUzavudariMapManager::Instance->spawnPoint->position());
        enemy.Get<EnemyBaseMovement>()->SetUpEnemy({}, {.health = 1'000'000}, index);
        play.Frames(3);
    }
}

void DefenceAtTripleSpeed(benchmark::State& state) {
    PlayedGame play;
    play.Load("Tower Defence");
    play.Tap("Fight");
    play.Wait(5);
    play.Tap("Speed3");
    PostHeroes(play.game());
    SendEnemies(play);
    PlayFrames(state, play.game());
    state.counters["enemies"] = play.game().FindAll<EnemyBaseMovement>().size();
}
BENCHMARK(DefenceAtTripleSpeed)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble::tower_defence
