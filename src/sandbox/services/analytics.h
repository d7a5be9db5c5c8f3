// Analytics events. No service is contacted: they go to a sink in memory and are echoed to the log.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace rubble {

/// Stands where an analytics service's client would, and keeps the latest events.
class AnalyticsSink {
public:
    struct Configuration {
        /// Never logged.
        std::string apiKey;
        bool firstActivationIsUpdate = false;
    };
    struct Report {
        std::string name;
        /// A JSON object.
        std::optional<std::string> parameters;
    };

    void Activate(Configuration configuration) { configuration_ = std::move(configuration); }
    bool activated() const { return configuration_.has_value(); }
    void Add(Report report);
    const std::deque<Report>& reports() const { return reports_; }

private:
    static constexpr std::size_t kMostReports = 256;

    std::optional<Configuration> configuration_;
    std::deque<Report> reports_;
};

/// The launch hook of the analytics.
class MetricsActivator {
public:
    /// Activates the game's sink with the key in `config/analytics.json`, which ships empty.
    static void Activate(Game& game);
    static bool IsFirstLaunch() { return true; }
};

/// The game's events, one function each.
class AM_Analytics {
public:
    static void OnLevelStarted(Game& game, int locationId, int levelId);
    static void OnLevelCompleted(Game& game, int locationId, int levelId);
    static void OnLevelFailed(Game& game, int locationId, int levelId);
    static void OnWavePassed(Game& game, int levelId, int waveId);
    static void OnCharacterBought(Game& game, const std::string& character);
    static void OnCharacterSpawn(Game& game, const std::string& character);
    static void OnCharacterUpgrade(Game& game, const std::string& character, int level);
    static void OnAllyCellSet(Game& game, const std::string& character);
    static void OnTutorialShown(Game& game, const std::string& tutorial);
    static void OnTeamSettingsOpen(Game& game);

    static void Log(Game& game, std::string_view key, std::string_view value);
    /// The time between two moments, raised to a multiple of 10 s, without its sign.
    static int RoundTime(float from, float to);
};

/// A number of seconds played. Such records are built at pause and quit, and sent nowhere.
struct PlayTimeRecord {
    std::string name;
    float seconds = 0;
};

/// Takes down, once each, how long a map and the whole game were played.
class MetricsScenePlayTime : public Component {
public:
    std::string _map_name = "Big-City";
    bool isDataSent = false;
    bool isGameClosedDataSent = false;
    PlayTimeRecord mapRecord;
    PlayTimeRecord gameRecord;

    void MapClosed();

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
};

/// Logs, once, how long the game was played.
class MetricsOverAllPlaytimeEventSender : public Component {
public:
    bool isGameClosedDataSent = false;

private:
    void OnPause(bool) override { OnQuit(); }
    void OnQuit() override;
};

namespace Zarnik::Analytics {

/// The maker's own analytics object. The first one survives scene loads; it does nothing else.
class Analytics : public Component {
public:
    /// Static on purpose: every caller reaches the one through it, and it reads as none once that one is gone.
    static inline Ref<Analytics> Instance;

private:
    void OnCreate() override;
};

}  // namespace Zarnik::Analytics
}  // namespace rubble
