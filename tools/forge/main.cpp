// forge makes the game's models and sounds from recipes, and looks into model files.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "forge/preview.h"
#include "forge/recipe.h"
#include "voxel/format/build_bounds.h"
#include "voxel/format/vox.h"

namespace rubble::forge {
namespace {

// The bound check runs before the first line is printed, so a refused file gives an error through
// main and no partial list.
void Inspect(const std::filesystem::path& path) {
    const VoxFile file = ReadVox(path);
    // A file that the game would refuse to build is a bad file here too.
    RequireGridsWithinBound(file, path.string());
    int index = 0;
    for (const auto& [size, voxels] : file.models) {
        fmt::print("model {} {} {} {} {}\n", index++, size.x, size.y, size.z, voxels.size());
    }
}

// All three subcommands store their first argument in the same `path`. That works because
// require_subcommand(1) lets exactly one of them run.
int Run(int argc, char** argv) {
    CLI::App app("Makes Rubbleyard's models and sounds.");
    app.require_subcommand(1);
    std::string path;

    CLI::App& make = *app.add_subcommand("make", "Run every recipe");
    make.add_option("FOLDER", path, "The assets folder")->required();
    // CLI11 calls this from inside the parse, once the arguments are stored, so the captured
    // reference already holds the folder.
    make.callback([&] { MakeAssets(path); });

    CLI::App& inspect = *app.add_subcommand("inspect", "Print \"model INDEX X Y Z VOXELS\" for each model of a file");
    inspect.add_option("FILE", path, "A .vox file")->required();
    inspect.callback([&] { Inspect(path); });

    std::vector<std::filesystem::path> files;
    PreviewOptions options;
    CLI::App& preview = *app.add_subcommand("preview", "Draw a contact sheet of models");
    preview.add_option("IMAGE", path, "The PNG to write")->required();
    // The first bare argument goes to IMAGE, and the vector takes all those after it.
    preview.add_option("FILE", files, ".vox files")->required();
    preview.add_option("--size", options.size, "The side of one view, in pixels")->check(CLI::Range(64, 2048));
    preview.add_flag("--cutaway", options.cutaway, "Show the inside in the view from behind");
    preview.callback([&] { WritePreview(path, files, options); });

    // The macro turns a parse error or a request for help into a return from Run. Other
    // exceptions, such as those thrown by the callbacks, pass through to main.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace rubble::forge

int main(int argc, char** argv) {
    try {
        return rubble::forge::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "forge: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
