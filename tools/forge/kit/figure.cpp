/*
 * Assembles jointed figures out of boxes, keeping their parts in the order they were added. The
 * region methods fix the measurements, and the Build methods draw the torso first, then what hangs
 * from it, then the legs. Paired limbs are drawn on the right and copied to the left by Mirror, so
 * a later change to a right limb needs another Mirror call. Parts are drawn where they finally
 * lie, not relative to their pivots, so merging them moves nothing.
 */
#include "forge/kit/figure.h"

#include <fmt/core.h>

#include <stdexcept>

namespace rubble::forge {
namespace {

constexpr int kFootHeight = 2;
constexpr int kHandHeight = 3;

Region At(IVec3 corner, IVec3 size) { return {corner, corner + size}; }
// Halves are whole numbers, so a width of 10 runs from -5 to 5, but one of 5 runs from -2 to 3,
// half a cell off centre.
Region Centered(int bottom, IVec3 size) { return At({-size.x / 2, bottom, -size.z / 2}, size); }

/// A leg reaches a cell into the body, so that no gap opens as it swings.
void AddLegs(Figure& figure, Region leg, const char* right, const char* left, Paint paint, Paint foot) {
    // The layer inside the body is a cell narrower on each side: a 4 by 4 leg has 2 by 2 cells
    // there. The foot comes last because it repaints the leg's lowest layers.
    figure.Add(right, WithY(leg.center(), leg.max.y))
        .Box(leg, paint)
        .Box(leg.Grown({-1, 0, -1}).Layers(leg.max.y, leg.max.y + 1), paint)
        .Box(leg.Layers(0, kFootHeight), foot);
    figure.Mirror(right, left);
}

}  // namespace

Model& Figure::Add(std::string name, Vec3 pivot, std::string parent) {
    // A deque keeps its elements in place as it grows at the end, so this reference outlasts later
    // calls to Add.
    return parts_.emplace_back(Part{std::move(name), std::move(parent), pivot}).model;
}

Model& Figure::Mirror(std::string_view source, std::string name) {
    const Part& part = parts_[IndexOf(source)];
    // `part` stays valid through this call for the same reason. An image that exists already is
    // overwritten whole, pivot and model.
    if (std::ranges::find(parts_, name, &Part::name) == parts_.end()) Add(name, {}, part.parent);
    Part& image = parts_[IndexOf(name)];
    image.pivot = part.pivot * Vec3(-1, 1, 1);
    return image.model = part.model.Flipped();
}

Figure& Figure::Recolor(Paint from, Paint to) {
    for (Part& part : parts_) part.model.Recolor(from, to);
    return *this;
}

int Figure::IndexOf(std::string_view name) const {
    const auto part = std::ranges::find(parts_, name, &Part::name);
    if (part == parts_.end()) throw std::invalid_argument(fmt::format("the figure has no part \"{}\"", name));
    return static_cast<int>(part - parts_.begin());
}

Model Figure::Merged() const {
    Model merged;
    // Where parts overlap, the later one wins, and its holes cut into those before it.
    for (const Part& part : parts_) merged.Stamp(part.model);
    return merged;
}

Region Biped::leg() const { return At({stance / 2, 0, -legSize.z / 2}, legSize); }
Region Biped::torso() const { return Centered(legSize.y, torsoSize); }
Region Biped::arm() const { return At({torso().max.x, torso().max.y - armSize.y, -armSize.z / 2}, armSize); }
Region Biped::head() const { return Centered(torso().max.y, headSize); }

Figure Biped::Build() const {
    const int hips = torso().min.y;
    const int shoulders = torso().max.y;
    Figure figure;
    // Only the upright edges are rounded, so that the limbs meet the torso squarely.
    figure.Add("Torso", {0, hips, 0})
        .RoundBox(torso().Grown({0, CeilToInt(rounding), 0}), rounding, shirt)
        .Box(torso().Layers(hips - CeilToInt(rounding), hips), kAir)
        .Box(torso().Layers(shoulders, shoulders + CeilToInt(rounding)), kAir)
        .Box(torso().Layers(hips, hips + 2), Over(trousers));
    figure.Add("Head", {0, shoulders, 0}, "Torso").RoundBox(head(), rounding, skin);
    figure.Add("ArmR", WithY(arm().center(), shoulders - armSize.x / 2), "Torso")
        .Box(arm(), shirt)
        .Box(arm().Layers(arm().min.y, arm().min.y + kHandHeight), skin);
    figure.Mirror("ArmR", "ArmL");

    AddLegs(figure, leg(), "LegR", "LegL", trousers, shoes);
    // Lengthens the shoe by one cell towards the front. The left leg was copied before this, hence
    // the second Mirror.
    figure["LegR"].Box(At(leg().min, {legSize.x, kFootHeight, legSize.z + 1}), shoes);
    figure.Mirror("LegR", "LegL");
    return figure;
}

Region Quadruped::frontLeg() const {
    return At({torso().max.x - 1 - legSize.x, 0, torso().max.z - 1 - legSize.z}, legSize);
}
Region Quadruped::backLeg() const { return At({frontLeg().min.x, 0, torso().min.z + 1}, legSize); }
Region Quadruped::torso() const { return Centered(legSize.y, torsoSize); }

Region Quadruped::head() const {
    return At({-headSize.x / 2, legSize.y + torsoSize.y / 2 + headLift, torso().max.z - 2}, headSize);
}

Region Quadruped::tail() const {
    return At({-tailSize.x / 2, torso().max.y - 2 - tailSize.y, torso().min.z - tailSize.z}, tailSize);
}

Figure Quadruped::Build() const {
    const Vec3 neck{0, torso().max.y - 3, torso().max.z - 2};
    const int neckReach = std::max(1, headSize.x / 2 - 2);
    Figure figure;
    figure.Add("Torso", torso().center()).RoundBox(torso(), rounding, coat);
    // With the default sizes and a headLift of 4, the neck runs from y = 14 to 18 and the head
    // starts at 16, so they overlap by two layers. With no lift both ends are 14 and the box is
    // empty.
    figure.Add("Head", neck, "Torso")
        .Box({-neckReach, neck.y, neck.z - 2}, {neckReach, head().min.y + 2, neck.z + 3}, coat)
        .RoundBox(head(), rounding, coat);
    figure.Add("Tail", {0, tail().center().y, tail().max.z}, "Torso").Box(tail(), coat);
    AddLegs(figure, frontLeg(), "LegFR", "LegFL", coat, feet);
    AddLegs(figure, backLeg(), "LegBR", "LegBL", coat, feet);
    return figure;
}

}  // namespace rubble::forge
