/*
 * Builds a trap machine out of a model, a desk and named parts, and gives clips their shared steps
 * for sound, striking and desk work. The constructor creates the models first and then looks their
 * parts up by name to add colliders, so a part must exist in the model before it is made solid or
 * cued. Clips find their targets by the same names, and AddAnimator binds a finished clip to the
 * trap's triggers.
 */
#include "content/modes/traps/machine_kit.h"

#include <algorithm>
#include <cctype>

#include "content/kit/models.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"

namespace rubble::content {
namespace {

// Shared by the drawn figure and the colliders, which would not fit what is seen if the two
// differed.
constexpr float kMachineVoxel = 0.5f;
constexpr float kDeskVoxel = 0.2f;

std::string ModelOf(const MachineSite& site, std::string_view ending = ".vox") {
    std::string path = "traps/" + std::string(site.name) + std::string(ending);
    // The parameter is unsigned because std::tolower is undefined for negative char values.
    // "Guillotine" gives traps/guillotine.vox.
    std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return path;
}

void MakeSolid(Object& part, const MachineSite& site) {
    const ModelOptions options{.voxelSize = kMachineVoxel, .solid = Solid::Exact, .part = part.name()};
    AddModel(part.AddChild("Solid"), ModelOf(site), options).RemoveNow();
}

}  // namespace

Object& AddMachineModels(Object& parent, const MachineSite& site) {
    // The trap's origin is the reach point, so both children subtract it again. With the default
    // reach {3, 0, 5} and desk {10, 0, 10}, the machine sits at {-3, 0, -5}, back on the site's
    // spot, and the desk at {7, 0, 5}.
    Object& trap = parent.AddChild(std::string(site.name), site.PointAt(site.reach));
    trap.SetLocalEulerAngles({0, site.heading, 0});
    AddFigure(trap.AddChild("Machine", -site.reach), ModelOf(site), {.voxelSize = kMachineVoxel});
    AddFigure(trap.AddChild("Desk", site.desk - site.reach), ModelOf(site, "_desk.vox"), {.voxelSize = kDeskVoxel});
    if (const Ref<Object> glass = trap.FindDescendant("Bowl")) {
        glass->Get<MeshRenderer>()->materials = {{.color = kWhite.WithAlpha(0.3f), .blend = Blend::Alpha}};
    }
    return trap;
}

Machine::Machine(Object& parent, const MachineSite& site, std::initializer_list<std::string_view> solids)
    : trap(AddMachineModels(parent, site)) {
    MakeSolid((*this)["Frame"], site);
    for (const std::string_view part : solids) MakeSolid((*this)[part], site);
    const Vec3 deskSize(3, 2.4f, 2);
    (*this)["Desk"].Add<BoxCollider>(deskSize, kUp * (deskSize.y / 2));
    AddSound((*this)["Desk"], "Ding", {.maxDistance = 60});
}

Object& Machine::AddCue(std::string_view part, std::string name, std::string_view sound, Vec3 offset) const {
    Object& cue = (*this)[part].AddChild(std::move(name), offset);
    AddSound(cue, sound, {.minDistance = 20, .maxDistance = 110});
    return cue;
}

traps::StrikeZone& Machine::AddZone(std::string_view part, std::string name, Vec3 offset,
                                    const traps::Strike& strike) const {
    return (*this)[part].AddChild(std::move(name), offset).Add<traps::StrikeZone>(strike);
}

void Machine::MakeRam(std::string_view part) const {
    AddFittedBox((*this)[part]);
    (*this)[part].Add<Body>().SetKinematic(true);
}

Animator& Machine::AddAnimator(Clip run, const char* trigger, Clip rearm) const {
    constexpr float kShortestRearm = 0.1f;
    // Read before the clip is lengthened below, so the fade keeps the length that was asked for.
    const StateOptions backToRest{.fade = rearm.seconds()};
    WorkDesk(run);
    Cue(rearm.Lasting(std::max(rearm.seconds(), kShortestRearm)), {{0, "Desk"}});
    return trap.Add<Animator>(AnimatorController()
                                  .HoldOn(trigger, std::move(run), kAtOnce)
                                  .PlayOn(traps::triggers::kReboot, std::move(rearm), backToRest));
}

void Cue(Clip& clip, std::initializer_list<CueAt> cues) {
    for (const CueAt& cue : cues) {
        // The name is copied because the list is gone by the time the clip plays. The part must
        // exist then, but it may lack a sound or an effect.
        clip.Call(cue.at, [name = cue.part](Object& trap) {
            const Object& part = *trap.FindDescendant(name);
            if (const auto sound = part.Get<AudioSource>()) sound->Play();
            if (const auto effect = part.Get<ParticleSystem>()) effect->Play();
        });
    }
}

void StrikeDuring(Clip& clip, std::string zone, float from, float to) {
    clip.Field(std::move(zone), &traps::StrikeZone::isStriking, {{from, true}, {to, false}});
}

void WorkDesk(Clip& clip) { clip.Hold("Lever", {55, 0, 0}).Show("ReadyLamp", {{0, false}}); }

}  // namespace rubble::content
