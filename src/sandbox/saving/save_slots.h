// The save slots on the disk: a map file for each, and a file that lists them.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record_file.h"

namespace rubble {

/// Files are named without their extension, as slots are.
inline constexpr std::string_view kSaveExtension = ".json";
inline constexpr std::string_view kSlotListName = "savers";
inline constexpr std::string_view kQuickSaveName = "JSON";

/// Whether a file or folder of the data folder is one of the game's own, which the player has nothing to import from:
/// the slot list, the quick save, the library, the deck, the settings, the staging folder, and what is temporary or
/// damaged.
bool IsOwnFile(std::string_view name);

/// A slot's map file. Refuses the names of the game's other files in that folder, and whatever `PathForName` does.
Result<std::filesystem::path> SlotPath(const std::filesystem::path& folder, std::string_view slot,
                                       std::string_view listName = kSlotListName);

struct SaverItem {
    /// Where the file was when the entry was made. Files are always found by name.
    std::string saving_path;
    std::string saving_name;

    void Fields(Json& json);
};

struct SaversManager {
    /// Oldest first.
    std::vector<SaverItem> saver_items;

    void Fields(Json& json) { json.Field("saver_items", saver_items); }
};

/// Keeps the list and the map files in step. Wherever a change fails or the process dies, every listed slot but the
/// one being deleted has a whole file, that one may stay listed without its file, and no other slot leaves the list.
class SaveSlots {
public:
    /// Reads the list, without which nothing can be changed, and adds every map of the folder that it lacks, as one
    /// that was lost with a damaged list or a write that never finished. The folder is searched for those once, as it
    /// is first opened, and without keeping other games waiting. Returns whether there was a list.
    bool Open(const std::filesystem::path& folder, std::string listName, Log& log);
    /// Takes up what another running game has done to the list, as every change does first. Returns whether it had.
    bool Refresh();

    const std::vector<SaverItem>& entries() const { return list_.saver_items; }
    Result<std::filesystem::path> PathOf(std::string_view slot) const { return SlotPath(folder_, slot, listName_); }
    bool Has(std::string_view slot) const;
    /// Whether storing `text` needs the player's consent: the slot is listed, or another map lies unlisted in its file.
    bool WouldReplace(std::string_view slot, std::string_view text) const;

    /// Makes `text` the slot's map, and the slot the newest.
    Status Store(const std::string& slot, std::string_view text);
    Status Delete(std::string_view slot);

private:
    bool Read();
    void FindUnlisted();
    void OfferUnlisted(const std::set<std::string>& listed);
    SaversManager ListWithout(std::string_view slot) const;
    Status Write(SaversManager list);
    Status WriteListThen(SaversManager list, const std::function<Status()>& changeMapFile);

    std::filesystem::path folder_;
    std::string listName_;
    Log* log_ = nullptr;
    RecordFile file_;
    SaversManager list_;
    /// The maps of the folder that no list named when it was opened, oldest first.
    std::vector<SaverItem> unlisted_;
    bool searched_ = false;
};

}  // namespace rubble
