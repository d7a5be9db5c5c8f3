/*
 * Turns game events into reports of a name and a small JSON object, queues them in the game's one
 * `AnalyticsSink` and writes them to the log. Nearly all events pass through `Report`; one without
 * parameters goes to the sink directly. Play times take another way: components note them on
 * closing, pausing or quitting, and a flag keeps each from being taken twice.
 */
#include "sandbox/services/analytics.h"

#include "engine/core/json.h"
#include "engine/game.h"
#include "engine/scene/container.h"

namespace rubble {
namespace {

constexpr std::string_view kSettingsFile = "config/analytics.json";
// Stands in where an event has no value, so that its parameters still are one key with one text.
constexpr const char* kNoValue = "None";

struct AnalyticsSettings {
    std::string apiKey;

    void Fields(Json& json) { json.Field("apiKey", apiKey); }
};

// Binds the sink on first use, so an event reported before `Activate` reaches the same one.
AnalyticsSink& SinkOf(Game& game) { return game.services().ResolveOrBind<AnalyticsSink>(); }

// Wave 7 of level 3 becomes {"Level_3":"Wave_7"}. If the JSON cannot be written, the event is
// neither queued nor logged, and only the warning remains.
void Report(Game& game, const char* event, const std::string& key, std::string value) {
    const Result<std::string> parameters = Json::Write([&](Json& json) { json.Field(key, value); }, JsonStyle::Compact);
    if (!parameters) return game.log().Warning("Cannot report {}: {}", event, parameters.reason());
    SinkOf(game).Add({event, *parameters});
    AM_Analytics::Log(game, event, *parameters);
}

std::string LevelKey(int levelId) { return fmt::format("Level_{}", levelId); }

// The level is the key and the location the value: location 2, level 5 gives
// {"Level_5":"Location_2"}.
void ReportLevel(Game& game, const char* event, int locationId, int levelId) {
    Report(game, event, LevelKey(levelId), fmt::format("Location_{}", locationId));
}

PlayTimeRecord GameRecord(Game& game) { return {"game_playtime", game.time()}; }

}  // namespace

void AnalyticsSink::Add(Report report) {
    // Makes room before adding, so the queue never exceeds `kMostReports` and the oldest report is
    // the one lost. The limit must be above zero, as an empty queue has nothing to pop.
    if (reports_.size() == kMostReports) reports_.pop_front();
    reports_.push_back(std::move(report));
}

void MetricsActivator::Activate(Game& game) {
    const auto settings = ReadJsonFile<AnalyticsSettings>(game.assetsFolder() / kSettingsFile);
    // The reason could quote the key, so it is left out.
    if (!settings) game.log().Warning("Cannot read {}", kSettingsFile);
    // The sink is activated even without readable settings, then with an empty key.
    SinkOf(game).Activate({.apiKey = settings ? settings->apiKey : ""});
}

void AM_Analytics::OnLevelStarted(Game& game, int locationId, int levelId) {
    ReportLevel(game, "level_started", locationId, levelId);
}

void AM_Analytics::OnLevelCompleted(Game& game, int locationId, int levelId) {
    ReportLevel(game, "level_completed", locationId, levelId);
}

void AM_Analytics::OnLevelFailed(Game& game, int locationId, int levelId) {
    ReportLevel(game, "level_failed", locationId, levelId);
}

void AM_Analytics::OnWavePassed(Game& game, int levelId, int waveId) {
    Report(game, "wave_passed", LevelKey(levelId), fmt::format("Wave_{}", waveId));
}

void AM_Analytics::OnCharacterBought(Game& game, const std::string& character) {
    Report(game, "character_bought", character, kNoValue);
}

void AM_Analytics::OnCharacterSpawn(Game& game, const std::string& character) {
    Report(game, "character_spawn", character, kNoValue);
}

void AM_Analytics::OnCharacterUpgrade(Game& game, const std::string& character, int level) {
    Report(game, "character_upgrade", character, std::to_string(level));
}

void AM_Analytics::OnAllyCellSet(Game& game, const std::string& character) {
    Report(game, "ally_cell_set", character, kNoValue);
}

void AM_Analytics::OnTutorialShown(Game& game, const std::string& tutorial) {
    Report(game, "tutorial_shown", tutorial, kNoValue);
}

void AM_Analytics::OnTeamSettingsOpen(Game& game) {
    constexpr const char* kEvent = "team_settings_open";
    // There is no key or value to write, so the sink gets the name alone, and "Empty" appears only
    // in the log.
    SinkOf(game).Add({kEvent});
    Log(game, kEvent, "Empty");
}

void AM_Analytics::Log(Game& game, std::string_view key, std::string_view value) {
    game.log().Info("<color=green>[Analytics] >> {} : {}</color>", key, value);
}

int AM_Analytics::RoundTime(float from, float to) {
    constexpr int kStep = 10;
    // Rounds up before the sign is dropped, so the order of the arguments matters: from 0 to 42
    // gives 50, but from 42 to 0 gives 40.
    return std::abs(CeilToInt((to - from) / kStep) * kStep);
}

void MetricsScenePlayTime::MapClosed() {
    // The flag is set as it is tested, so the first call fixes the record and later ones leave it
    // alone.
    if (!std::exchange(isDataSent, true)) mapRecord = {_map_name, game().clock().timeSinceSceneLoad()};
}

void MetricsScenePlayTime::OnPause(bool paused) {
    // A paused game may be ended by the system without quitting, so the first pause already fixes
    // both records.
    if (paused) OnQuit();
}

void MetricsScenePlayTime::OnQuit() {
    MapClosed();
    if (!std::exchange(isGameClosedDataSent, true)) gameRecord = GameRecord(game());
}

void MetricsOverAllPlaytimeEventSender::OnQuit() {
    if (!std::exchange(isGameClosedDataSent, true))
        game().log().Info("overall_playtime: {}", GameRecord(game()).seconds);
}

void Zarnik::Analytics::Analytics::OnCreate() {
    // The first object stays through all scenes, and a later one removes itself before it could
    // take over `Instance`.
    if (Instance) return object().Destroy();
    Instance = *this;
    object().KeepAcrossScenes();
}

}  // namespace rubble
