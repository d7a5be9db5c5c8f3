#pragma once

#include <filesystem>

namespace rubble {

/// A new, empty folder that is deleted with this value.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace rubble
