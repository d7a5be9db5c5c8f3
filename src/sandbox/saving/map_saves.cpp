/*
 * Passes slot work on to SaveSlots, opening the list on first use and raising `onSlotsChanged`
 * after a change that succeeds. It also carries a load across a scene change: the slot and scene
 * names are noted, the scene is opened, and when the saver of that scene attaches, the load is put
 * off until its neighbours have started and is then served once. The object is shared through the
 * game's services, so the noted names outlast the scene that asked for the load.
 */
#include "sandbox/saving/map_saves.h"

#include "engine/game.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"

namespace rubble {

namespace fs = std::filesystem;

MapSaves& MapSaves::Of(Game& game) { return game.services().ResolveOrBind<MapSaves>(game); }

// The slots

bool MapSaves::Open(std::string listName) {
    // Set whether or not a list is found, so that `list()` does not later open the usual list over
    // the one named here.
    opened_ = true;
    const bool listed = save_manager.Open(game_.dataFolder(), std::move(listName), game_.log());
    onSlotsChanged.Raise();
    return listed;
}

SaveSlots& MapSaves::list() {
    if (!std::exchange(opened_, true)) save_manager.Open(game_.dataFolder(), std::string(kSlotListName), game_.log());
    return save_manager;
}

const SaveSlots& MapSaves::slots() { return list(); }

Result<fs::path> MapSaves::PathOf(std::string_view slot) { return list().PathOf(slot); }

fs::path MapSaves::QuickSavePath() const { return (game_.dataFolder() / kQuickSaveName).concat(kSaveExtension); }

void MapSaves::Refresh() {
    if (list().Refresh()) onSlotsChanged.Raise();
}

bool MapSaves::WouldReplace(std::string_view slot) {
    if (list().Has(slot)) return true;
    // This catches a file that the list does not hold. A name with no usable path, or a failed
    // disk query, counts as nothing to replace.
    const Result<fs::path> path = PathOf(slot);
    std::error_code ignored;
    return path && fs::exists(*path, ignored);
}

bool MapSaves::WouldReplace(std::string_view slot, std::string_view text) { return list().WouldReplace(slot, text); }

Status MapSaves::Store(const std::string& slot, std::string_view text) {
    const Status stored = list().Store(slot, text);
    if (stored) onSlotsChanged.Raise();
    return stored;
}

Status MapSaves::Delete(std::string_view slot) {
    const Status deleted = list().Delete(slot);
    if (deleted) onSlotsChanged.Raise();
    return deleted;
}

Result<MapRecord> MapSaves::Read(std::string_view slot) {
    const Result<fs::path> path = PathOf(slot);
    if (!path) return path.failure();
    return ReadLoadableMap(*path, game_);
}

// The map of the open scene

void MapSaves::Attach(JsonSaveLoadController& saver) {
    saver_ = saver;
    onSaverArrived.Raise(saver_);
    if (!load_new_saver || needed_scene_name_for_saver != game_.scenes().active().name()) return;
    // The map's catalogue and builders start after its saver, in the same frame, and the call comes after them all.
    saver.After(0, [this, slot = waitingSlot_] { ServeWaitingLoad(slot); });
}

// A load that waits for its scene

void MapSaves::AnotherSceneShouldBeLoadedFromSaver(const std::string& slot, const std::string& scene) {
    waitingSlot_ = slot;
    needed_scene_name_for_saver = scene;
    load_new_saver = true;
    onLoadWaits.Raise(scene);
    // The menu has no map, and so no switcher of its own.
    if (saver_ && saver_->scene_switcher) return saver_->scene_switcher->LoadNeededScene(scene);
    game_.scenes().LoadAsync(scene);
}

void MapSaves::ServeWaitingLoad(const std::string& slot) {
    // Cleared before the load, because LoadFileWithExactName can itself call
    // AnotherSceneShouldBeLoadedFromSaver and set the flag again; clearing it afterwards would
    // drop that new wait. After ForgetWaitingLoad, a call already put off ends here.
    if (!std::exchange(load_new_saver, false)) return;
    const Status loaded = saver_ ? saver_->LoadFileWithExactName(slot) : Status(Failure{"the map has gone"});
    onWaitingLoadServed.Raise(loaded);
}

}  // namespace rubble
