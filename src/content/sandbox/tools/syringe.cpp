/*
 * Builds the syringe, the effects of its shot and the column of buttons that choose its dose. The
 * table kDoses ties it together: a button hands its row's name and liquid to the script, and the
 * script's liquid is in turn where Squirt reads the colour for the jet and the splash.
 * BuildSyringe has to run first, because the buttons and the effects are hooked to the script it
 * returns.
 */
#include "sandbox/weapons/syringe.h"

#include "content/kit/controls.h"
#include "content/kit/effects.h"
#include "content/kit/hud.h"
#include "content/sandbox/player/weapon_kit.h"
#include "content/sandbox/tools/tool_kit.h"
#include "content/sandbox/tools/tools.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/world/passing_effects.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

// The name is what the script is told; the caption is what the player reads, and also ends the
// name of the button's object.
struct Dose {
    std::string_view name;
    const char* caption;
    Icon icon;
    Color color;
};

constexpr Color kAcid = Color::Hex(0x8fe61e);
// The order counts: it is the order of the buttons and of their keys, and the first row is the
// liquid that a new syringe shows.
constexpr Dose kDoses[] = {
    {doses::kGrow, "Grow", Icon::Plus, theme::kOrange},   {doses::kShrink, "Shrink", Icon::Minus, theme::kBlue},
    {doses::kVirus, "Virus", Icon::Swap, theme::kPurple}, {doses::kEvil, "Evil", Icon::Car, theme::kRed},
    {doses::kAcid, "Acid", Icon::Skull, kAcid},
};

Material LiquidOf(const Dose& dose) { return {.color = dose.color, .emission = dose.color.Shaded(0.3f)}; }

/// A copy is turned to face up, and made ten times as large.
Object& AddAcidBubbles(Scene& scene) {
    Object& bubbles = scene.AddTemplate("AcidBubbles");
    // Undoes what is done to a copy: 0.1 * 10 brings the emitter back to its own size, and its y
    // axis, laid along the copy's forward, points up once the copy faces up.
    Object& emitter = bubbles.AddChild("Emitter").SetLocalPose({}, FromToRotation(kUp, kForward), Vec3(0.1f));
    emitter.Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Ember,
                                                 .rate = 16,
                                                 .loop = true,
                                                 .shape = EmitterShape::Sphere,
                                                 .radius = 1,
                                                 .life = {0.5f, 1},
                                                 .speed = {0.5f, 1.5f},
                                                 .size = {0.2f, 0.5f},
                                                 .gravity = -5,
                                                 .startColor = kAcid,
                                                 .variety = {kWhite.Shaded(0.6f), kWhite}});
    return bubbles;
}

/// Sends a jet from the needle and leaves a splash, both in the colour of the dose.
void Squirt(syringer_script& syringe, Ref<ParticleSystem> jet, Ref<Object> splash, Vec3 point) {
    // The liquid's slot is the last one, as BuildSyringe sizes the list to end there, so this is
    // the dose that is loaded now.
    const Color color = syringe.matrix->Get<MeshRenderer>()->materials.back().color;
    // Comes before Play, or the burst would start in the colour of the shot before.
    jet->SetStartColor(color);
    jet->object().SetRotation(FromToRotation(kUp, point - jet->object().position()));
    jet->Play();
    // The colour goes on the effect that was just placed, not on the template.
    PlayEffectAt(*splash, point).Get<ParticleSystem>()->SetStartColor(color);
}

void AddSquirt(syringer_script& syringe, Object& muzzle) {
    // Sits on the muzzle itself, so Squirt turns the muzzle as it aims the jet. The wide range of
    // speeds draws the burst out into a line: a drop travels between 15 * 0.16 = 2.4 and 90 * 0.24
    // = 21.6.
    ParticleSystem& jet = muzzle.Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Ember,
                                                                      .burst = 14,
                                                                      .playOnEnable = false,
                                                                      .angle = 1.2f,
                                                                      .life = {0.16f, 0.24f},
                                                                      .speed = {15, 90},
                                                                      .size = {0.1f, 0.22f}});
    Object& splash = syringe.object().scene().AddTemplate("DoseSplash");
    splash.Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Ember,
                                                .burst = 22,
                                                .shape = EmitterShape::Sphere,
                                                .radius = 0.4f,
                                                .life = {0.35f, 0.7f},
                                                .speed = {3, 9},
                                                .size = {0.2f, 0.5f},
                                                .gravity = 16});
    syringe.onHit.Add(syringe, Squirt, Ref(jet), Ref(splash));
}

}  // namespace

// The model has to have the parts Glass, Liquid, Plunger, Plunger/Knob and Muzzle, since they are
// used unchecked.
syringer_script& BuildSyringe(Object& object, Camera& view) {
    Object& body = AddToolModel(object, "tools/syringe.vox");
    // See-through, so that the liquid inside shows the dose.
    body.Find("Glass")->Get<MeshRenderer>()->materials = {{.color = kWhite.WithAlpha(0.25f), .blend = Blend::Alpha}};

    // Accepts an object that already has the script, and then sets that one up.
    syringer_script& syringe = object.GetOrAdd<syringer_script>();
    syringe.player_cam = view;
    syringe.layer_mask = masks::kAim;
    syringe.maxEffectDistance = 45;
    syringe.syringer_sound = AddSound(object, "Squirt", {.volume = kToolVolume});
    // Blended from the start, so that raising the alpha is enough to make the acid appear.
    syringe.acid_mat = {.color = kAcid.WithAlpha(0), .emission = kAcid.Shaded(0.25f), .blend = Blend::Alpha};
    syringe.acid_part_syst = AddAcidBubbles(object.scene());

    syringe.matrix = body.Find("Liquid");
    // Makes the slot that holds the liquid exist, and makes it the last. This has to be done
    // before a dose is shown.
    syringe.matrix->Get<MeshRenderer>()->materials.resize(syringer_script::kMatrixSlot + 1);
    syringe.trigger = body.Find("Plunger/Knob");
    syringe.trigger->Get<MeshRenderer>()->materials.resize(syringer_script::kTriggerSlot + 1);
    syringe.Change_Syringer_Icon(LiquidOf(kDoses[0]));

    constexpr float kStroke = 0.28f;
    // The liquid is squeezed to 0.55 of its length at 0.3 * 0.28 = 0.084 and has filled up again
    // by the end.
    const Clip jab = Recoil(kStroke, -0.12f).Stretch("Liquid", {{0.3f, {1, 1, 0.55f}}, {1, Vec3(1)}});
    // The empty path means the object that has the animator, here the plunger. The same length and
    // the same key at 0.3 keep it in step with the liquid.
    const Clip press = Clip(kStroke).Move("", {{0.3f, kForward * 0.3f}, {1, {}}});
    syringe.anim = object.Add<Animator>(AnimatorController().PlayOn("shoot", jab, {.fade = 0}));
    syringe.syringeTrigger_anim =
        body.Find("Plunger")->Add<Animator>(AnimatorController().PlayOn("shoot", press, {.fade = 0}));
    AddSquirt(syringe, *body.Find("Muzzle"));
    return syringe;
}

Object& AddDoseButtons(Object& parent, syringer_script& syringe) {
    // After the two slots' keys. The building bars that use them too never show beside the syringe.
    constexpr Key kDoseKeys[] = {Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6, Key::Digit7};
    // Stops the build when a dose is added without a key, which the loop below would otherwise
    // read past the end of the keys.
    static_assert(std::size(kDoseKeys) == std::size(kDoses));
    const Vec2 size{84, 68};
    std::vector<Tab> tabs;
    for (const Dose& dose : kDoses) tabs.push_back({std::string("Dose") + dose.caption, {dose.caption, dose.icon}});
    // The height fits five buttons: 5 * 68 = 340, and the other 32 make four gaps of 8. Another
    // dose needs 76 more.
    const auto buttons = AddTabs(parent, "Doses", Sized({size.x, 372}), size, tabs, Flow::Column);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->object().Find("Icon")->Get<Picture>()->color = Lerp(kDoses[i].color, kWhite, 0.2f);
        WithKey(kDoseKeys[i], *buttons[i]);
        // Name and look are set by separate calls, so a button needs both, or the syringe would
        // show one dose and give another.
        buttons[i]->onClick.Add(syringe, &syringer_script::Change_Syringer_Name, kDoses[i].name);
        buttons[i]->onClick.Add(syringe, &syringer_script::Change_Syringer_Icon, LiquidOf(kDoses[i]));
    }
    // The column itself, so that the caller can show or hide the buttons together.
    return *buttons.front()->object().parent();
}

}  // namespace rubble::content
