#pragma once

#include <optional>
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

/// A `CollapseJob` on a worker.
class CollapseBuilder {
public:
    CollapseBuilder(Jobs& jobs, CollapseJob collapseJob) : handle(jobs.Run(std::move(collapseJob))) {}

    bool IsCompleted() const { return handle.done(); }
    /// Waits for the job if need be.
    CollapseJob::Result GetResult() { return handle.Take(); }

private:
    Job<CollapseJob::Result> handle;
};

/// Lets the loose parts of a model fall, once its hits have ended.
class ModelCollapse {
public:
    explicit ModelCollapse(Model& model) : model_(model) {}

    void Request() { needsCollapsing = true; }
    /// Starts a search that is due, or acts on one that has finished. For every frame.
    void Step();
    void Cancel() { collapseBuilder.reset(); }
    bool activeCollapsing() const { return collapseBuilder.has_value(); }
    bool busy() const { return needsCollapsing || activeCollapsing(); }

private:
    void Apply(CollapseJob::Result result);
    void Drop(const Piece& piece);

    Model& model_;
    std::optional<CollapseBuilder> collapseBuilder;
    bool needsCollapsing = false;
};

}  // namespace rubble::classic
