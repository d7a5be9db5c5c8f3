#pragma once

#include "engine/physics/body.h"

namespace rubble::classic {

struct Model;

/// The physical side of a model: the collider and the body on its mesh object, and the weight of its pieces.
class ModelBody {
public:
    explicit ModelBody(Model& model) : model_(model) {}

    /// Adds what the settings and the object's tag ask for.
    void SetUp();
    /// Lets a model that has no body yet fall.
    void BreakLoose();

    /// Gives a piece of so many voxels its share of the mass, and the model's drag and interpolation.
    Body& Weigh(Body& piece, int voxelCount) const;
    /// Gives a body the model's constraints and collision mode.
    Body& Constrain(Body& body) const;
    float voxelMass() const;

private:
    Body& AddBody();
    void ApplyTagRule();

    Model& model_;
    bool activeRb = false;
};

}  // namespace rubble::classic
