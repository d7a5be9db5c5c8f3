/*
 * Checks how tower defence copes with bad, missing and shipped configuration. Refusals are tested
 * on real files in a folder of their own, read straight through ReadConfig. The shipped files are
 * read as they are and compared with the scenes and templates that they name. The remaining tests
 * put records in place of files with Author or Start, then enter the level from the menu and look
 * at the errors and the screen. The records have to be in place before the level is entered.
 */
#include "defence_test.h"
#include "engine/core/files.h"

namespace rubble::tower_defence {
namespace {

using Errors = std::vector<std::string>;

/// Expects a file with that text to be refused, in a message that names it and the field.
template <class Record>
void ExpectRefusal(const std::string& text, const std::string& field) {
    // The file is written and the folder set before the game is made from the setup.
    TestSurroundings surroundings;
    GameSetup setup = surroundings.Setup(1);
    setup.assetsFolder = surroundings.folder.path();
    Require(WriteFile(setup.assetsFolder / ConfigFile("bad"), text));
    Game game(setup);
    // Even a refused file yields a record, so callers get something to work with besides the
    // error.
    EXPECT_TRUE(ReadConfig<Record>(game, "bad"));
    const Errors errors = surroundings.TakeErrors();
    // Stops here unless there is exactly one error, since the next line reads the first.
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_TRUE(errors[0].starts_with("config/tower_defence/bad.json: " + field)) << errors[0];
}

// An empty field checks just the file's name, as broken syntax belongs to no field. List positions
// in a path count from 0: in [{}, {"attack_index": 3}] the fault is in the second entry, so the
// message says hero_lvls[1].
TEST(DefenceConfig, ABadFileIsNamedWithItsField) {
    ExpectRefusal<EnemyValues>(R"({"health": )", "");
    ExpectRefusal<EnemyValues>(R"({"health": "ten"})", "health:");
    ExpectRefusal<EnemyValues>(R"({"speed": 0})", "speed:");
    ExpectRefusal<HeroConfig>(R"({"hero_lvls": []})", "hero_lvls:");
    ExpectRefusal<HeroConfig>(R"({"price": -1})", "price:");
    ExpectRefusal<HeroConfig>(R"({"hero_lvls": [{}, {"attack_index": 3}]})", "hero_lvls[1].attack_index:");
    ExpectRefusal<HeroConfig>(R"({"hero_lvls": [{"new_damage_radius": 1e30}]})", "hero_lvls[0].new_damage_radius:");
    ExpectRefusal<LocationConfig>(R"({"levels": [{"_enemy_2": {"enemyType": 22}}]})", "levels[0]._enemy_2.enemyType:");
    ExpectRefusal<LocationConfig>(R"({"levels": [{"waves": [{"enemies_in_wave": [{"level_enemy_type": 3}]}]}]})",
                                  "levels[0].waves[0].enemies_in_wave[0].level_enemy_type:");
    // With index 1 alone the list as a whole is refused. With index 0 it gets past that check, and
    // the missing location_config is reported instead.
    ExpectRefusal<GameLocationsConfig>(R"({"LocationObj": [{"lvl_indexes_for_this_location": [1]}]})", "LocationObj:");
    ExpectRefusal<GameLocationsConfig>(R"({"LocationObj": [{"lvl_indexes_for_this_location": [0]}]})",
                                       "LocationObj[0].location_config:");
}

TEST(DefenceConfig, TheShippedFilesHaveEveryListedLevelAndEveryEnemyThatTheyName) {
    PlayedGame play;
    const auto locations = ReadConfig<GameLocationsConfig>(play.game(), "locations");
    for (const LocationObj& location : locations->LocationObj) {
        EXPECT_TRUE(play.game().scenes().Exists(location.location_scene_name));
        const auto config = ReadConfig<LocationConfig>(play.game(), location.location_config);
        // A location's indexes and its levels must be equal in number, so that each index has a
        // level to stand for.
        EXPECT_EQ(config->levels.size(), location.lvl_indexes_for_this_location.size());
        for (const LevelConfig& level : config->levels) {
            for (const EnemyConfig& enemy : {level._enemy_1, level._enemy_2, level._boss_enemy}) {
                EXPECT_TRUE(play.game().resources().Template(EnemyTemplatePath(enemy.enemyType)));
            }
        }
    }
}

TEST(DefenceConfig, EveryShippedLevelHasBreaksAndIsLostByDegrees) {
    // So that it takes three arrivals of the strongest to lose a level.
    constexpr float kLargestShareOfTheBase = 0.4f;
    PlayedGame play;
    const auto locations = ReadConfig<GameLocationsConfig>(play.game(), "locations");
    for (const LocationObj& location : locations->LocationObj) {
        const auto config = ReadConfig<LocationConfig>(play.game(), location.location_config);
        for (std::size_t index = 0; index < config->levels.size(); ++index) {
            SCOPED_TRACE(fmt::format("{}, level {}", location.location_scene_name, index + 1));
            const LevelConfig& level = config->levels[index];
            // A break lies between two waves, so a single wave would have none.
            EXPECT_GT(level.waves.size(), 1u);
            for (const Wave& wave : level.waves) {
                for (const EnemiesInWaveSettings& group : wave.enemies_in_wave) {
                    // A group names a place in the level, such as the boss, and the level says
                    // which kind of enemy fills it.
                    const EnemyType kind = level.GetNeededEnemyConfig(group.level_enemy_type)->enemyType;
                    // A damage of 0 in the group means that the enemy's template decides.
                    const int damage = group.damage != 0 ? group.damage
                                                         : play.game()
                                                               .resources()
                                                               .Template(EnemyTemplatePath(kind))
                                                               ->Get<EnemyBaseMovement>()
                                                               ->damage;
                    // With a base of 50 the limit is 20: two arrivals leave at least 10, and the
                    // third can end it.
                    EXPECT_LE(damage, kLargestShareOfTheBase * level._level_max_health);
                }
            }
        }
    }
}

// The stored choice is set before the menu opens. Index 99 must lead to the first level instead of
// an error.
TEST(DefenceConfig, AnUnlistedLevelBecomesTheFirst) {
    DefenceGame play;
    play.game().prefs().SetInt(ChoosedLevelSettings::kKey, 99);
    play.OpenMenu();
    play.Fight();
    EXPECT_TRUE(play.Shows("Level #1 \n Location #1"));
}

// An empty list of locations leaves no scene to load. The button must be within reach again after
// the failed attempt, or the player would be stuck in the menu.
TEST(DefenceConfig, WithoutAFirstLevelFightLoadsNothingAndGivesTheMenuBack) {
    DefenceGame play;
    play.Author("locations", GameLocationsConfig());
    play.OpenMenu();
    play.Tap("Fight");
    play.Wait(2.5f);
    EXPECT_TRUE(play.Logged("There is no scene"));
    EXPECT_TRUE(play.CanReach("Fight"));
}

// The location exists but its list of levels is empty. The scene still opens, with one error, no
// crystals earned and a way home.
TEST(DefenceConfig, AMissingLevelHasNoWaves) {
    DefenceGame play;
    play.Author("locations/clover_vale", LocationConfig());
    play.OpenMenu();
    play.Fight();
    play.Wait(2);
    EXPECT_EQ(play.TakeErrors(), Errors{"config/tower_defence/locations/clover_vale.json: levels[0]: missing"});
    EXPECT_EQ(play.crystals(), 0);
    EXPECT_TRUE(play.CanReach("Home"));
}

TEST(DefenceConfig, AnEnemyWithoutATemplateIsSkipped) {
    DefenceGame play;
    LevelConfig level =
        LevelOf({{{{.level_enemy_type = EnemyOnLevel::Boss, .number_of_enemies = 1}, {.number_of_enemies = 1}}}});
    // The boss group now asks for a kind without a template, while the other group stays valid.
    // One error and one enemy show that the failed spawn leaves no empty entry and does not stop
    // the rest.
    level._boss_enemy = {EnemyType::Enemy19};
    play.Start(level);
    play.Wait(2);
    EXPECT_EQ(play.TakeErrors(), Errors{"config/tower_defence/locations/clover_vale.json: enemyType: there is no "
                                        "template Enemies/Prefabs/Enemy19"});
    EXPECT_EQ(Level::Instance->last_wave_enemies.size(), 1u);
}

}  // namespace
}  // namespace rubble::tower_defence
