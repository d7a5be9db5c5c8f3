#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/save_window.h"
#include "support/played_sandbox.h"

namespace rubble {

inline JsonSaveLoadController& SaverOf(PlayedGame& play) { return *play.game().Find<JsonSaveLoadController>(); }

inline MapRecord Captured(PlayedGame& play) { return SaverOf(play).SetUpSaving({}); }

/// The names on the window's cards, newest first, as the player sees them.
inline std::vector<std::string> SlotCards(PlayedGame& play) {
    std::vector<std::string> names;
    for (const Ref<Object>& card : play.game().Find<SaverWindowManager>()->cards) {
        names.push_back(card->Get<SavedItemUICardManager>()->card_name);
    }
    return names;
}

/// Adds a record's objects to the map.
inline void Furnish(PlayedGame& play, const MapRecord& record) {
    SaverOf(play).SpawnAndSetUpObjs(std::make_shared<MapRecord>(record), false, {});
}

/// That many barrels in a row, well away from the player.
inline MapRecord Barrels(int count, std::string scene = std::string(PlayedSandbox::kSceneName)) {
    MapRecord record{._opened_scene_name = std::move(scene)};
    for (int i = 0; i < count; ++i) record.buildings.push_back({"Barrel", {40 + 6 * i, 0, 40}});
    return record;
}

/// Types a name into the form that has just opened, over what it holds, and confirms it.
inline void SubmitName(PlayedGame& play, std::string_view name) {
    play.Type(std::string(32, '\b').append(name));
    play.Tap("Confirm");
}

/// Another game that has stopped in the middle of a save, and holds the data folder's lock until it is let go.
class StoppedGame {
public:
    explicit StoppedGame(const std::filesystem::path& folder) {
        int held[2];
        EXPECT_EQ(pipe(held), 0);
        process_ = fork();
        if (process_ == 0) {
            const Result<FolderLock> lock = FolderLock::Take(folder);
            std::ignore = write(held[1], "!", 1);
            pause();
        }
        char ready;
        EXPECT_EQ(read(held[0], &ready, 1), 1);
        close(held[0]);
        close(held[1]);
    }
    StoppedGame(const StoppedGame&) = delete;
    ~StoppedGame() { LetGo(); }

    void LetGo() {
        if (process_ <= 0) return;
        kill(process_, SIGKILL);
        waitpid(std::exchange(process_, 0), nullptr, 0);
    }

private:
    pid_t process_ = 0;
};

}  // namespace rubble
