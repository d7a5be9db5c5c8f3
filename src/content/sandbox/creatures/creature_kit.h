// Builds a creature's template from a short description: its figure, body, senses, voice and way of walking.
#pragma once

#include <string>
#include <vector>

#include "content/sandbox/sandbox.h"
#include "engine/anim/animator_controller.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble::content {

enum class Allegiance { Nextbot, Enemy, Ally, Nobody };

enum class Build {
    Skinned,
    /// Its pieces fly off themselves, and any hard knock takes one off.
    Bolted,
    /// Its limbs are rigid bodies that lag behind its clips.
    Floppy,
};

struct Species {
    /// Of the template.
    std::string name;
    /// Unlisted if it has no caption.
    Listing listing;
    Allegiance side = Allegiance::Enemy;
    CreatureType kind = CreatureType::Unspecified;

    std::string model;
    float voxelSize = 0.25f;
    Build build = Build::Skinned;
    /// The parts that a single hit takes off.
    std::vector<std::string> loose;
    /// Of the crumbs that hits knock out of it.
    Color color;
    AnimatorController clips;

    /// The clip of its call; its name and "Call" if empty.
    std::string voice;
    std::string strikeSound = "Swish";
    std::string hitSound = "Punch";

    float health = 60;
    /// Of its plain blow. Without any it never strikes one.
    float force = 0;
    float speed = 10;
    float reach = 8;
};

class CreatureKit {
public:
    explicit CreatureKit(Sandbox& sandbox);

    /// A new template, on the shelf of its side. Its figure is the child "Model".
    template <class Behavior = MobBasicBehavior>
    Behavior& Add(const Species& species) {
        Behavior& creature = AddRoot(species).Add<Behavior>();
        Outfit(creature, species);
        return creature;
    }

    Sandbox& sandbox() const { return sandbox_; }

private:
    Object& AddRoot(const Species& species);
    void Outfit(MobBasicBehavior& creature, const Species& species) const;

    Sandbox& sandbox_;
    Object& deathEffect_;
};

}  // namespace rubble::content
