/*
 * Derives two extra models from a finished vehicle, a wreck and a face, and cuts wheel arches into
 * a body. The wreck is made cell by cell from noise and then reduced to the one piece that rests
 * on the ground. The face is drawn as flat pictures that are pushed back along z until they meet
 * the vehicle, so it follows the shape of the front. Both savers leave the vehicle unchanged and
 * write a new file.
 */
#include "forge/models/coachwork.h"

#include <vector>

namespace rubble::forge {
namespace {

constexpr int kFar = 100;

/// Lays each cell of a flat picture just in front of the vehicle's foremost cell behind it.
void Drape(Model& mask, const Model& vehicle, const Model& picture, IVec3 at) {
    const Region bounds = vehicle.bounds();
    picture.ForEach([&](IVec3 dot, Paint paint) {
        // Starts one past the front and walks back. A column with no solid cell ends below
        // bounds.min.z and gets no paint.
        IVec3 cell(at.x + dot.x, at.y + dot.y, bounds.max.z);
        while (cell.z >= bounds.min.z && !vehicle[cell].solid()) --cell.z;
        if (cell.z >= bounds.min.z) mask.Box(cell + IVec3(0, 0, 1), cell + IVec3(1, 1, 3), paint);
    });
}

/// The cells that are joined to the lowest one, even by a corner.
Model GroundedPiece(const Model& model) {
    // Starts above any vehicle cell, so the first cell visited replaces it. An empty model keeps
    // this start, finds no solid neighbour and gives an empty piece.
    IVec3 lowest(kFar);
    model.ForEach([&](IVec3 cell, Paint) { lowest = cell.y < lowest.y ? cell : lowest; });
    Model piece;
    for (std::vector<IVec3> open{lowest}; !open.empty();) {
        const IVec3 cell = open.back();
        open.pop_back();
        Region{cell - 1, cell + 2}.ForEach([&](IVec3 next) {
            if (!model[next].solid() || piece[next].solid()) return;
            piece.Dot(next, model[next]);
            open.push_back(next);
        });
    }
    return piece;
}

}  // namespace

void CutArches(Model& body, float z, float wheelRadius, int innerX) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 inner(side * innerX, wheelRadius, z), outer(side * kFar / 4, wheelRadius, z);
        // The trim must come first: the air then removes all but a ring one cell wide, from
        // wheelRadius + 1.2 to + 2.2.
        body.Cylinder(inner - Vec3(side, 0, 0), outer, wheelRadius + 2.2f, Over(kCharcoal));
        body.Cylinder(inner, outer, wheelRadius + 1.2f, kAir);
    }
}

void SaveWreck(Output& out, const std::string& name, const Model& vehicle) {
    constexpr int kPatch = 3;
    const Region bounds = vehicle.bounds();
    Model wreck;
    vehicle.ForEach([&](IVec3 cell, Paint paint) {
        const Vec3 patch = glm::floor(Vec3(cell) / static_cast<float>(kPatch));
        const float height = static_cast<float>(cell.y - bounds.min.y) / bounds.size().y;
        // Dents grow with height: none up to 0.3, then noise below 0.23 at half height and below
        // 0.54 at the top.
        if (Noise(patch * 0.45f) < height * 0.62f - 0.08f && height > 0.3f) return;
        const float soot = Noise(patch * 0.6f + 17.0f);
        const Paint burnt = soot > 0.68f ? paint.darker() : soot > 0.58f ? kRust.dark() : kCharcoal.dark();
        wreck.Dot(cell - IVec3(0, bounds.min.y, 0), soot < 0.35f ? kInk : burnt);
    });
    Save(out, "vehicles/" + name + "_wreck.vox", GroundedPiece(wreck));
}

void SaveEvilFace(Output& out, const std::string& name, const Model& vehicle, FacePlace place) {
    const std::map<char, Paint> legend{{'k', kInk}, {'r', kRed}, {'y', kYellow}, {'w', kSnow}, {'c', kCrimson.dark()}};
    const Model eyes = Art({"kkk..........kkk",  //
                            "yykkk......kkkyy",  //
                            "yyyrkkk..kkkryyy",  //
                            "yyyrryk..kyrryyy",  //
                            ".yyyyy....yyyyy."},
                           legend);
    const Model teeth = Art({"wwwwwwwwwwwwwwwwww",  //
                             "cwwccwwccccwwccwwc",  //
                             "ccwcccwccccwcccwcc",  //
                             "wcccwcccwwcccwcccw",  //
                             "wwcwwwcwwwwcwwwcww"},
                            legend);
    Model face;
    Drape(face, vehicle, eyes, {place.eyesX, place.eyes, 0});
    Drape(face, vehicle, teeth, {0, place.teeth, 0});
    Save(out, "vehicles/" + name + "_evil.vox", face);
}

}  // namespace rubble::forge
