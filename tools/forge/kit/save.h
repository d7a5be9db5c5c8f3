// Writes models as .vox files. Paths are within the assets folder and end in ".vox".
#pragma once

#include <string>

#include "forge/kit/figure.h"
#include "forge/kit/model.h"
#include "forge/recipe.h"

namespace rubble::forge {

/// For a model that never breaks. It keeps its origin.
void Save(Output& out, std::string path, const Model& model);
/// One model for each part that has cells, in the order they were added.
void Save(Output& out, std::string path, const Figure& figure);

/// For both voxel engines: z-up at `path` for the classic one and y-up at "dynamic/" + `path` for the other. The grid
/// is the model's bounds. Throws unless the model is one piece, since a loose cell would fall at the first hit.
void SaveBreakable(Output& out, const std::string& path, const Model& model);
/// Only the y-up file, at exactly `path`.
void SaveDynamic(Output& out, std::string path, const Model& model);

/// The list of chunks, about `chunkSize` cells across, that the classic engine breaks a model into. The list of
/// "a.vox" is "a_0.txt".
void SaveFragmentList(Output& out, std::string path, const Model& model, int chunkSize);

}  // namespace rubble::forge
