/*
 * Scatters pickups over a map and gives their bonuses to the player. The spawner drops copies at
 * random points and keeps a list of them for removal. Each copy looks for the player every frame:
 * a plain one pays out and destroys itself, while a reward is only offered, by raising a flag that
 * the prompt reads to show its buttons. The payout itself goes through
 * `PlayerManager::FacedBonus`.
 */
#include "sandbox/props/pickups.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/look_at.h"
#include "sandbox/world/passing_effects.h"

namespace rubble {
namespace {

constexpr float kScatterDelay = 0.5f;
constexpr float kDropHeight = 100;
constexpr float kDropReach = 10000;
constexpr int kTriesPerPickup = 100;
/// No part of a vehicle is farther than this from its driver.
constexpr float kLargestVehicle = 30;
constexpr float kOfferPeriod = 1;
constexpr float kOfferRange = 12;

}  // namespace

void BonuseSpawn::OnStart() { After(kScatterDelay, &BonuseSpawn::SpawnAllTheBonuses); }

void BonuseSpawn::SpawnAllTheBonuses() {
    Scatter(number_of_jetpacks, jetpack);
    Scatter(number_of_tnt, tnt);
    Scatter(number_of_ak, ak);
    Scatter(number_of_rocket_boosters, rocket_boosters);
    Scatter(number_of_boxing_gloves, boxing_gloves);
    Scatter(number_of_shooting_hands, shooting_hand);
    Scatter(number_of_stingers, stinger);
}

void BonuseSpawn::DeleteAllTheBonuses() {
    // A restart in the first moments scatters them itself.
    CancelCalls(&BonuseSpawn::SpawnAllTheBonuses);
    // The list is emptied as it is walked, so a new scatter starts afresh. Pickups already
    // collected are null in it.
    for (const Ref<Object>& pickup : std::exchange(all_the_bonuses, {})) {
        if (pickup) pickup->Destroy();
    }
}

void BonuseSpawn::Scatter(int count, Ref<Object> original) {
    // A miss costs a try but not a pickup: 10 pickups get 1000 tries between them. The limit ends
    // the loop on a map with little or no ground in range.
    for (int tries = count * kTriesPerPickup; count > 0 && tries > 0; --tries) {
        const float x = game().random().Float(xStartPoint, xEndPoint);
        const float z = game().random().Float(zStartPoint, zEndPoint);
        const auto hit = game().physics().Raycast({{x, kDropHeight, z}, -object().up()}, kDropReach);
        // The first thing hit from above must itself be ground, so no pickup lands on a roof or on
        // another prop.
        if (!hit || !hit->object->HasTag(ground_tag)) continue;

        Object& pickup = original->Copy(hit->point, {}, object());
        // `BonusRewardScript::OnStart` hands this aim to the icon, so it has to be set by then.
        if (const auto reward = pickup.Get<BonusRewardScript>()) reward->SetAim(_player);
        all_the_bonuses.emplace_back(pickup);
        --count;
    }
}

void BonusScript::GivePlayerBonuseAfterReward() {
    _player_manager->FacedBonus(bonus_name);
    if (collectEffect) PlayEffectAt(*collectEffect, object().position());
    // Last, because the effect above still needs this object's position.
    object().Destroy();
}

void BonusScript::OnStart() {
    _player_manager = game().Find<PlayerManager>(Search::Everything);
    period_of_time_between_ad_event = game().time();
}

void BonusScript::OnFrame() {
    if (!IsPlayerInReach()) return;
    const Ref<BonusRewardScript> reward = Get<BonusRewardScript>();
    if (!reward) return;
    reward->isRawardable ? Offer() : GivePlayerBonuseAfterReward();
}

bool BonusScript::IsPlayerInReach() const {
    const Object& player = _player_manager->object();
    // A cheap test that spares far pickups the physics query. It allows for the vehicle because
    // the player's position may be well away from the part that touches: with a radius of 3 the
    // cut is at 33.
    if (Distance(player.position(), object().position()) > radius + kLargestVehicle) return false;

    const Ref<VehicleDriving> driving = player.Get<VehicleDriving>();
    // While driving, the vehicle's colliders do the collecting in place of the player's.
    const Ref<Object> collector = driving && driving->isInCar ? driving->vehicle : _player_manager->object();
    return std::ranges::any_of(game().physics().OverlapSphere(object().position(), radius),
                               [&](const Ref<Collider>& collider) { return collector == collider->object(); });
}

void BonusScript::Offer() {
    // The player stays in reach for many frames, so offers are spaced more than a second apart.
    // One that was dismissed comes back after that if the player is still there.
    if (game().time() - period_of_time_between_ad_event <= kOfferPeriod) return;
    one_timeSendReward = true;
    period_of_time_between_ad_event = game().time();
    // The panel is reached through the driving component, so a player without one still gets the
    // offer.
    if (const auto driving = _player_manager->Get<VehicleDriving>()) {
        driving->playerControllerPanel->Get<PlayerVehicleControllerPanelManagerScript>()->SetOffJoystic();
    }
}

void BonusRewardScript::OnStart() {
    if (!isRawardable) return;
    reward_icon->SetActive(true);
    icon_look_at->SetUpLookAtAim(aimForVideoIcon);
}

void RewardPrompt::OnFrame() {
    BonusScript& bonus = *Get<BonusScript>();
    // Wider than the default pickup radius of 3, so the buttons do not flicker when the player
    // moves about at its edge.
    if (Distance(bonus._player_manager->object().position(), object().position()) > kOfferRange) {
        bonus.ReturnBonusToActive();
    }
    buttons->SetActive(bonus.one_timeSendReward);
}

void RewardPrompt::OnDisable() {
    // `OnFrame` no longer runs once this is disabled, so the buttons would otherwise stay on the
    // screen.
    if (buttons) buttons->SetActive(false);
}

}  // namespace rubble
