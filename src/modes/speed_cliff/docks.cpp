/*
 * Spawns copies of the boats kept at three docks, finds the one within the player's reach and
 * moves the player in and out of it. A visitor in a dock's trigger raises that dock's flag through
 * `TurnExactPanel`, `SpawnBoat` uses the flag to choose the dock, and `Spawn` adds the copy to
 * `boats`. Every frame the manager picks `nearestBoat` from that list, and `GetInBoat` boards it.
 * `boat_player_in` is the one record of who is riding, so boarding and leaving both pass through
 * `GetInExactBoat`.
 */
#include "modes/speed_cliff/docks.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "modes/speed_cliff/boat.h"
#include "sandbox/player/player_manager.h"

namespace rubble::speed_cliff {
namespace {

// Other children are dropped, so the index given to `SpawnBoat` counts boats alone and not every
// child of the dock.
DockManagerScript::List BoatsOf(const Object& dock) {
    DockManagerScript::List boats = dock.children();
    std::erase_if(boats, [](const Ref<Object>& child) { return !child->Has<BoatScript>(); });
    return boats;
}

}  // namespace

// Arrows above boats spawned earlier stay on; `PlayerGotInTheBoat` hides them all at once with the
// parent object.
void arrowsManager::OneBoatSpawned(int index) {
    for (const Ref<Object>& arrow : arrows) arrow->SetActive(false);
    arrowsAboveTheBoats.at(index)->SetActive(true);
}

void arrowsManager::PlayerGotInTheBoat() {
    game().prefs().SetInt(kArrowsShownKey, 1);
    object().SetActive(false);
}

void arrowsManager::OnStart() {
    if (game().prefs().GetInt(kArrowsShownKey) != 0) {
        object().SetActive(false);
    } else {
        for (const Ref<Object>& arrow : arrows) arrow->SetActive(true);
    }
}

// The boat is held in a local because leaving clears `boat_player_in` before the velocity is read
// from it.
void DockManagerScript::GetInBoat(bool turn) {
    const Ref<Object> boat = turn ? nearestBoat : boat_player_in;
    if (!boat) return;
    GetInExactBoat(turn, *boat);
    Get<TurnOffPlayerJoystic>()->SetPlayersJoystickToZero();
    if (turn) {
        arrows_manager->PlayerGotInTheBoat();
        boat->Get<BoatScript>()->Go();
    } else {
        momentum_ = boat->Get<BoatScript>()->velocity();
    }
}

void DockManagerScript::GetInExactBoat(bool turn, Object& boat) {
    boat.Get<BoatScript>()->GetIn(turn, *_player);
    boat_player_in = turn ? Ref<Object>(boat) : nullptr;
}

void DockManagerScript::BoatsGO() {
    for (const Ref<Object>& boat : boats) boat->Get<BoatScript>()->Go();
}

void DockManagerScript::TurnLeft(bool turn) {
    if (boat_player_in) boat_player_in->Get<BoatScript>()->TurnLeft(turn);
}

void DockManagerScript::TurnRight(bool turn) {
    if (boat_player_in) boat_player_in->Get<BoatScript>()->TurnRight(turn);
}

void DockManagerScript::SpawnBoat(int index) {
    if (isFirstSpawnBut) {
        Spawn(0, boats1, index, spawned_boat1);
    } else if (isSecondSpawnBut) {
        Spawn(1, boats2, index, spawned_boat2);
    } else if (isThirdSpawnBut) {
        Spawn(2, boats3, index, spawned_boat3);
    }
}

// At most one flag is ever set. With `turn` false all three are cleared, whichever index is
// passed.
void DockManagerScript::TurnExactPanel(int index, bool turn) {
    isFirstSpawnBut = turn && index == 0;
    isSecondSpawnBut = turn && index == 1;
    isThirdSpawnBut = turn && index == 2;
}

// `Scrap` stores no momentum, but an earlier exit through `GetInBoat` may have. Clearing it keeps
// that speed out of the next run.
void DockManagerScript::GetOutInRestart() {
    if (boat_player_in) Scrap(*boat_player_in);
    momentum_ = {};
}

// The rider gets out while the boat still exists, and both the list and `nearestBoat` let go of it
// before it is destroyed. An invisible boat is never in `boats`, so the erase finds nothing for
// it.
void DockManagerScript::Scrap(Object& boat) {
    if (boat_player_in == boat) GetInExactBoat(false, boat);
    if (const auto invisible = boat.Get<InvisibleBoatForPlayerScript>()) invisible->GetOutInRestartNecessaryChanges();
    std::erase(boats, Ref<Object>(boat));
    if (nearestBoat == boat) nearestBoat = nullptr;
    boat.Destroy();
}

Vec3 DockManagerScript::TakeMomentum() { return std::exchange(momentum_, {}); }

void DockManagerScript::OnStart() {
    boats1 = BoatsOf(*firstDock);
    boats2 = BoatsOf(*secondDock);
    boats3 = BoatsOf(*thirdDock);
}

void DockManagerScript::OnFrame() {
    const Vec3 feet = _player->position() - kUp * PlayerManager::kEyeHeight;
    float best = min_dist_to_getIn;
    nearestBoat = nullptr;
    for (const Ref<Object>& boat : boats) {
        const float distance = Distance(boat->position(), feet);
        // `best` starts at the reach, so a boat exactly 5 away is out of reach. With boats at 4
        // and then 3, the first is taken and the second replaces it; on a tie the earlier one
        // stays.
        if (distance >= best) continue;
        best = distance;
        nearestBoat = boat;
    }
    GetInButton->SetActive(static_cast<bool>(nearestBoat));
}

void DockManagerScript::Spawn(int dock, const List& originals, int index, Ref<Object>& spawned) {
    arrows_manager->OneBoatSpawned(dock);
    // An index outside the list leaves the dock's present boat where it is.
    if (index < 0 || index >= std::ssize(originals)) return;
    if (spawned) Scrap(*spawned);
    const Object& original = *originals[index];
    // `spawned` refers to the dock's own member, so the next call finds this copy there and scraps
    // it first.
    spawned = original.Copy(original.position(), original.rotation()).SetActive(true);
    boats.push_back(spawned);
}

void SpawnBoatController::OnFrame() {
    // A dock without a visitor must not go on: its `TurnExactPanel` call with false would clear
    // the flag of the dock that is in use.
    if (!visitor_) return;
    // A player who boards a boat or is put back at the start leaves without a trigger exit.
    const bool present = visitor_->live() && visitor_->bounds().Intersects(Get<Collider>()->bounds());
    BoatSpawnPanel->SetActive(present);
    dock_manager->TurnExactPanel(panel_index, present);
    if (!present) visitor_ = nullptr;
}

void SpawnBoatController::OnTriggerEnter(Collider& other) {
    if (other.object().Has<PlayerManager>()) visitor_ = other;
}

void TurnOffPlayerJoystic::SetPlayersJoystickToZero() {
    players_joystick->FakeOnPointerUp();
    step_sound->Stop();
}

}  // namespace rubble::speed_cliff
