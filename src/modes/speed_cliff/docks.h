// The three docks at the head of the slide: choosing a boat, boarding it and leaving it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class AudioSource;
class FloatingJoystick;
}  // namespace rubble

namespace rubble::speed_cliff {

/// Set for good once the player has boarded a boat. Misspelt on purpose: players' preference files hold this key.
inline constexpr std::string_view kArrowsShownKey = "ArrowsShowed";

/// The arrows that lead a newcomer to a dock, and then into a boat. They lie below its object.
class arrowsManager : public Component {
public:
    std::vector<Ref<Object>> arrows;
    /// One for each dock.
    std::vector<Ref<Object>> arrowsAboveTheBoats;

    void OneBoatSpawned(int index);
    void PlayerGotInTheBoat();

private:
    void OnStart() override;
};

/// Keeps a boat at each dock, and knows which boat the player is in.
class DockManagerScript : public Component {
public:
    using List = std::vector<Ref<Object>>;

    Ref<arrowsManager> arrows_manager;
    Ref<Object> _player;
    /// Those that the docks have spawned.
    List boats;
    /// From the player's feet.
    float min_dist_to_getIn = 5;
    Ref<Object> GetInButton;
    /// Which dock's panel is open.
    bool isFirstSpawnBut = false;
    bool isSecondSpawnBut = false;
    bool isThirdSpawnBut = false;
    /// Their children that are boats are what they can spawn.
    Ref<Object> firstDock;
    Ref<Object> secondDock;
    Ref<Object> thirdDock;

    /// Boards the boat within reach and starts it, or leaves the one that is ridden.
    void GetInBoat(bool turn);
    void GetInExactBoat(bool turn, Object& boat);
    /// Starts every spawned boat.
    void BoatsGO();
    void TurnLeft(bool turn);
    void TurnRight(bool turn);
    /// Replaces the boat of the dock whose panel is open.
    void SpawnBoat(int index);
    void TurnExactPanel(int index, bool turn);
    Ref<Object> ReturnBoatPlayerIn() const { return boat_player_in; }
    void GetOutInRestart();

    /// Removes a boat, and first puts the player out of it.
    void Scrap(Object& boat);
    /// The velocity of the boat that the player has just left, once.
    Vec3 TakeMomentum();

private:
    void OnStart() override;
    void OnFrame() override;
    void Spawn(int dock, const List& originals, int index, Ref<Object>& spawned);

    Ref<Object> nearestBoat;
    Ref<Object> boat_player_in;
    List boats1, boats2, boats3;
    Ref<Object> spawned_boat1, spawned_boat2, spawned_boat3;
    Vec3 momentum_;
};

/// Shows a dock's choice of boats while the player stands in its trigger.
class SpawnBoatController : public Component {
public:
    Ref<Object> BoatSpawnPanel;
    Ref<DockManagerScript> dock_manager;
    int panel_index = 0;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> visitor_;
};

/// Lets go of the walking stick for a player who is taken off their feet. It sits beside the dock manager.
class TurnOffPlayerJoystic : public Component {
public:
    Ref<FloatingJoystick> players_joystick;
    Ref<AudioSource> step_sound;

    void SetPlayersJoystickToZero();
};

}  // namespace rubble::speed_cliff
