#pragma once

#include <vector>

#include "voxel/classic/pieces.h"

namespace rubble::classic {

struct Model;

/// Finds the parts of a grid that do not touch its largest one, and prepares everything that their fall needs.
struct CollapseJob {
    struct LoosePart {
        CellGroup group;
        Piece piece;
    };
    struct Result {
        VoxelData searched;
        /// In order of their lowest cell index. Of equally large groups, the first is the one that stays.
        std::vector<LoosePart> looseParts;
        /// What stays; only made if something falls.
        GridForm remainder;
    };

    VoxelData voxels;

    Result operator()() const;
};

/// Lets the loose parts of a model fall, once its hits have ended.
class ModelCollapse {
public:
    explicit ModelCollapse(Model& model) : model_(model) {}

    void Request() { needsCollapsing = true; }
    /// Starts a search that is due, or acts on one that has finished. For every frame.
    void Step();
    void Cancel() { collapseBuilder = {}; }
    bool activeCollapsing() const { return static_cast<bool>(collapseBuilder); }
    bool busy() const { return needsCollapsing || activeCollapsing(); }

private:
    void Apply(CollapseJob::Result result);
    void Drop(const Piece& piece);

    Model& model_;
    Job<CollapseJob::Result> collapseBuilder;
    bool needsCollapsing = false;
};

}  // namespace rubble::classic
