// A contact sheet of .vox files, drawn without the game.
#pragma once

#include <filesystem>
#include <vector>

namespace rubble::forge {

struct PreviewOptions {
    /// The side of one view, in pixels.
    int size = 320;
    /// Cuts the back third away in the second view, to show the inside.
    bool cutaway = false;
};

/// Writes a PNG with each file seen from the front right and from the back left, under its name and size in cells.
void WritePreview(const std::filesystem::path& image, const std::vector<std::filesystem::path>& files,
                  const PreviewOptions& options);

}  // namespace rubble::forge
