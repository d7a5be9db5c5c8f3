/*
 * Runs a level from its first countdown to its win or loss. Play waits for the gameplay scene,
 * sets health and money, holds back while the tutorial is open, then plays the waves and only
 * afterwards watches for the last enemy to go. Damage comes in from the end point, through the map
 * manager to the base's health, which calls GameOver at 0. Both ends share wasGameOver, so only
 * the first of them counts.
 */
#include "modes/tower_defence/level.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "modes/tower_defence/enemy.h"
#include "modes/tower_defence/hub.h"
#include "modes/tower_defence/panels.h"
#include "modes/tower_defence/progress.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/services/analytics.h"

namespace rubble::tower_defence {
namespace {

constexpr float kSecondsBeforeWaves = 1;
/// A longer countdown stays hidden until this much of it is left.
constexpr float kShownCountdown = 5;
constexpr float kWinTestPeriod = 0.3f;

// Usable only once the hub exists, which is why Play and the TakeLabel routines wait for it first.
GameplayHub& hub() { return *GameplayHub::Instance; }

}  // namespace

// Waves

Routine DedovUzavudariMapManager::Play() {
    while (!GameplayHub::Instance || !GameplayTutorial::Instance) co_await NextFrame();

    const int local = hub().game_locations_config->GetCurrentLvlLocalIndexInLocationConfig(levelIndex());
    if (local >= std::ssize(location_settings->levels)) {
        ReportFault(fmt::format("levels[{}]: missing", local));
        co_return;
    }
    const LevelConfig& level = location_settings->levels[local];
    _map_health_manager->SetUpNewLevelHealth(level);
    LevelMoneyManager::Instance->SetMoneyOnStart(level.money_on_start);
    hub()._current_level_panel->SetActive(true);

    if (GameplayTutorial::IsOpen()) hub()._wave_manager->SetCustomText("Follow Tutorial");
    while (GameplayTutorial::IsOpen()) co_await NextFrame();
    co_await PlayWaves(level);
    co_await AwaitWin();
}

// The level is taken by value, so the waits below work on a copy that belongs to this routine.
Routine DedovUzavudariMapManager::PlayWaves(LevelConfig level) {
    co_await Seconds(kSecondsBeforeWaves);
    int number = 0;
    int spawnIndex = 0;
    for (const Wave& wave : level.waves) {
        // A countdown starts when the previous wave has finished spawning, whether or not its
        // enemies are still alive.
        co_await CountDown(wave.spawnTime);
        hub()._wave_manager->SetUpNewWaveText(++number, std::ssize(level.waves));
        // A wave counts as passed when the next one begins: at the start of wave 3, wave 2 is
        // reported.
        if (number > 1) AM_Analytics::OnWavePassed(game(), levelIndex() + 1, number - 1);

        for (const EnemiesInWaveSettings& group : wave.enemies_in_wave) {
            for (int count = 0; count < group.number_of_enemies; ++count) {
                // The index runs on through all waves, as ChooseEnemy tells first from last by it.
                // An enemy type without a config makes value() throw.
                SpawnEnemy(level.GetNeededEnemyConfig(group.level_enemy_type).value(), group, spawnIndex++);
                // Also waits after the last of a group, so 3 enemies 2 seconds apart take 6
                // seconds.
                co_await Seconds(group.time_between_enemy_spawns);
            }
        }
    }
}

Routine DedovUzavudariMapManager::CountDown(float seconds) {
    // From 12 seconds the first 7 pass without text. The cast cuts off the fraction, so 4.9 reads
    // 4 and the last second reads 0; a time of 0 skips the loop.
    for (; seconds > 0; seconds -= game().deltaTime()) {
        if (seconds <= kShownCountdown) {
            hub()._wave_manager->ShowInfo(fmt::format("Next Wave: {}", static_cast<int>(seconds)));
        }
        co_await NextFrame();
    }
    hub()._wave_manager->HideInfo();
}

void DedovUzavudariMapManager::SpawnEnemy(const EnemyConfig& enemy, const EnemiesInWaveSettings& group,
                                          int spawnIndex) {
    const std::string path = EnemyTemplatePath(enemy.enemyType);
    const Ref<Object> original = game().resources().Template(path);
    // The wave goes on without this enemy, and the win doesn't wait for it.
    if (!original) return ReportFault("enemyType: there is no template " + path);

    Object& spawned = original->Copy(spawnPoint->position(), spawnPoint->rotation());
    spawned.Get<EnemyBaseMovement>()->SetUpEnemy(enemy, group, spawnIndex);
    last_wave_enemies.emplace_back(spawned);
}

void DedovUzavudariMapManager::ReportFault(const std::string& fault) const {
    const std::vector<LocationObj>& locations = hub().game_locations_config->LocationObj;
    // Without a list of locations nothing says where this one's levels are.
    const std::string file = ConfigFile(locations.empty() ? "locations" : locations[locationIndex()].location_config);
    game().log().Error("{}: {}", file, fault);
}

// The ends

Routine DedovUzavudariMapManager::AwaitWin() {
    while (!wasGameOver) {
        PruneDead(last_wave_enemies);
        if (last_wave_enemies.empty()) {
            game().log().Info("LVL COMPLETED");
            LevelCompleted();
            co_return;
        }
        co_await Seconds(kWinTestPeriod);
    }
}

void DedovUzavudariMapManager::EnemyReachedTheBase(int damage) { _map_health_manager->HealthMinus(damage); }

void DedovUzavudariMapManager::LevelCompleted() {
    if (std::exchange(wasGameOver, true)) return;
    const int next = levelIndex() + 1;
    // Reported before the next index is stored, since levelIndex() and locationIndex() read the
    // same settings.
    AM_Analytics::OnLevelCompleted(game(), locationIndex() + 1, levelIndex() + 1);
    // With no level after this one, the choice goes back to index 0.
    ChoosedLevelSettings::Of(game()).SetUpNewLvlIndex(hub().game_locations_config->CheckIsThisLvlExist(next) ? next
                                                                                                             : 0);
    hub()._level_completed_panel_appearence->ToggleVisibility(true);
    CrystalManager::Of(game()).AddCrystals(kCrystalsForWin);
}

void DedovUzavudariMapManager::GameOver() {
    if (std::exchange(wasGameOver, true)) return;
    AM_Analytics::OnLevelFailed(game(), locationIndex() + 1, levelIndex() + 1);
    hub()._death_panel_appearence->ToggleVisibility(true);
    CrystalManager::Of(game()).AddCrystals(kCrystalsForLoss);
}

int DedovUzavudariMapManager::levelIndex() const { return ChoosedLevelSettings::Of(game()).lvl_index; }

int DedovUzavudariMapManager::locationIndex() const {
    return hub().game_locations_config->GetCurrentLvlLocationIndex(levelIndex());
}

// The base

Routine DedovUzavudariMapHealthManager::TakeLabel() {
    co_await GameplayHub::Exists();
    _health_text = hub()._health_text;
    UpdateHealthText();
}

void DedovUzavudariMapHealthManager::SetUpNewLevelHealth(const LevelConfig& level) {
    _cur_base_health = _max_base_health = level._level_max_health;
    UpdateHealthText();
}

void DedovUzavudariMapHealthManager::HealthMinus(int damage) {
    // Stops at 0: 3 health less 5 damage is 0, not -2. Later hits call GameOver again, which then
    // returns at once.
    _cur_base_health = std::max(_cur_base_health - damage, 0);
    if (_cur_base_health == 0) _map_manager->GameOver();
    UpdateHealthText();
}

void DedovUzavudariMapHealthManager::UpdateHealthText() {
    // The level's values and the label can arrive in either order; without a label the text waits
    // for TakeLabel.
    if (_health_text) _health_text->SetText(fmt::format("{}/{}", _cur_base_health, _max_base_health));
}

void EndPointScript::EnemyReachedEndPoint(int damage) {
    // Looked up at the first arrival and kept for later ones.
    if (!_map_manager) _map_manager = DedovUzavudariMapManager::Instance;
    _map_manager->EnemyReachedTheBase(damage);
}

// Money

Routine LevelMoneyManager::TakeLabel() {
    co_await GameplayHub::Exists();
    money_text = hub().money_text;
    Show();
}

void LevelMoneyManager::SetMoneyOnStart(int amount) {
    money_ = amount;
    Show();
}

void LevelMoneyManager::Show() const {
    // As with the health, whichever of TakeLabel and SetMoneyOnStart comes second puts the
    // starting amount on the label.
    if (money_text) money_text->SetText(std::to_string(money_));
}

}  // namespace rubble::tower_defence
