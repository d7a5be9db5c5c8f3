/*
 * Plays the trap fair map for tests, from loading it to feeding a machine and pressing its button.
 * Callers give places in a machine's own space, and `site.PointAt` turns them into world
 * positions, so one test works for machines that face different ways.
 */
#include "support/trap_fair_play.h"

#include "sandbox/player/player_manager.h"
#include "sandbox/props/props.h"
#include "sandbox/weapons/placement.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"

namespace rubble {

using content::MachineSite;

TrapFairPlay::TrapFairPlay(const DriveOptions& options) : PlayedGame(options) {
    Load("Trap Fair");
    Wait(0.5f);
}

PlayerManager& TrapFairPlay::player() { return *game().Find<PlayerManager>(); }

Object& TrapFairPlay::trap(const MachineSite& site) { return *game().FindObject("Scenery")->FindDescendant(site.name); }

void TrapFairPlay::ClearFodder() {
    for (const Ref<Object>& fodder : game().FindAllWithTag(tags::kGrabbable)) fodder->Destroy();
    Frames(2);
}

void TrapFairPlay::StandAt(const MachineSite& site, Vec3 feet) {
    // The player's position is that of the eyes, so the feet need the eye height added, along the
    // world's up.
    player().object().SetPosition(site.PointAt(feet) + kUp * PlayerManager::kEyeHeight);
    Frames(3);
}

Object& TrapFairPlay::Feed(const MachineSite& site, std::string_view name, Vec3 at) {
    const Object& original = *game().FindObject("Catalogue", Search::Everything)->FindDescendant(name);
    Object& copy = original.Copy(site.PointAt(at), Euler(0, site.heading, 0));
    game().Find<MobsController>()->Register(copy, SpawnKindOf(original));
    // Not every template is a prop, hence the check; a prop's copy would otherwise still count as
    // a template.
    if (const auto prop = copy.Get<PropTemplateScript>()) prop->SetThatItIsntTemplate();
    return copy;
}

void TrapFairPlay::Run(const MachineSite& site) {
    // The offset is added before `StandAt` converts the sum, so it follows the machine's heading.
    StandAt(site, site.desk + kForward * 2.5f);
    Tap(site.name == content::sites::kMace.name ? "RunMace" : "RunTrap");
}

}  // namespace rubble
