// Destruction requests, and finding the cells that one covers.
#pragma once

#include <vector>

#include "engine/core/jobs.h"
#include "voxel/jobs/cell_grid.h"

namespace rubble::dynamic {

enum class DestructionType { Sphere, Line, Cube };

struct DestructionData {
    DestructionType destructionType = DestructionType::Sphere;
    /// The centre of a sphere or a cube, or one end of a line.
    Vec3 start;
    /// The other end of a line.
    Vec3 end;
    /// The radius, or half a cube's edge. It is counted in voxels, whatever space the points are in.
    float range = 0;

    bool IsValidData() const { return range >= 1; }
};

/// Lets a listener see a request, and refuse it.
struct VoxDestructionEventArgs {
    DestructionData DestructionDate;
    bool BlockDestruction = false;
};

bool IsPointWithinRadius(Vec3 point, Vec3 start, Vec3 end, float radiusSqr);

/// The cells of a grid that lie in a shape given in its voxel space, solid or not, in increasing order.
std::vector<int> CoveredCells(const CellGrid& grid, const DestructionData& shape);

/// Finds the cells of one request at a time.
class IDestructor {
public:
    virtual ~IDestructor() = default;

    virtual void Prepare(const CellGrid& grid, const DestructionData& data) = 0;
    virtual bool isFinished() const = 0;
    /// Once for each request.
    virtual std::vector<int> GetData() = 0;
};

/// Finds them on a worker.
class VoxelDestructor final : public IDestructor {
public:
    explicit VoxelDestructor(Jobs& jobs) : jobs_(&jobs) {}

    void Prepare(const CellGrid& grid, const DestructionData& data) override;
    bool isFinished() const override { return job_.done(); }
    std::vector<int> GetData() override { return job_.Take(); }

private:
    Jobs* jobs_;
    Job<std::vector<int>> job_;
};

}  // namespace rubble::dynamic
