#include "content/sandbox/player/player_figure.h"

#include "content/kit/clips.h"
#include "content/kit/models.h"
#include "sandbox/player/player_manager.h"

namespace rubble::content {
namespace {

constexpr const char* kOutfitFiles[] = {"wrecker", "blue_team", "red_team", "ranger",
                                        "racer",   "diver",     "pilot",    "baker"};
static_assert(std::size(kOutfitFiles) == static_cast<std::size_t>(Outfit::Count));

constexpr float kVoxelSize = 0.125f;
/// A little to the side, so that the weapon shows from behind.
const Vec3 kHeldOut{-78, 24, 0};
/// The left arm, reaching over to the weapon.
const Vec3 kSteadying{-72, 42, 0};

/// Puts a joint between a part and its parent, so that code can turn the one while clips turn the other.
Object& InsertJoint(Object& part, std::string name) {
    Object& joint = part.parent()->AddChild(std::move(name), part.localPosition());
    part.SetParent(joint, Keep::LocalPose).SetLocalPosition({});
    return joint;
}

AnimatorController FigureClips() {
    const clips::Figure figure{.height = PlayerManager::kHeight};
    // In step with the sound of the feet.
    constexpr float kRunCycle = 0.56f;
    return AnimatorController()
        .Rest(clips::Idle(figure))
        .LoopWhile("run", clips::Run(figure).Lasting(kRunCycle), {.speedParameter = "runSpeed"})
        .LoopWhile("Jump", clips::Jump(figure), {.fade = 0.2f})
        .HoldWhile("dead", clips::FallDead(figure))
        .Then(clips::GetUp(figure).Lasting(0.6f))
        .AddLayer("Weapon arm")
        .Rest(Clip().Hold("ArmR", kHeldOut))
        .LoopWhile("shooting", Clip().Hold("ArmR", kHeldOut).Hold("ArmL", kSteadying))
        .HoldWhile("dead", Clip().Hold("ArmR", {0, 0, 60}), {.fade = 0.4f})
        .AddLayer("Blow", {.additive = true})
        .PlayOn("death", clips::Flinch(figure));
}

}  // namespace

Object& AddPlayerModel(Object& root, Outfit outfit) {
    const std::string file = kOutfitFiles[static_cast<int>(outfit)];
    return AddFigure(root, "player/" + file + ".vox", {.voxelSize = kVoxelSize});
}

PlayerFigure AddPlayerFigure(Object& root, Outfit outfit) {
    Object& model = AddPlayerModel(root.AddChild("Figure"), outfit);
    Object& shoulder = InsertJoint(*model.FindDescendant("ArmR"), "Shoulder");
    Object& neck = InsertJoint(*model.FindDescendant("Head"), "Neck");
    Object& grip = model.FindDescendant("Grip")->SetLocalRotation(Inverse(Euler(kHeldOut)));
    return {model.Add<Animator>(FigureClips()), shoulder, neck, grip, *model.FindDescendant("Nozzle")};
}

}  // namespace rubble::content
