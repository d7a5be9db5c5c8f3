/*
 * Runs one window for two kinds of request, picking a file and exporting one, told apart by
 * whether `source_` is empty. A request goes through Open, which cancels the one before it, and
 * Enter then fills the list for a folder; the rows' clicks lead back to Enter or on to Pick. An
 * answer is given once, because its event is moved out of the member before it is raised.
 * `folder_` outlives a request, so the next one starts where the last one ended.
 */
#include "sandbox/saving/file_picker.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/files.h"
#include "engine/game.h"
#include "engine/platform/desktop.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "sandbox/saving/notice.h"
#include "sandbox/saving/save_slots.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

/// Of folders, and again of files.
constexpr std::size_t kMostRows = 500;
/// Where exports go by default if only the data folder may be browsed.
constexpr std::string_view kExportsFolder = "Exports";

// Compares what the paths lead to, not their spelling. A path that does not exist gives an error
// and so counts as different, as for a destination not yet written.
bool IsSame(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

/// Returns whether any had to go.
bool CutShort(std::vector<std::string>& names) {
    const bool tooMany = names.size() > kMostRows;
    if (tooMany) names.resize(kMostRows);
    return tooMany;
}

}  // namespace

FolderListing ListFolder(const fs::path& folder, std::string_view extension) {
    FolderListing listing;
    std::error_code failure;
    // Opening and stepping both report through `failure` instead of throwing, so an error ends the
    // loop and leaves the names found so far.
    for (fs::directory_iterator entry(folder, failure); !failure && entry != fs::directory_iterator();
         entry.increment(failure)) {
        std::string name = entry->path().filename().string();
        if (name.starts_with('.')) continue;
        if (std::error_code ignored; entry->is_directory(ignored)) {
            listing.folders.push_back(std::move(name));
        } else if (name.ends_with(extension)) {
            listing.files.push_back(std::move(name));
        }
    }
    std::ranges::sort(listing.folders);
    std::ranges::sort(listing.files);
    return listing;
}

Event<std::optional<fs::path>>& FilePicker::PickFile(std::string type) {
    Open("Choose a file", std::move(type), {});
    return onPicked_;
}

Event<bool>& FilePicker::ExportFile(fs::path source) {
    Open("Export " + source.filename().string(), source.extension().string(), source);
    // Creating the folder fails harmlessly if it is there already; Enter then lists whatever it
    // holds.
    if (std::error_code ignored; IsSame(folder_, game().dataFolder())) {
        fs::create_directory(folder_ / kExportsFolder, ignored);
        Enter(folder_ / kExportsFolder);
    }
    return onExported_;
}

void FilePicker::Open(std::string heading, std::string type, fs::path source) {
    // Hiding the window first makes OnDisable answer a request that is still open, before its type
    // and source are overwritten. The caller adds its handler to the fresh event afterwards.
    object().SetActive(false);
    type_ = std::move(type);
    source_ = std::move(source);
    title->SetText(std::move(heading));
    exportButton->SetActive(exporting());
    overwriteQuestion->SetActive(false);
    object().SetActive(true);
    Enter(folder_.empty() ? Browsable(game()).start : folder_);
}

// Picks and exports share the window, so both events are answered. Pick and EndExport take theirs
// out before they hide it, and what is raised here then reaches none of their handlers.
void FilePicker::OnDisable() {
    std::exchange(onPicked_, {}).Raise(std::nullopt);
    std::exchange(onExported_, {}).Raise(false);
}

void FilePicker::Enter(fs::path folder) {
    folder_ = std::move(folder);
    const fs::path root = Browsable(game()).root;
    // Shows the path as if the root were the top: with root /a/b, the folder /a/b/Maps reads
    // "/Maps" and the root itself "/".
    location->SetText(("/" / folder_.lexically_relative(root)).lexically_normal().string());
    upButton->Get<Control>()->interactable = folder_ != root;

    FolderListing listing = ListFolder(folder_, type_);
    if (IsSame(folder_, game().dataFolder())) {
        std::erase_if(listing.folders, IsOwnFile);
        std::erase_if(listing.files, IsOwnFile);
    }
    // The single `|` runs both calls, where `||` would skip the second after a hit. With 700
    // folders and 600 files, both lists must come down to 500.
    const bool cutShort = CutShort(listing.folders) | CutShort(listing.files);
    // Emptying `rows_` here also lets the remark below judge by this folder's rows alone.
    for (const Ref<Object>& row : std::exchange(rows_, {})) row->SetActive(false).Destroy();
    for (const std::string& name : listing.folders) {
        AddListRow(*folderRow, name).Get<Button>()->onClick.Add(*this, &FilePicker::Enter, folder_ / name);
    }
    for (const std::string& name : listing.files) {
        Button& button = *AddListRow(*fileRow, name).Get<Button>();
        // During an export the files are there to show which names are taken, and cannot be
        // clicked.
        button.interactable = !exporting();
        button.onClick.Add(*this, &FilePicker::Pick, folder_ / name);
    }
    remark->SetText(cutShort ? "Too many to show them all" : rows_.empty() ? "No " + type_ + " files here" : "");
    list->SetNormalizedPosition(0);
}

Object& FilePicker::AddListRow(const Object& original, const std::string& name) {
    Object& row = original.Copy(list->content->object()).SetName(name);
    row.Find("Label")->Get<Text>()->SetText(name);
    return *rows_.emplace_back(row.SetActive(true));
}

void FilePicker::GoUp() {
    if (folder_ != Browsable(game()).root) Enter(folder_.parent_path());
}

void FilePicker::Pick(const fs::path& file) {
    // Taken out before the window is hidden, or OnDisable would answer with none first. It is
    // raised last, so a handler may start a new request without having its window hidden again.
    const auto answer = std::exchange(onPicked_, {});
    object().SetActive(false);
    answer.Raise(file);
}

void FilePicker::ExportHere() {
    // The file is already where it should go, so this counts as a success with nothing written.
    // Going on would ask to overwrite the file with itself.
    if (IsSame(source_, destination())) return EndExport({});
    // A file there would take the place of a slot, the slot list or the library.
    if (IsSame(folder_, game().dataFolder())) {
        return notice->ShowFailure("export", {"this is the game's own folder; choose another"});
    }
    if (std::error_code ignored; fs::exists(destination(), ignored)) {
        overwriteQuestion->SetActive(true);
    } else {
        Overwrite();
    }
}

void FilePicker::Overwrite() {
    // The source is read whole before the destination is opened, so a failed read leaves a file
    // that is already there as it was.
    const Result<std::string> contents = ReadFile(source_);
    EndExport(contents ? WriteFile(destination(), *contents) : contents.failure());
}

void FilePicker::EndExport(const Status& outcome) {
    const auto answer = std::exchange(onExported_, {});
    object().SetActive(false);
    if (outcome) {
        // The notice comes before the answer, since a handler that starts another request would
        // change `source_`.
        notice->ShowSuccess("Exported " + source_.filename().string());
    } else {
        notice->ShowFailure("export", outcome.failure());
    }
    answer.Raise(static_cast<bool>(outcome));
}

}  // namespace rubble
