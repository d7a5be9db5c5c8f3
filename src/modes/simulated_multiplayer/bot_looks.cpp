/*
 * Dresses a bot once, on creation, and in each late frame corrects what is seen of it. The name
 * canvas goes over the bot or its parent, the animated figure goes back to its parent's origin,
 * and the figure and joints take their angles from the brain's camera object. Wardrobes depend on
 * each other: each reads what the others already wear.
 */
#include "modes/simulated_multiplayer/bot_looks.h"

#include "engine/game.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "modes/simulated_multiplayer/bot_controller.h"

namespace rubble::simulated_multiplayer {
namespace {

// In degrees. A bot can take itself for its aim, and must not then shoot its own feet.
constexpr float kHighestAim = -60;
constexpr float kLowestAim = 18;
constexpr float kRelaxingRate = 10;

}  // namespace

void SteveBotNameManager::SetUpNewName(std::string name) const { steve_name_text->SetText(std::move(name)); }

const std::string& SteveBotNameManager::ReturnCurSteveBotName() const { return steve_name_text->text(); }

void SteveBotNameManager::OnLateFrame() {
    const Ref<Object> seat = object().parent();
    name_canvas_obj->SetPosition((seat ? *seat : object()).position() + kUp * height_);
    name_canvas_obj->LookAt(player_transform->position());
}

void SteveBotRigToCenter::OnLateFrame() {
    if (object().localPosition() != Vec3()) object().SetLocalPosition({});
}

void Wardrobe::OnCreate() {
    std::vector<Ref<Object>> spare = outfits;
    // A wardrobe that has not chosen yet holds null here and takes nothing off the list. With
    // three outfits and two of them worn, one is left; with all three worn, `spare` is empty and
    // the pick falls back on the full list.
    for (const Ref<Wardrobe>& other : game().FindAll<Wardrobe>()) std::erase(spare, other->worn_);
    worn_ = game().random().Pick(spare.empty() ? outfits : spare);
    for (const Ref<MeshRenderer>& piece : worn_->GetAllInChildren<MeshRenderer>(Search::Everything)) {
        figure->FindDescendant(piece->object().name())->Get<MeshRenderer>()->mesh = piece->mesh;
    }
}

void Stance::OnLateFrame() {
    if (!brain->enabled()) return;
    Object& eyes = *brain->steve_bot_cam;
    if (!brain->hasLookPoint()) {
        eyes.SetLocalRotation(Lerp(eyes.localRotation(), Quat(), kRelaxingRate * game().deltaTime()));
    }
    const Vec3 angles = eyes.eulerAngles();
    // Euler angles may come as 350 for a slight upward look, which DeltaAngle turns into -10
    // before the clamp. A downward look of 40 is held at 18.
    const float tilt = std::clamp(DeltaAngle(0, angles.x), kHighestAim, kLowestAim);
    figure->SetEulerAngles({0, angles.y, 0});
    for (const Ref<Object>& joint : joints) joint->SetLocalEulerAngles({tilt, 0, 0});
}

}  // namespace rubble::simulated_multiplayer
