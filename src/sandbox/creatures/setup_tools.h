// Tools that make a template out of a bare model while content is being built. Each works on the object that it is
// given and leaves nothing of itself behind. A piece of skin is an object with a mesh.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace rubble {

class PartOfBodyScript;

/// The nearest of `start` and its ancestors whose name contains `key`.
Ref<Object> GetObjByName(Object& start, std::string_view key);

/// Gives every piece of a skin a hidden replacement, and its bone a body part.
struct BodyOfPartSetupHumanoid {
    Ref<Object> bonesHolder;
    /// Part of the name of the object with the `BodyHolder`.
    std::string bodyHolderKey = "Root";

    /// The pieces are the children of `skin`. An inactive one is only activated.
    void Setup(Object& skin) const;
    /// The first bone whose name contains, in any case, every "|"-separated token of `pieceName`.
    Ref<Object> GetTargetBone(std::string_view pieceName) const;

    /// Fits the box of each part to its piece of skin.
    static void FixCollidersSize(const Object& root);
    static std::vector<Ref<PartOfBodyScript>> GetBodyParts(const Object& root);
};

/// Makes one piece a part that flies off itself. The keys are parts of the names of the piece or its ancestors.
struct BodyOfPartSetupToilet {
    std::string bodyHolderKey = "ToiletWith";
    std::string partOfSkinKey = "Toilet";
    std::string partOfSkinRealKey = "Toilet";

    void Setup(Object& piece) const;
};

/// Makes the bones themselves the parts, each for the piece that has its name.
struct MobSetterScript {
    std::vector<Ref<Object>> nonmovable_parts_of_body;
    std::vector<Ref<Object>> neededBones;
    Ref<Object> body_hold;
    Ref<Object> partsOfBodyHolder;

    void Setup();
};

/// Gives the pieces of one skin, and their replacements, the materials of another skin with the same order of pieces.
struct CopyColorsUtilsScript {
    Ref<Object> partHolder_to_copy_FROM;
    Ref<Object> partHolder_to_copy_TO;

    void CopyColors() const;
};

struct CarPrepareTool {
    /// Takes the rigid body and the voxel collider out of the model that is the car's first child.
    static void Prepare(const Object& car);
};

/// Fades a coat in over a mesh, to try a material out.
class MaterialChangeExperiment : public Component {
public:
    Material mat;
    Material copy_mat;
    Ref<Object> cube;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A light that waits for its model to appear as its next sibling, and then moves into it.
class CandleLightScript : public Component {
private:
    void OnFrame() override;
};

}  // namespace rubble
