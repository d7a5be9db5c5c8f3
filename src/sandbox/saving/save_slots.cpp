#include "sandbox/saving/save_slots.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <tuple>

#include "engine/core/log.h"

namespace rubble {

namespace fs = std::filesystem;

Result<fs::path> SlotPath(const fs::path& folder, std::string_view slot, std::string_view listName) {
    // The last two are the library of player assets and the tower-defence deck.
    const std::string reserved[] = {std::string(listName), std::string(kQuickSaveName), "PlayerAssets", "cardsList"};
    return PathForName(folder, slot, kSaveExtension, reserved);
}

void SaverItem::Fields(Json& json) {
    json.Field("saving_path", saving_path);
    json.Field("saving_name", saving_name);
}

bool SaveSlots::Open(const fs::path& folder, std::string listName, Log& log) {
    folder_ = folder;
    listName_ = std::move(listName);
    file_ = RecordFile(folder / (listName_ + std::string(kSaveExtension)));
    log_ = &log;
    return Read();
}

bool SaveSlots::Refresh() {
    if (!file_.outdated()) return false;
    Read();
    return true;
}

bool SaveSlots::Read() {
    const std::optional<SaversManager> read = file_.Load<SaversManager>(*log_);
    list_ = {};
    if (!read) return false;
    std::set<std::string_view> seen;
    for (const SaverItem& entry : read->saver_items) {
        if (const Status usable = PathOf(entry.saving_name); !usable) {
            log_->Warning("{} lists a slot that cannot be used: {}", file_.path().string(), usable.reason());
        } else if (seen.insert(entry.saving_name).second) {
            list_.saver_items.push_back(entry);
        }
    }
    return true;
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
    Refresh();
    SaversManager list = ListWithout(slot);
    list.saver_items.push_back({path->string(), slot});
    if (Has(slot)) return WriteListThen(std::move(list), [&] { return WriteFile(*path, text); });

    // A new slot is listed only once it has a file.
    if (const Status written = WriteFile(*path, text); !written) return written;
    return Write(std::move(list));
}

Status SaveSlots::Delete(std::string_view slot) {
    const Result<fs::path> path = PathOf(slot);
    if (!path) return path.failure();
    Refresh();
    return WriteListThen(ListWithout(slot), [&] { return RemoveFile(*path); });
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
