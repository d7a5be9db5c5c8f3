// The authored data of tower defence, which lies as JSON in assets/config/tower_defence.
//
// A level is known by its global index, from 0. A location lists some of these, and a level's place in that list is
// its local index. Each record's `Check` names the first field that cannot be played with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace rubble {
class Game;
}  // namespace rubble

namespace rubble::tower_defence {

enum class Heroes { None, Hero1, Hero2, Hero3, Hero4, Hero5, Hero6, Hero7 };
enum class EnemyOnLevel { Enemy1, Enemy2, Boss };
/// Whom a hero attacks: the enemy that came first, the one that came with the most health, or the newest.
enum class EnemyChooseType { First, Power, Last };
// clang-format off
/// Files hold the numbers, which are not in the order of the names.
enum class EnemyType {
    None, Enemy13, Enemy7, Enemy2, Enemy4, Enemy1, Enemy18, Enemy15, Enemy20, Enemy22, Enemy9,
    Enemy17, Enemy21, Enemy5, Enemy16, Enemy8, Enemy10, Enemy14, Enemy3, Enemy11, Enemy6, Enemy19,
};
// clang-format on

/// The enumerator's name; "None" for a number that has none.
std::string NameOf(Heroes hero);
std::string NameOf(EnemyType enemy);
std::string NameOf(EnemyChooseType mode);

// Resource paths
inline std::string EnemyTemplatePath(EnemyType enemy) { return "Enemies/Prefabs/" + NameOf(enemy); }
inline std::string HeroConfigPath(Heroes hero) { return "Heroes/Configs/" + NameOf(hero); }
inline std::string HeroTemplatePath(Heroes hero) { return "Heroes/Prefabs/" + NameOf(hero); }
inline std::string ToolbarButtonPath(Heroes hero) { return "Heroes/HeroesButtons/" + NameOf(hero) + "Button"; }
inline std::string ListButtonPath(Heroes hero) {
    return "Heroes/HeroesButtons/SpawnedHeroesScrollButtons/" + NameOf(hero) + "Button";
}

// Enemies and levels

/// The values that an enemy's template is made with.
struct EnemyValues {
    float speed = 3.5f;
    int health = 10;
    int damage = 1;
    int enemy_kill_reward = 87;

    void Fields(Json& json);
    Status Check() const;
};

struct EnemyConfig {
    EnemyType enemyType = EnemyType::None;

    void Fields(Json& json);
    Status Check() const;
};

/// A group of like enemies.
struct EnemiesInWaveSettings {
    EnemyOnLevel level_enemy_type = EnemyOnLevel::Enemy1;
    /// Each of these four takes the place of the template's value, unless it is 0.
    float speed = 0;
    int health = 0;
    int damage = 0;
    int enemy_kill_reward = 0;
    int number_of_enemies = 0;
    /// The wait after each one.
    float time_between_enemy_spawns = 0.5f;

    void Fields(Json& json);
    Status Check() const;
};

struct Wave {
    std::vector<EnemiesInWaveSettings> enemies_in_wave;
    /// The countdown, from when the wave before has all been spawned.
    float spawnTime = 0;

    void Fields(Json& json);
    Status Check() const;
};

struct LevelConfig {
    int _level_max_health = 50;
    int money_on_start = 620;
    EnemyConfig _enemy_1;
    EnemyConfig _enemy_2;
    EnemyConfig _boss_enemy;
    std::vector<Wave> waves;

    std::optional<EnemyConfig> GetNeededEnemyConfig(EnemyOnLevel slot) const;
    void Fields(Json& json);
    Status Check() const;
};

struct LocationConfig {
    /// By local index.
    std::vector<LevelConfig> levels;

    void Fields(Json& json);
    Status Check() const;
};

struct LocationObj {
    /// The name of the file that holds its `LocationConfig`.
    std::string location_config;
    std::vector<int> lvl_indexes_for_this_location;
    std::string location_scene_name;

    void Fields(Json& json);
    Status Check() const;
};

/// The look-ups take a global index. The first location that lists it has it, and if none does they answer 0.
struct GameLocationsConfig {
    std::vector<tower_defence::LocationObj> LocationObj;

    int GetCurrentLvlLocationIndex(int level) const;
    int GetCurrentLvlLocalIndexInLocationConfig(int level) const;
    bool CheckIsThisLvlExist(int level) const;
    /// An unlisted level makes level 0 the chosen one. Empty if that is not listed either.
    std::string GetCurrentLvlLocationSceneName(Game& game, int level) const;
    const std::string& GetCurrentLvlLocationSceneNameByLocationIndex(int location) const;

    void Fields(Json& json);
    Status Check() const;
};

// Heroes

struct HeroLvl {
    /// How many attack effects every hero has.
    static constexpr int kAttackCount = 3;

    /// Of the upgrade to this level.
    int cost = 0;
    int new_damage = 0;
    /// Seconds between hits.
    float new_speed = 1;
    float new_distance = 0;
    /// Without any, only the target is hit.
    float new_damage_radius = 0;
    /// Which of the hero's attack effects shows.
    int attack_index = 0;

    void Fields(Json& json);
    Status Check() const;
};

struct HeroConfig {
    Heroes Hero = Heroes::None;
    int max_on_map = 5;
    /// Never empty. A hero is placed at the first.
    std::vector<HeroLvl> hero_lvls{HeroLvl{}};
    int price = 0;

    /// What a sale gives back, whatever the upgrades have cost.
    int refund() const { return price / 5; }
    void Fields(Json& json);
    Status Check() const;
};

/// The path among the assets of the file that a name such as "heroes/Hero1" stands for.
inline std::string ConfigFile(const std::string& name) { return "config/tower_defence/" + name + ".json"; }

/// The record in the file of that name. A bad file is logged with its name and the field, and gives the defaults.
/// There is one for each of `EnemyValues`, `LocationConfig`, `GameLocationsConfig` and `HeroConfig`.
template <class Record>
std::shared_ptr<const Record> ReadConfig(Game& game, const std::string& name);

}  // namespace rubble::tower_defence
