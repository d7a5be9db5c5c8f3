// What the machines of the trap fair are put together with.
//
//     const Machine machine(parent, sites::kGuillotine);
//     machine.AddZone("Blade", "Edge", {}, {.size = {11, 4, 2}, .cut = {2, 5}});
//     StrikeDuring(chop, "Edge", 0, 0.25f);
//     machine.Animate<traps::GilControllerScript>(chop);
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "modes/traps/strike_zone.h"
#include "modes/traps/timed_traps.h"

namespace rubble::content {

/// Where a machine stands.
struct MachineSite {
    /// Names its object, and in small letters its model.
    std::string_view name;
    /// Where it does its work, and the side that it is watched from.
    Vec3 spot;
    float heading = 0;
    /// In the machine's own space: its desk, and the middle of the ground on which the run button shows. The desk
    /// is on the side that the weapon in the hand does not hide.
    Vec3 desk{10, 0, 10};
    Vec3 reach{3, 0, 5};

    /// From the machine's own space to the world.
    Vec3 PointAt(Vec3 local) const { return spot + Euler(0, heading, 0) * local; }
    Vec2 onMap() const { return {spot.x, spot.z}; }
};

/// Returns the trap's object, with the figures "Machine" and "Desk" below it.
Object& AddMachineModels(Object& parent, const MachineSite& site);

/// A clip of whole turns must not be blended with the rest pose, or its part would spin all the way back.
inline const StateOptions kAtOnce{.fade = 0};

/// A machine in the making. Its parts are found by name, at any depth.
class Machine {
public:
    /// Its frame and its desk are solid, and so are the other `solids`.
    Machine(Object& parent, const MachineSite& site, std::initializer_list<std::string_view> solids = {});

    Object& operator[](std::string_view part) const { return *trap.FindDescendant(part); }

    /// A place that sounds when a clip cues it.
    Object& AddCue(std::string_view part, std::string name, std::string_view sound, Vec3 offset = {}) const;
    traps::StrikeZone& AddZone(std::string_view part, std::string name, Vec3 offset, const traps::Strike& strike) const;
    /// Makes a part a box that shoves what it runs into.
    void MakeRam(std::string_view part) const;

    /// Adds the trap's script, which plays `run`. Re-arming takes its parts back to rest over the length of `rearm`.
    template <class Script>
    Script& Animate(Clip run, const char* trigger = traps::triggers::kThrow, Clip rearm = Clip()) const {
        Script& script = trap.Add<Script>();
        script.anim = AddAnimator(std::move(run), trigger, std::move(rearm));
        return script;
    }

    Object& trap;

private:
    Animator& AddAnimator(Clip run, const char* trigger, Clip rearm) const;
};

struct CueAt {
    float at;
    std::string part;
};

/// Plays the sound and the effect on each of these parts.
void Cue(Clip& clip, std::initializer_list<CueAt> cues);
void StrikeDuring(Clip& clip, std::string zone, float from, float to);
/// Keeps the desk's lever pulled and its lamp out.
void WorkDesk(Clip& clip);

}  // namespace rubble::content
