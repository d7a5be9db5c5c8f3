// A level: its waves, its two ends, the health of the base and the money that heroes are paid with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modes/tower_defence/config.h"
#include "modes/tower_defence/sole.h"

namespace rubble {
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class DedovUzavudariMapHealthManager;

/// Plays the chosen level in its location scene, once the gameplay scene is up and the first tutorial is done.
class DedovUzavudariMapManager : public Sole<DedovUzavudariMapManager> {
public:
    static constexpr int kCrystalsForWin = 100;
    static constexpr int kCrystalsForLoss = 20;

    std::shared_ptr<const LocationConfig> location_settings;
    Ref<Object> spawnPoint;
    Ref<DedovUzavudariMapHealthManager> _map_health_manager;
    std::vector<Ref<Object>> way_points;
    /// The enemies of all waves so far, oldest first. Only the test for a win drops the dead ones.
    std::vector<Ref<Object>> last_wave_enemies;
    /// Set by the first end, won or lost. The waves go on.
    bool wasGameOver = false;

    void EnemyReachedTheBase(int damage);
    void LevelCompleted();
    void GameOver();
    const std::vector<Ref<Object>>& ReturnWayPoint() const { return way_points; }

private:
    void OnRegistered() override { Run(Play()); }
    Routine Play();
    Routine PlayWaves(LevelConfig level);
    Routine CountDown(float seconds);
    void SpawnEnemy(const EnemyConfig& enemy, const EnemiesInWaveSettings& group, int spawnIndex);
    /// Logs what is wrong with this location's file.
    void ReportFault(const std::string& fault) const;
    Routine AwaitWin();
    int levelIndex() const;
    int locationIndex() const;
};

class DedovUzavudariMapHealthManager : public Sole<DedovUzavudariMapHealthManager> {
public:
    int _cur_base_health = 0;
    int _max_base_health = 50;
    Ref<DedovUzavudariMapManager> _map_manager;

    void SetUpNewLevelHealth(const LevelConfig& level);
    /// Loses the level when none is left.
    void HealthMinus(int damage);
    void UpdateHealthText();

private:
    void OnRegistered() override { Run(TakeLabel()); }
    Routine TakeLabel();

    Ref<Text> _health_text;
};

/// The trigger at the base.
class EndPointScript : public Component {
public:
    static constexpr std::string_view kTag = "EndPoint";

    /// The level's own unless it is set.
    Ref<DedovUzavudariMapManager> _map_manager;

    void EnemyReachedEndPoint(int damage);
};

class LevelMoneyManager : public Sole<LevelMoneyManager> {
public:
    int money() const { return money_; }
    void SetMoneyOnStart(int amount);
    void MoneyAdd(int amount) { SetMoneyOnStart(money_ + amount); }
    /// The caller has seen that there is enough.
    void MoneyMinus(int amount) { MoneyAdd(-amount); }

private:
    void OnRegistered() override { Run(TakeLabel()); }
    Routine TakeLabel();
    void Show() const;

    int money_ = 0;
    Ref<Text> money_text;
};

}  // namespace rubble::tower_defence
