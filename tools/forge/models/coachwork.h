// What the vehicles' recipes share. Vehicles are shown at 0.2 units a cell.
#pragma once

#include <string>

#include "forge/kit/kit.h"

namespace rubble::forge {

/// Cuts a trimmed arch into both sides, from `innerX` outwards, for a wheel that stands on the ground at `z`.
void CutArches(Model& body, float z, float wheelRadius, int innerX);

/// Where an evil face goes: the heights of the feet of its eyes, which may lie to one side, and of its teeth.
struct FacePlace {
    int eyes = 0;
    int teeth = 0;
    int eyesX = 0;
};

/// Writes "vehicles/`name`_wreck.vox": charred, dented and lying on the ground.
void SaveWreck(Output& out, const std::string& name, const Model& vehicle);
/// Writes "vehicles/`name`_evil.vox": a face that lies on the front of the vehicle.
void SaveEvilFace(Output& out, const std::string& name, const Model& vehicle, FacePlace place);

}  // namespace rubble::forge
