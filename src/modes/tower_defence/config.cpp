/*
 * Turns the JSON files of tower defence into checked, shared, read-only records and answers
 * questions about them. ReadConfig parses a file into a record and runs its Check, which works
 * down through the nested records and hands back one failure with the path to the field. If any
 * stage fails, the reason is logged and a default record takes the file's place. The look-ups by
 * level all go through PlaceOf, and the NameOf functions supply the last part of the resource
 * paths.
 */
#include "modes/tower_defence/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "engine/scene/resources.h"
#include "modes/tower_defence/progress.h"

namespace rubble::tower_defence {
namespace {

/// The number in the name of each `EnemyType`.
constexpr int kEnemyNumbers[] = {0, 13, 7, 2, 4, 1, 18, 15, 20, 22, 9, 17, 21, 5, 16, 8, 10, 14, 3, 11, 6, 19};
/// Far beyond any sensible value, and small enough for sums of them not to overflow.
constexpr float kLargestValue = 100'000;
constexpr float kLargestGroup = 1000;

// One field's value and the range it may lie in, both ends included. With no range given it is 0
// to kLargestValue, so negative numbers are refused unless a check says otherwise.
struct Limit {
    std::string_view field;
    double value;
    double least = 0;
    double most = kLargestValue;
};

Status CheckLimits(std::initializer_list<Limit> limits) {
    for (const auto& [field, value, least, most] : limits) {
        if (value < least || value > most) return Failure{fmt::format("{}: expected {} to {}", field, least, most)};
    }
    return {};
}

// Puts the field's name before the reason from the record inside it. As each level of nesting does
// so, the reason grows into a path such as waves[1].enemies_in_wave[0].speed.
Status CheckPart(std::string_view field, const auto& record) {
    const Status status = record.Check();
    return status ? status : Failure{fmt::format("{}.{}", field, status.reason())};
}

Status CheckEach(std::string_view field, const auto& records) {
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (Status status = CheckPart(fmt::format("{}[{}]", field, index), records[index]); !status) return status;
    }
    return {};
}

// The statuses are all worked out before this is called, so a check listed later must not rely on
// an earlier one having passed.
Status FirstFailure(std::initializer_list<Status> statuses) {
    const auto failed = std::ranges::find_if(statuses, [](const Status& status) { return !status; });
    return failed == statuses.end() ? Status() : *failed;
}

// Lets integers and enumerators stand in the braces of a Limit, where a variable int would be a
// narrowing conversion to double and not compile. Floats go in directly, as this would cut off
// their fractions.
template <class T>
double Number(T value) {
    return static_cast<int>(value);
}

// An unlisted level has 0 for both numbers, just like the first level of the first location, so
// only listed tells them apart.
struct LevelPlace {
    int location = 0;
    int local = 0;
    bool listed = false;
};

// Searches the locations in order. With the lists {0, 1} and {2, 3}, level 3 is at location 1,
// local 1. If a level is listed twice, the earlier place wins.
LevelPlace PlaceOf(int level, const std::vector<LocationObj>& locations) {
    for (int location = 0; location < std::ssize(locations); ++location) {
        const std::vector<int>& levels = locations[location].lvl_indexes_for_this_location;
        const auto found = std::ranges::find(levels, level);
        if (found != levels.end()) return {location, static_cast<int>(found - levels.begin()), true};
    }
    return {};
}

}  // namespace

std::string NameOf(Heroes hero) {
    return hero > Heroes::None && hero <= Heroes::Hero7 ? fmt::format("Hero{}", static_cast<int>(hero)) : "None";
}

// The enemy's value is an index into kEnemyNumbers: value 1 gives Enemy13 and value 5 gives
// Enemy1. The range is tested first, as a larger value would read past the table.
std::string NameOf(EnemyType enemy) {
    if (enemy <= EnemyType::None || enemy > EnemyType::Enemy19) return "None";
    return fmt::format("Enemy{}", kEnemyNumbers[static_cast<int>(enemy)]);
}

std::string NameOf(EnemyChooseType mode) {
    constexpr const char* kNames[] = {"First", "Power", "Last"};
    return kNames[static_cast<int>(mode)];
}

// Enemies and levels

void EnemyValues::Fields(Json& json) {
    json.Field("speed", speed);
    json.Field("health", health);
    json.Field("damage", damage);
    json.Field("enemy_kill_reward", enemy_kill_reward);
}

// Speed and health must be above 0 here, since these values stand wherever a wave's group gives 0.
Status EnemyValues::Check() const {
    return CheckLimits({{"speed", speed, 0.1},
                        {"health", Number(health), 1},
                        {"damage", Number(damage)},
                        {"enemy_kill_reward", Number(enemy_kill_reward)}});
}

void EnemyConfig::Fields(Json& json) { json.Field("enemyType", enemyType); }

Status EnemyConfig::Check() const {
    return CheckLimits({{"enemyType", Number(enemyType), 0, Number(EnemyType::Enemy19)}});
}

void EnemiesInWaveSettings::Fields(Json& json) {
    json.Field("level_enemy_type", level_enemy_type);
    json.Field("speed", speed);
    json.Field("health", health);
    json.Field("damage", damage);
    json.Field("enemy_kill_reward", enemy_kill_reward);
    json.Field("number_of_enemies", number_of_enemies);
    json.Field("time_between_enemy_spawns", time_between_enemy_spawns);
}

// Here 0 is allowed even for speed and health, because it leaves the template's value in force.
Status EnemiesInWaveSettings::Check() const {
    return CheckLimits({{"level_enemy_type", Number(level_enemy_type), 0, Number(EnemyOnLevel::Boss)},
                        {"speed", speed},
                        {"health", Number(health)},
                        {"damage", Number(damage)},
                        {"enemy_kill_reward", Number(enemy_kill_reward)},
                        {"number_of_enemies", Number(number_of_enemies), 0, kLargestGroup},
                        {"time_between_enemy_spawns", time_between_enemy_spawns}});
}

void Wave::Fields(Json& json) {
    json.Field("enemies_in_wave", enemies_in_wave);
    json.Field("spawnTime", spawnTime);
}

Status Wave::Check() const { return CheckEach("enemies_in_wave", enemies_in_wave); }

std::optional<EnemyConfig> LevelConfig::GetNeededEnemyConfig(EnemyOnLevel slot) const {
    switch (slot) {
        case EnemyOnLevel::Enemy1: return _enemy_1;
        case EnemyOnLevel::Enemy2: return _enemy_2;
        case EnemyOnLevel::Boss: return _boss_enemy;
    }
    return std::nullopt;
}

void LevelConfig::Fields(Json& json) {
    json.Field("_level_max_health", _level_max_health);
    json.Field("money_on_start", money_on_start);
    json.Field("_enemy_1", _enemy_1);
    json.Field("_enemy_2", _enemy_2);
    json.Field("_boss_enemy", _boss_enemy);
    json.Field("waves", waves);
}

Status LevelConfig::Check() const {
    return FirstFailure(
        {CheckLimits({{"_level_max_health", Number(_level_max_health), 1}, {"money_on_start", Number(money_on_start)}}),
         CheckPart("_enemy_1", _enemy_1), CheckPart("_enemy_2", _enemy_2), CheckPart("_boss_enemy", _boss_enemy),
         CheckEach("waves", waves)});
}

void LocationConfig::Fields(Json& json) { json.Field("levels", levels); }

Status LocationConfig::Check() const { return CheckEach("levels", levels); }

void LocationObj::Fields(Json& json) {
    json.Field("location_config", location_config);
    json.Field("lvl_indexes_for_this_location", lvl_indexes_for_this_location);
    json.Field("location_scene_name", location_scene_name);
}

Status LocationObj::Check() const {
    if (location_config.empty()) return Failure{"location_config: expected the name of a file"};
    if (location_scene_name.empty()) return Failure{"location_scene_name: expected the name of a scene"};
    for (const int level : lvl_indexes_for_this_location) {
        if (Status status =
                CheckLimits({{"lvl_indexes_for_this_location", Number(level), 0, ChoosedLevelSettings::kLevels.most}});
            !status)
            return status;
    }
    return {};
}

int GameLocationsConfig::GetCurrentLvlLocationIndex(int level) const { return PlaceOf(level, LocationObj).location; }

int GameLocationsConfig::GetCurrentLvlLocalIndexInLocationConfig(int level) const {
    return PlaceOf(level, LocationObj).local;
}

bool GameLocationsConfig::CheckIsThisLvlExist(int level) const { return PlaceOf(level, LocationObj).listed; }

// The record stays as it is, but the chosen level may not: for an unlisted level the choice is set
// to 0 before the second look-up, so that the scene and the chosen level agree.
std::string GameLocationsConfig::GetCurrentLvlLocationSceneName(Game& game, int level) const {
    LevelPlace place = PlaceOf(level, LocationObj);
    if (!place.listed) {
        ChoosedLevelSettings::Of(game).SetUpNewLvlIndex(0);
        place = PlaceOf(0, LocationObj);
    }
    // This is empty for a record without level 0, such as the default one that ReadConfig gives
    // for a bad file.
    return place.listed ? GetCurrentLvlLocationSceneNameByLocationIndex(place.location) : "";
}

// The result refers into this record and must not outlive it. An index outside the list makes at
// throw.
const std::string& GameLocationsConfig::GetCurrentLvlLocationSceneNameByLocationIndex(int location) const {
    return LocationObj.at(location).location_scene_name;
}

void GameLocationsConfig::Fields(Json& json) { json.Field("LocationObj", LocationObj); }

// GetCurrentLvlLocationSceneName falls back on level 0, so a file that does not list it is refused
// whole.
Status GameLocationsConfig::Check() const {
    if (!CheckIsThisLvlExist(0)) return Failure{"LocationObj: no lvl_indexes_for_this_location lists level 0"};
    return CheckEach("LocationObj", LocationObj);
}

// Heroes

void HeroLvl::Fields(Json& json) {
    json.Field("cost", cost);
    json.Field("new_damage", new_damage);
    json.Field("new_speed", new_speed);
    json.Field("new_distance", new_distance);
    json.Field("new_damage_radius", new_damage_radius);
    json.Field("attack_index", attack_index);
}

Status HeroLvl::Check() const {
    return CheckLimits({{"cost", Number(cost)},
                        {"new_damage", Number(new_damage)},
                        {"new_speed", new_speed},
                        {"new_distance", new_distance},
                        {"new_damage_radius", new_damage_radius, -kLargestValue},
                        {"attack_index", Number(attack_index), 0, kAttackCount - 1}});
}

void HeroConfig::Fields(Json& json) {
    json.Field("Hero", Hero);
    json.Field("max_on_map", max_on_map);
    json.Field("hero_lvls", hero_lvls);
    json.Field("price", price);
}

Status HeroConfig::Check() const {
    // With this, a record from a file has a first level to place the hero at, as the default
    // record does.
    if (hero_lvls.empty()) return Failure{"hero_lvls: expected at least one level"};
    return FirstFailure({CheckLimits({{"Hero", Number(Hero), 0, Number(Heroes::Hero7)},
                                      {"max_on_map", Number(max_on_map)},
                                      {"price", Number(price)}}),
                         CheckEach("hero_lvls", hero_lvls)});
}

// Files

template <class Record>
std::shared_ptr<const Record> ReadConfig(Game& game, const std::string& name) {
    const std::string file = ConfigFile(name);
    return game.resources().Cached<Record>(file, [&] {
        const Result<std::string> text = StreamingAssets(game.assetsFolder()).Read(file);
        // A failure passes down these lines: unread text is not parsed, an unparsed record is not
        // checked, and status ends up with the first reason.
        const Result<Record> record = text ? FromJson<Record>(*text) : text.failure();
        const Status status = record ? record->Check() : record.failure();
        if (!status) game.log().Error("{}: {}", file, status.reason());
        // One bad field costs the whole record. With health 0 in an EnemyValues file, the file's
        // speed is dropped too and becomes 3.5.
        return status ? *record : Record();
    });
}

// The body of ReadConfig is in this source file, so a further record type needs its own line here,
// or callers elsewhere will not link.
template std::shared_ptr<const EnemyValues> ReadConfig(Game&, const std::string&);
template std::shared_ptr<const LocationConfig> ReadConfig(Game&, const std::string&);
template std::shared_ptr<const GameLocationsConfig> ReadConfig(Game&, const std::string&);
template std::shared_ptr<const HeroConfig> ReadConfig(Game&, const std::string&);

}  // namespace rubble::tower_defence
