// The window in which the player picks a file to import, or a folder to export to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {

class Notice;
class ScrollList;
class Text;

struct FolderListing {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

/// The names of a folder's sub-folders and of its files with that extension, sorted, without hidden ones. A folder
/// that cannot be read is empty.
FolderListing ListFolder(const std::filesystem::path& folder, std::string_view extension);

/// Browses what `Browsable` allows. Its object is the window, which starts switched off. A request returns the event
/// that gives its one answer later; hiding the window in any way cancels it.
class FilePicker : public Component {
public:
    /// The desktop asks for none.
    static constexpr std::string_view kPermission = "Granted";

    Ref<Text> title;
    Ref<Text> location;
    Ref<ScrollList> list;
    /// Switched-off buttons with a child "Label".
    Ref<Object> folderRow;
    Ref<Object> fileRow;
    /// Tells why the list is empty or cut short.
    Ref<Text> remark;
    Ref<Object> upButton;
    Ref<Object> exportButton;
    Ref<Object> overwriteQuestion;
    Ref<Notice> notice;

    /// File types are extensions with their dot.
    static std::string TypeOfExtension(std::string_view extension) { return "." + std::string(extension); }

    /// Answers with a path, or with none if the player cancels.
    Event<std::optional<std::filesystem::path>>& PickFile(std::string type);
    /// Copies a file into a folder of the player's choice, and answers whether all of it arrived.
    Event<bool>& ExportFile(std::filesystem::path source);

    void GoUp();
    /// Asks first if the folder has a file of that name.
    void ExportHere();
    void Overwrite();

private:
    void OnDisable() override;
    void Open(std::string heading, std::string type, std::filesystem::path source);
    void Enter(std::filesystem::path folder);
    Object& AddListRow(const Object& original, const std::string& name);
    void Pick(const std::filesystem::path& file);
    void EndExport(const Status& outcome);
    bool exporting() const { return !source_.empty(); }
    std::filesystem::path destination() const { return folder_ / source_.filename(); }

    std::string type_;
    std::filesystem::path folder_;
    std::filesystem::path source_;
    std::vector<Ref<Object>> rows_;
    Event<std::optional<std::filesystem::path>> onPicked_;
    Event<bool> onExported_;
};

}  // namespace rubble
