// The saved maps of a game: the slots on the disk, the map saver of the open scene, and a load that waits for its
// scene.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/scene/event.h"
#include "sandbox/saving/save_slots.h"

namespace rubble {

class Game;
class JsonSaveLoadController;
struct MapRecord;

/// The one owner of the slots, of the paths of their files and of a slot whose load waits for its scene to open. The
/// map saver writes and reads through it, and the window shows what it holds. It lasts as long as its game, so a load
/// goes on across the scene change that it asks for.
///
/// A save, from the window's button: the saver captures the map and hands its text to `Store`, which writes the file
/// and lists the slot. A load: the saver reads the slot with `Read` and rebuilds it if its scene is open; otherwise
/// `AnotherSceneShouldBeLoadedFromSaver` opens that scene, and the saver that arrives with it loads the slot.
class MapSaves {
public:
    static MapSaves& Of(Game& game);
    explicit MapSaves(Game& game) : game_(game) {}

    // The slots

    /// Reads the list named `listName` anew, as a window does as it starts. Returns whether there was a list.
    bool Open(std::string listName);
    /// Opened with the usual list if no window has opened it.
    const SaveSlots& slots();
    Result<std::filesystem::path> PathOf(std::string_view slot);
    std::filesystem::path QuickSavePath() const;
    /// Takes up what another running game has done to the list.
    void Refresh();
    /// Whether writing the map under `slot` would replace another: the slot is listed, or its file is there.
    bool WouldReplace(std::string_view slot);
    /// The same for the text of a map that comes from elsewhere. Its own text already in the file replaces nothing.
    bool WouldReplace(std::string_view slot, std::string_view text);
    /// Makes `text` the slot's map, and the slot the newest of the list.
    Status Store(const std::string& slot, std::string_view text);
    Status Delete(std::string_view slot);
    /// The map of a slot, if this game can rebuild it.
    Result<MapRecord> Read(std::string_view slot);

    /// Raised whenever the list has changed.
    Event<> onSlotsChanged;

    // The map of the open scene

    /// None outside the maps that take saves.
    Ref<JsonSaveLoadController> saver() const { return saver_; }
    /// A map's saver announces itself as it starts, and takes over a load that waited for its scene.
    void Attach(JsonSaveLoadController& saver);
    Event<Ref<JsonSaveLoadController>> onSaverArrived;

    // A load that waits for its scene

    bool load_new_saver = false;
    std::string needed_scene_name_for_saver;

    /// The one way to another scene for a slot: opens `scene`, whose saver then loads `slot`.
    void AnotherSceneShouldBeLoadedFromSaver(const std::string& slot, const std::string& scene);
    void ForgetWaitingLoad() { load_new_saver = false; }
    /// Raised with the scene as a load begins to wait for it.
    Event<std::string> onLoadWaits;
    /// Raised with the outcome once the waiting load has been handed to the saver of its scene.
    Event<Status> onWaitingLoadServed;

private:
    SaveSlots& list();
    void ServeWaitingLoad(const std::string& slot);

    Game& game_;
    /// The slots on the disk.
    SaveSlots save_manager;
    bool opened_ = false;
    Ref<JsonSaveLoadController> saver_;
    std::string waitingSlot_;
};

}  // namespace rubble
