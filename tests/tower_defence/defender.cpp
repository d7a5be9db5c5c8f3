/*
 * Plays a level of tower defence without a script. The constructor enters the level and turns the
 * enemies' route into points, which BestSpot counts to find where a hero reaches the most road.
 * HoldOut calls Spend at intervals until the level is over, and Spend either posts a new hero or
 * upgrades one from posted_, where Post keeps them. The level must be running before its route can
 * be read, so the constructor does both in that order.
 */
#include "defender.h"

#include <algorithm>

#include "engine/core/rect.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "sandbox/world/tags.h"

namespace rubble::tower_defence {
namespace {

using Level = DedovUzavudariMapManager;

/// In real seconds. A preview has reached the aim and tested its spot by then.
constexpr float kAimingTime = 0.75f;
// The pause after each call of Spend, which makes one purchase at most.
constexpr float kThinkingTime = 0.3f;

/// Damage a second, counting on a splash to catch a few.
float Strength(const HeroLvl& level) { return level.new_damage * (1 + level.new_damage_radius / 2) / level.new_speed; }

std::shared_ptr<const HeroConfig> ConfigOf(Game& game, Heroes kind) {
    return game.resources().Load<HeroConfig>(HeroConfigPath(kind));
}

// The spot needs room for a sphere of radius 1, and the ground that the player's view ray meets
// there must carry the tag for heroes. The ray is twice as long as the distance, so it does not
// stop just short of the ground.
bool IsFreeAndInSight(Physics& physics, Vec3 spot) {
    if (!physics.OverlapSphere(spot, 1, {.layers = {Layer::Default, kIgnoreRaysLayer}}).empty()) return false;
    const Vec3 eyes = GameplayHub::Instance->_player->position();
    const auto hit = physics.Raycast({eyes, glm::normalize(spot - eyes)}, 2 * glm::distance(eyes, spot),
                                     {.layers = layers::kGround});
    return hit && hit->object->HasTag(HeroSpawnManager::targetTag);
}

}  // namespace

Defender::Defender(int level, const DriveOptions& options) : DefencePlay(options) {
    // The level is chosen before the menu opens, and the speed once the fight is on.
    ChoosedLevelSettings::Of(game()).SetUpNewLvlIndex(level);
    OpenMenu();
    Fight();
    Tap("Speed3");

    Vec3 from = Level::Instance->spawnPoint->position();
    for (const Ref<Object>& point : Level::Instance->way_points) {
        const Vec3 to = point->position();
        // A stretch of 10.4 gives 10 points, 1.04 apart. Its end is left to the next stretch,
        // which starts there. A stretch that rounds to 0 adds no points, so nothing is divided by
        // zero.
        const int steps = RoundToInt(glm::distance(from, to));
        for (int step = 0; step < steps; ++step) road_.push_back(Lerp(from, to, static_cast<float>(step) / steps));
        from = to;
    }
}

Vec3 Defender::BestSpot(float range) {
    // The y of this rectangle is the world's z. In steps of 2 that makes 37 by 26 spots.
    const Rect field{{-36, 6}, {36, 56}};
    constexpr float kStep = 2;
    Vec3 best{};
    std::ptrdiff_t mostRoad = 0;
    for (float z = field.min.y; z <= field.max.y; z += kStep) {
        for (float x = field.min.x; x <= field.max.x; x += kStep) {
            const Vec3 spot{x, 0, z};
            const auto road = std::ranges::count_if(road_, [&](Vec3 at) { return glm::distance(at, spot) < range; });
            // The count is compared first, which spares the physics queries for spots that cannot
            // win. Ties keep the earlier spot, and one that reaches no road is passed over.
            if (road <= mostRoad || !IsFreeAndInSight(game().physics(), spot)) continue;
            best = spot;
            mostRoad = road;
        }
    }
    return best;
}

void Defender::Post(Heroes kind) {
    player().LookAt(BestSpot(ConfigOf(game(), kind)->hero_lvls[0].new_distance));
    HeroesGameManager::Instance->SpawnOneMoreHero(kind);
    // Taken before the click, because a confirmed hero is no longer the preview. If a preview is
    // left after it, the spot was refused.
    const Ref<HeroBaseScript> hero = preview();
    Wait(kAimingTime);
    HeroSpawnManager::Instance->SpawnOnClick();
    if (preview()) throw DriveError("a free spot was refused");
    posted_.push_back(hero);
}

void Defender::Spend(const std::vector<Heroes>& deck) {
    struct Purchase {
        float gain = 0;
        int price = 1;
        std::function<void()> make;
    };
    std::vector<Purchase> offers;
    for (const Heroes kind : deck) {
        const auto config = ConfigOf(game(), kind);
        if (std::ssize(HeroesGameManager::Instance->heroes_on_scene[kind]) == config->max_on_map) continue;
        offers.push_back({Strength(config->hero_lvls[0]), config->price, [this, kind] { Post(kind); }});
    }
    for (const Ref<HeroBaseScript>& hero : posted_) {
        HeroUpgradeManager& upgrades = *hero->_hero_upgrade_manager;
        const HeroLvl* next = upgrades.nextLevel();
        if (!next) continue;
        // An upgrade replaces the hero's level, so just the difference counts as gain.
        offers.push_back(
            {Strength(*next) - Strength(upgrades.level()), next->cost, [&upgrades] { upgrades.UpgradeHero(); }});
    }
    std::erase_if(offers, [this](const Purchase& offer) { return offer.price > money(); });
    if (offers.empty()) return;
    // Compares gain per coin: 10 for 249 (0.040) beats 20 for 1000 (0.020). The list is not empty
    // here, so there is an element to call.
    std::ranges::max_element(offers, {}, [](const Purchase& offer) { return offer.gain / offer.price; })->make();
}

int Defender::HoldOut(const std::vector<Heroes>& deck) {
    while (!Level::Instance->wasGameOver) {
        // Spend would still upgrade posted heroes with an empty deck, so it is skipped altogether.
        if (!deck.empty()) Spend(deck);
        Wait(kThinkingTime);
    }
    return Level::Instance->_map_health_manager->_cur_base_health;
}

}  // namespace rubble::tower_defence
