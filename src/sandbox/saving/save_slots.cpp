#include "sandbox/saving/save_slots.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <tuple>

#include "engine/core/log.h"
#include "sandbox/saving/map_record.h"

namespace rubble {

namespace fs = std::filesystem;

Result<fs::path> SlotPath(const fs::path& folder, std::string_view slot, std::string_view listName) {
    // The last two are the library of player assets and the tower-defence deck.
    const std::string reserved[] = {std::string(listName), std::string(kQuickSaveName), "PlayerAssets", "cardsList"};
    return PathForName(folder, slot, kSaveExtension, reserved);
}

bool IsOwnFile(std::string_view name) {
    constexpr std::string_view kOwnFiles[] = {"savers.json",    "JSON.json",       "PlayerAssets.json",
                                              "cardsList.json", "preferences.cfg", "Staging"};
    return std::ranges::find(kOwnFiles, name) != std::end(kOwnFiles) || name.ends_with(".tmp") ||
           name.find(".damaged") != name.npos;
}

void SaverItem::Fields(Json& json) {
    json.Field("saving_path", saving_path);
    json.Field("saving_name", saving_name);
}

bool SaveSlots::Open(const fs::path& folder, std::string listName, Log& log) {
    searched_ = searched_ && folder == folder_ && listName == listName_;
    folder_ = folder;
    listName_ = std::move(listName);
    file_ = RecordFile(folder / (listName_ + std::string(kSaveExtension)));
    log_ = &log;
    const bool listed = Read();
    if (std::exchange(searched_, true)) return listed;
    FindUnlisted();
    std::set<std::string> seen;
    for (const SaverItem& entry : entries()) seen.insert(entry.saving_name);
    OfferUnlisted(seen);
    return listed;
}

bool SaveSlots::Refresh() {
    // Another game changes the list and the maps together while it holds the lock, and is seen only before or after.
    const Result<FolderLock> lock = file_.Lock();
    if (!file_.outdated()) return false;
    Read();
    return true;
}

bool SaveSlots::Read() {
    std::optional<SaversManager> read;
    {
        const Result<FolderLock> lock = file_.Lock();
        read = file_.Load<SaversManager>(*log_);
    }
    list_ = {};
    std::set<std::string> seen;
    for (const SaverItem& entry : read ? read->saver_items : std::vector<SaverItem>()) {
        if (const Status usable = PathOf(entry.saving_name); !usable) {
            log_->Warning("{} lists a slot that cannot be used: {}", file_.path().string(), usable.reason());
        } else if (seen.insert(entry.saving_name).second) {
            list_.saver_items.push_back(entry);
        }
    }
    OfferUnlisted(seen);
    return read.has_value();
}

void SaveSlots::FindUnlisted() {
    struct Found {
        fs::file_time_type written;
        std::string name;
        fs::path path;

        auto operator<=>(const Found&) const = default;
    };
    std::vector<Found> found;
    std::error_code failure;
    // Only the head of each file is read, and no lock is held: a folder of large strays costs little, and keeps no
    // other game from saving meanwhile.
    for (fs::directory_iterator entry(folder_, failure); !failure && entry != fs::directory_iterator();
         entry.increment(failure)) {
        std::error_code ignored;
        const fs::path& path = entry->path();
        std::string name = path.stem().string();
        if (path.extension() != kSaveExtension || IsOwnFile(path.filename().string())) continue;
        if (const Status usable = PathOf(name); !usable) {
            log_->Warning("The file {} cannot be offered as a slot: {}", path.filename().string(), usable.reason());
            continue;
        }
        if (!entry->is_regular_file(ignored) || !LooksLikeMap(path)) continue;
        found.push_back({entry->last_write_time(ignored), std::move(name), path});
    }
    // In the order they were saved, so the newest comes out on top.
    std::ranges::sort(found);
    unlisted_.clear();
    for (Found& map : found) unlisted_.push_back({map.path.string(), std::move(map.name)});
}

void SaveSlots::OfferUnlisted(const std::set<std::string>& listed) {
    std::erase_if(unlisted_, [&](const SaverItem& map) {
        std::error_code ignored;
        return !fs::exists(map.saving_path, ignored);
    });
    for (const SaverItem& map : unlisted_) {
        if (listed.contains(map.saving_name)) continue;
        log_->Info("The map {} was in no list, and is offered again", fs::path(map.saving_path).filename().string());
        list_.saver_items.push_back(map);
    }
}

bool SaveSlots::Has(std::string_view slot) const {
    return std::ranges::find(entries(), slot, &SaverItem::saving_name) != entries().end();
}

bool SaveSlots::WouldReplace(std::string_view slot, std::string_view text) const {
    if (Has(slot)) return true;
    const Result<fs::path> path = PathOf(slot);
    if (std::error_code ignored; !path || !fs::exists(*path, ignored)) return false;
    const Result<std::string> present = ReadFile(*path);
    return !present || *present != text;
}

Status SaveSlots::Store(const std::string& slot, std::string_view text) {
    const Result<fs::path> path = PathOf(slot);
    if (!path) return path.failure();
    return file_.Update([this] { Read(); },
                        [&] {
                            SaversManager list = ListWithout(slot);
                            list.saver_items.push_back({path->string(), slot});
                            if (Has(slot)) {
                                return WriteListThen(std::move(list), [&] { return WriteFile(*path, text); });
                            }
                            // A new slot is listed only once it has a file, and a save that fails takes its file away
                            // again: a map that the player was told is not saved must not come back as one that was.
                            if (const Status written = WriteFile(*path, text); !written) return written;
                            const Status listed = Write(std::move(list));
                            if (!listed) std::ignore = RemoveFile(*path);
                            return listed;
                        });
}

Status SaveSlots::Delete(std::string_view slot) {
    const Result<fs::path> path = PathOf(slot);
    if (!path) return path.failure();
    return file_.Update([this] { Read(); },
                        [&] {
                            // The file goes first. Should the list not follow, the slot stays listed without it: it
                            // can be deleted again, and a load says that it cannot be read.
                            if (const Status removed = RemoveFile(*path); !removed) return removed;
                            return Write(ListWithout(slot));
                        });
}

SaversManager SaveSlots::ListWithout(std::string_view slot) const {
    SaversManager list = list_;
    std::erase_if(list.saver_items, [&](const SaverItem& entry) { return entry.saving_name == slot; });
    return list;
}

Status SaveSlots::Write(SaversManager list) {
    const Status written = file_.Save(list);
    if (written) list_ = std::move(list);
    return written;
}

/// The list goes first because it alone can be put back.
Status SaveSlots::WriteListThen(SaversManager list, const std::function<Status()>& changeMapFile) {
    const SaversManager before = list_;
    if (const Status written = Write(std::move(list)); !written) return written;
    const Status changed = changeMapFile();
    if (!changed) {
        // Should this fail too, the next change writes the entry again.
        list_ = before;
        std::ignore = file_.Save(list_);
    }
    return changed;
}

}  // namespace rubble
