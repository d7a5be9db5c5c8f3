// The rules by which an animator picks its clips.
//
//     model.Add<Animator>(AnimatorController()
//         .Rest(Idle())
//         .LoopWhile("run", Run(), {.speedParameter = "runSpeed"})
//         .PlayOn("hit", Chop())
//         .HoldWhile("dead", FallDead()).Then(GetUp())
//         .AddLayer("Pain", {.additive = true}).PlayOn("Damage", Flinch()));
//
// Each layer is in one state at a time. Its home is the last `...While` state whose bool is set, or else its rest
// state. Parameters need no declaring, and a state made for a parameter has that parameter's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace rubble {

/// What a state plays: a clip, or a blend of clips.
struct Motion {
    Motion(Clip clip) : clips{std::move(clip)} {}
    /// The clips stand evenly along 0..1, and the float `parameter` picks a place among them.
    Motion(std::string parameter, std::vector<Clip> clips) : parameter(std::move(parameter)), clips(std::move(clips)) {}

    std::string parameter;
    std::vector<Clip> clips;
};

struct StateOptions {
    /// The seconds that the cross-fade into this state takes, and the one from it back home.
    float fade = 0.1f;
    /// A float that multiplies the state's speed. It is 1 until it is set.
    std::string speedParameter;
    /// While it plays, the triggers of other states are dropped and only `HoldWhile` can cut it short.
    bool uninterruptible = false;
};

struct LayerOptions {
    float weight = 1;
    /// Whether its clips add to the pose of the layers before it. Otherwise they replace it, for the parts they move.
    bool additive = false;
};

/// A way from one state to another of the same layer, for what the shorthands cannot say.
struct TransitionRule {
    /// Empty for any other state.
    std::string from;
    /// Empty for home.
    std::string to;
    /// A bool or trigger that must be set, and a bool that must not be.
    std::string when;
    std::string unless;
    /// How much of `from` must have been played, in clip lengths.
    float exitTime = 0;
    float fade = 0.1f;
};

class AnimatorController {
public:
    /// What a state does when its clip is over.
    enum class Ending { Loop, Hold, Leave };

    AnimatorController();

    /// What the layer loops when nothing else applies. Without it, the parts are left alone.
    AnimatorController& Rest(Motion motion, const StateOptions& options = {});
    /// Loops while a bool is set.
    AnimatorController& LoopWhile(std::string flag, Motion motion, const StateOptions& options = {});
    /// Plays at once when a bool is set, and keeps the last pose, deaf to triggers, until it is cleared.
    AnimatorController& HoldWhile(std::string flag, Motion motion, const StateOptions& options = {});
    /// Plays from the start on every trigger, then goes home.
    AnimatorController& PlayOn(std::string trigger, Motion motion, const StateOptions& options = {});
    /// Plays on a trigger and keeps the last pose until another trigger.
    AnimatorController& HoldOn(std::string trigger, Motion motion, const StateOptions& options = {});
    /// Loops from a trigger until another trigger.
    AnimatorController& LoopOn(std::string trigger, Motion motion, const StateOptions& options = {});
    /// What the state added last plays when it is over, in place of going home.
    AnimatorController& Then(Motion motion, Ending ending = Ending::Leave, const StateOptions& options = {});

    /// A state that only `Animator::Play` and transitions lead to.
    AnimatorController& AddState(std::string name, Motion motion, Ending ending = Ending::Leave,
                                 const StateOptions& options = {});
    /// Joins states that were added before; throws if there is none of such a name. The rest state is "Rest".
    AnimatorController& AddTransition(const TransitionRule& rule);
    /// Begins a new layer, which the calls after this one fill.
    AnimatorController& AddLayer(std::string name, LayerOptions options = {});

private:
    friend class Animator;
    friend class LayerPlayer;

    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        float initial = 0;
    };
    struct BoundClip {
        Clip clip;
        /// For each track, its place among the controller's channels.
        std::vector<int> channels;
    };
    struct State {
        std::string name;
        std::vector<BoundClip> clips;
        Ending ending = Ending::Loop;
        float fade = 0;
        bool uninterruptible = false;
        bool still = true;
        /// The state that follows it, if that is not home.
        int next = kNone;
        // Parameters
        int blend = kNone;
        int speed = kNone;
        int flag = kNone;
        int trigger = kNone;
    };
    struct Transition {
        int from, to, when, unless;
        float exitTime, fade;
    };
    struct StateLayer {
        std::string name;
        LayerOptions options;
        /// The first is the rest state.
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    State MakeState(std::string name, Motion motion, Ending ending, const StateOptions& options);
    State& lastState() { return layers_.back().states.back(); }
    BoundClip Bind(Clip clip);
    int Declare(const std::string& parameter, float initial = 0);
    int StateNamed(const std::string& name) const;

    std::vector<Parameter> parameters_;
    std::vector<Channel> channels_;
    std::vector<StateLayer> layers_;
};

}  // namespace rubble
