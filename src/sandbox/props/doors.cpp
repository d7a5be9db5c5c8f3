/*
 * Runs the doors and the single button that works them. Each door adds itself to the controller's
 * list when it starts; every frame the controller picks a door in reach, shows or hides the button
 * and labels it, and a press is passed on to the door picked last. A door also watches its prop,
 * and swaps its plain mesh for the destructible model once physics applies.
 */
#include "sandbox/props/doors.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sandbox/props/props.h"

namespace rubble {

void WoodDoorController::OpenClose() {
    if (closestDoorToPlayer) closestDoorToPlayer->Get<WoodDoorScript>()->OpenCloseDoor();
}

void WoodDoorController::OnFrame() {
    // Doors destroyed since the last frame must go before the loop below reads their positions.
    std::erase_if(doors, [](const Ref<Object>& door) { return !door; });
    closestDoorToPlayer = nullptr;
    for (const Ref<Object>& door : doors) {
        if (Distance(_player->position(), door->position()) < minDistance) closestDoorToPlayer = door;
    }
    openCloseButton->object().SetActive(static_cast<bool>(closestDoorToPlayer));
    if (!closestDoorToPlayer) return;
    // Set every frame, because the label has to change after the press while the player stays put.
    buttonText->SetText(closestDoorToPlayer->Get<WoodDoorScript>()->CheckIsDoorOpened() ? "CLOSE" : "OPEN");
}

void WoodDoorScript::OpenCloseDoor() {
    isDoorOpened = !isDoorOpened;
    anim->SetTrigger(isDoorOpened ? "open" : "close");
    doorOpenSound->Play();
}

void WoodDoorScript::OnStart() {
    if (const auto controller = game().Find<WoodDoorController>()) controller->AddDoorToList(object());
    anim = Get<Animator>();
    doorOpenSound = Get<AudioSource>();
}

void WoodDoorScript::OnFrame() {
    if (!voxelDoor) return object().Destroy();
    if (const Ref<PropScript> prop = Get<PropScript>(); prop && prop->isItAbleToCheckPhysics) ShowVoxelDoor();
}

void WoodDoorScript::ShowVoxelDoor() {
    // Done on the first call only, since `OnFrame` calls this again every frame.
    if (!std::exchange(plainDoorHidden_, true)) object().GetInChildren<MeshRenderer>()->SetEnabled(false);
    voxelDoor->SetActive(true);
    // The model may not have been built yet; a later frame then finds it and removes its body.
    if (voxelDoor->childCount() == 0) return;
    if (const Ref<Body> body = voxelDoor->child(0).Get<Body>()) body->RemoveNow();
}

}  // namespace rubble
