#pragma once

#include <span>
#include <string>
#include <vector>

#include "voxel/classic/pieces.h"

namespace rubble {
class FragmentsAmountController;
}

namespace rubble::classic {

struct Model;

/// Makes the loose objects that leave a model, each exactly where its voxels were. With `delayRecalculation` they
/// wait, hidden, for the mesh that shows their hole.
class ModelDebris {
public:
    explicit ModelDebris(Model& model) : model_(model) {}

    /// One voxel as a cube that stays.
    void AddCube(int index, Vec3 impulse);
    /// A clump that vanishes after a while. False if the scene has too much debris to allow this model any more.
    bool AddFragment(std::span<const PieceVoxel> voxels, Vec3 impulse,
                     const Ref<FragmentsAmountController>& controller);
    /// A part that has lost its hold, and stays.
    void AddCollapsed(const Piece& piece);

    void ShowWaiting();
    void DestroyWaiting();
    /// Destroys the clumps and collapsed parts of a model that `isResetable`.
    void DestroyPieces() const;

private:
    Object& CreateHidden(std::string name, IVec3 cell) const;
    Object& CreatePiece(std::string_view nameSuffix, const Piece& piece) const;
    float DrawLifetime() const;
    void Release(Object& loose);

    Model& model_;
    std::vector<Ref<Object>> activateOnRecalculation;
};

}  // namespace rubble::classic
