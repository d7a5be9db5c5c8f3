#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "modes/tower_defence/enemy.h"
#include "support/defence_play.h"

namespace rubble::tower_defence {

using Level = DedovUzavudariMapManager;

/// Places in the first location. The first two are free, and in sight of the player.
inline const Vec3 kSpot{0, 0, 23};
inline const Vec3 kOtherSpot{-16, 0, 23};
inline const Vec3 kRoad{10, 0, 22};

/// Keeps a level from ending.
inline const Wave kDistantWave{.spawnTime = 1000};

inline LevelConfig LevelOf(std::vector<Wave> waves, int money = 620) {
    return {.money_on_start = money,
            ._enemy_1 = {EnemyType::Enemy1},
            ._enemy_2 = {EnemyType::Enemy2},
            ._boss_enemy = {EnemyType::Enemy3},
            .waves = std::move(waves)};
}

/// Tower defence, with values of its own so that no test depends on the game's balance.
class DefenceGame : public DefencePlay {
public:
    explicit DefenceGame(const DriveOptions& options = {}) : DefencePlay(options) {
        Author("enemies/Enemy1", EnemyValues());
        Author("heroes/Hero1", HeroConfig{.Hero = Heroes::Hero1,
                                          .hero_lvls = {{.new_damage = 10, .new_speed = 1.5f, .new_distance = 14},
                                                        {.cost = 1000, .new_damage = 20, .new_speed = 2},
                                                        {.cost = 1050, .new_damage = 30}},
                                          .price = 249});
        Author("heroes/Hero2", HeroConfig{.Hero = Heroes::Hero2,
                                          .hero_lvls = {{.new_damage = 14, .new_distance = 12, .new_damage_radius = 3}},
                                          .price = 371});
        AuthorLevels(LevelOf({kDistantWave}));
    }

    /// Stands in for a configuration file.
    template <class Record>
    void Author(const std::string& name, Record record) {
        game().resources().Add<Record>(ConfigFile(name), [record] { return record; });
    }
    /// Makes the three levels of the first location alike.
    void AuthorLevels(const LevelConfig& level) {
        Author("locations/clover_vale", LocationConfig{{level, level, level}});
    }

    void Start(const LevelConfig& level) {
        AuthorLevels(level);
        OpenMenu();
        Fight();
    }

    /// The texts of all active labels.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : game().FindAll<Text>()) texts.push_back(label->text());
        return texts;
    }
    bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }
    bool WaitForText(std::string_view text, float seconds = 10) {
        return WaitUntil([&] { return Shows(text); }, seconds);
    }

    /// An enemy that all but stands still.
    EnemyBaseMovement& AddEnemy(Vec3 feet, int health, int spawnIndex = 0) {
        Object& object = game().resources().Template(EnemyTemplatePath(EnemyType::Enemy1))->Copy(feet);
        EnemyBaseMovement& enemy = *object.Get<EnemyBaseMovement>();
        enemy.SetUpEnemy({}, {.speed = 0.001f, .health = health}, spawnIndex);
        return enemy;
    }
};

}  // namespace rubble::tower_defence
