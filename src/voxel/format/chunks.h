// What the .vox reader and writer agree on.
//
// A file is a signature, a version and the chunk MAIN, which holds all the others. A chunk is a four-letter name, the
// lengths of its content and of its children, then both. Numbers are 32 bits, least significant byte first.
//
// In the scene graph a part is a named transform above a group, which holds the part's model (an unnamed transform
// above a shape) and its child parts.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace rubble::vox {

using Attributes = std::map<std::string_view, std::string>;

inline constexpr std::string_view kSignature = "VOX ";
inline constexpr int kFirstVersion = 150;
inline constexpr int kSecondVersion = 200;

inline constexpr std::string_view kMainChunk = "MAIN";
inline constexpr std::string_view kModelCountChunk = "PACK";
inline constexpr std::string_view kSizeChunk = "SIZE";
inline constexpr std::string_view kVoxelsChunk = "XYZI";
inline constexpr std::string_view kPaletteChunk = "RGBA";
inline constexpr std::string_view kTransformChunk = "nTRN";
inline constexpr std::string_view kGroupChunk = "nGRP";
inline constexpr std::string_view kShapeChunk = "nSHP";

inline constexpr std::string_view kNameKey = "_name";
inline constexpr std::string_view kTranslationKey = "_t";
/// Ours: a translation is whole cells, so this holds the half cells by which a pivot lies beyond it.
inline constexpr std::string_view kHalfCellsKey = "half_cells";
/// Ours: present on the root of a file whose vertical is y.
inline constexpr std::string_view kYUpKey = "y_up";

/// The point of a model that a transform places.
inline IVec3 AnchorOf(IVec3 size) { return size / 2; }

}  // namespace rubble::vox
