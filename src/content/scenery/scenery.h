// Stands buildings, trees and props on a terrain: one by one, in rows or scattered.
//
//     Scenery scenery(sandbox.scenery, terrain);
//     scenery.Put({"buildings/barn", Make::Dynamic}, {40, 70}, kSouth);
//     scenery.Scatter({pieces::kOak, pieces::kPine}, {{-180, 60}, {-90, 140}}, 12);
//
// A map that is laid out by one function can hand it a `Scenery` of likenesses to make its poster.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/kit/terrain.h"
#include "engine/core/random.h"

namespace rubble::content {

/// Headings: the way a front looks.
inline constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;

enum class Make {
    /// Stays put and breaks, by one engine or the other.
    Classic,
    Dynamic,
    /// Falls over once it is cut through.
    Toppling,
    /// A body that can be grabbed and broken.
    Loose,
    /// A tile of ground that breaks.
    Diggable,
    /// Breaks, and is carried by the body above it.
    Balloon,
    /// Solid, and never breaks.
    Fixed,
    /// Only to look at.
    Decor,
};

struct Piece {
    /// The path of a breakable model, without ".vox".
    std::string_view model;
    Make make = Make::Classic;
    /// By default 0.25 for what is in "street/" or "household/", and otherwise 0.5.
    std::optional<float> voxelSize;
};

namespace pieces {
inline constexpr Piece kOak{"nature/oak", Make::Toppling};
inline constexpr Piece kAutumnOak{"nature/oak_autumn", Make::Toppling};
inline constexpr Piece kBirch{"nature/birch", Make::Toppling};
inline constexpr Piece kPine{"nature/pine", Make::Toppling};
inline constexpr Piece kAppleTree{"nature/apple_tree", Make::Toppling};
inline constexpr Piece kCherryTree{"nature/cherry_tree", Make::Toppling};
inline constexpr Piece kPalm{"nature/palm", Make::Toppling};
inline constexpr Piece kCactus{"nature/cactus", Make::Toppling};
inline constexpr Piece kBush{"nature/bush"};
inline constexpr Piece kFloweringBush{"nature/bush_flowering"};
inline constexpr Piece kHedge{"nature/hedge"};
inline constexpr Piece kFlowers{"nature/flowers", Make::Decor, 0.25f};
inline constexpr Piece kBoulder{"nature/rock_large"};
inline constexpr Piece kRock{"nature/rock_medium"};
inline constexpr Piece kLamp{"street/lamp", Make::Toppling};
inline constexpr Piece kBench{"street/bench", Make::Classic, 0.2f};
inline constexpr Piece kCrate{"street/crate", Make::Loose};
inline constexpr Piece kHayBale{"street/hay_bale", Make::Loose};
}  // namespace pieces

/// Stands a piece on `object`, which must have no children.
void AddPiece(Object& object, const Piece& piece);
/// A plain model that looks and stands the same, for a picture: a breakable one has no mesh until it runs.
void AddLikeness(Object& object, const Piece& piece);

class Scenery {
public:
    using Maker = void (*)(Object&, const Piece&);

    /// The terrain gives the heights and must outlive this.
    Scenery(Object& parent, const Terrain& terrain, Maker maker = AddPiece, int seed = 1)
        : parent_(parent), terrain_(terrain), maker_(maker), random_(seed) {}

    /// Returns the object that it stands on, which is named after the model. That of a model which stays where it is
    /// put, or topples there, is tagged as ground.
    Object& Put(const Piece& piece, Vec2 spot, float heading = kNorth);
    /// `count` of them, evenly from one spot to another.
    void Row(const Piece& piece, Vec2 from, Vec2 to, int count, float heading = kNorth);
    /// A wall that is `rows` wide at its foot and one narrower with each row, along x.
    void Stack(const Piece& piece, Vec2 spot, int rows);
    /// Up to `count` of them, on soil and clear of all that has been put or reserved.
    void Scatter(const std::vector<Piece>& choice, const Rect& region, int count);
    /// Keeps scattered things off some ground.
    void Reserve(const Rect& rect) { taken_.push_back(rect); }

private:
    Vec3 SizeOf(const Piece& piece) const;
    Rect RoomFor(const Piece& piece, Vec2 spot) const;
    bool IsFree(const Rect& room) const;

    Object& parent_;
    const Terrain& terrain_;
    Maker maker_;
    Random random_;
    std::vector<Rect> taken_;
};

}  // namespace rubble::content
