/*
 * Builds the pickups of a sandbox: seven templates for BonuseSpawn, and one reward pickup that
 * stands near the start and comes with its own prompt buttons. BuildPickup makes the common parts
 * for both kinds, and a single collect effect is shared by them. AddRewardPickup then adds the
 * sign, the sparkle and the prompt to the object it gets back.
 */
#include "sandbox/props/pickups.h"

#include "content/kit/effects.h"
#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/sandbox/player/player.h"
#include "engine/audio/audio_source.h"
#include "sandbox/world/look_at.h"

namespace rubble::content {
namespace {

using namespace BonusesNames;

// Shared by the floating model and the star burst, so the stars appear where the model was.
constexpr float kHoverHeight = 2.2f;
/// Where the reward pickup lies, as the player sees it from the start.
const Vec3 kRewardPlace{-11, 0, 14};

Object& AddCollectEffect(Scene& scene) {
    Object& effect = scene.AddTemplate("PickupCollected");
    AddStarBurst(effect.AddChild("Stars", kUp * kHoverHeight), {.scale = 0.7f});
    AddPlayingSound(effect, "Pickup");
    return effect;
}

Object& BuildPickup(Object& pickup, std::string_view bonus, Color glow, Object& collectEffect) {
    pickup.SetLayer(layers::kPickup);
    BonusScript& script = pickup.Add<BonusScript>();
    script.bonus_name = bonus;
    script.collectEffect = collectEffect;
    pickup.Add<BonusRewardScript>();

    // The spinner turns while the ring on the ground stays still. The tilt of 14 degrees sits on a
    // child, so it goes round with the spin.
    Object& spinner = pickup.AddChild("Spinner", kUp * kHoverHeight);
    spinner.Add<BonusRotation>();
    // The model file is named after the bonus, so a new bonus name needs a matching file. The name
    // is read from the script because a string_view does not join to a literal with +.
    AddModel(spinner.AddChild("Model").SetLocalEulerAngles({0, 0, 14}), "pickups/" + script.bonus_name + ".vox",
             {.voxelSize = 0.11f, .centered = true});
    AddModel(pickup.AddChild("Ring"), "pickups/ring.vox",
             {.voxelSize = 0.2f, .material = {.color = glow, .unlit = true}})
        .shadowCasting = ShadowCasting::Off;
    return pickup;
}

Object& AddRewardButtons(const Sandbox& sandbox, BonusScript& bonus) {
    // A square as high as the prompt, so the row is one prompt, one gap and one prompt height
    // wide.
    const Vec2 dismissSize(Hud::kPromptSize.y);
    const Vec2 size = Hud::kPromptSize + Vec2(dismissSize.x + theme::kGap, 0);
    Object& row = AddRow(sandbox.hud.promptRow, "RewardOffer", Sized(size)).SetActive(false);
    const ButtonLook claim{.text = "Claim", .icon = Icon::Video, .color = theme::kYellow};
    WithKey(Key::E, AddButton(row, "Claim", Sized(Hud::kPromptSize), claim))
        .onClick.Add(bonus, &BonusScript::GivePlayerBonuseAfterReward);
    AddButton(row, "Dismiss", Sized(dismissSize), {.icon = Icon::Close, .color = theme::kRed})
        .onClick.Add(bonus, &BonusScript::ReturnBonusToActive);
    return row;
}

void AddRewardPickup(const Sandbox& sandbox, Object& collectEffect) {
    // The offset turns with the starting heading, so the pickup keeps its place in the player's
    // first view on any map.
    const Vec3 place = sandbox.options.start + Euler(0, sandbox.options.heading, 0) * kRewardPlace;
    Object& pickup = BuildPickup(sandbox.scene.Add("RewardPickup", place), stinger_name, theme::kYellow, collectEffect);
    AddSparkle(pickup.AddChild("Sparkle", kUp));
    pickup.Add<RewardPrompt>().buttons = AddRewardButtons(sandbox, *pickup.Get<BonusScript>());

    // Turned towards the start. It begins hidden, and the reward script holds it as its icon.
    Object& sign = pickup.AddChild("Sign", kUp * 4.0f).SetRotation(LookRotation(sandbox.options.start - place));
    AddModel(sign, "pickups/reward_sign.vox", {.voxelSize = 0.11f});
    BonusRewardScript& reward = *pickup.Get<BonusRewardScript>();
    reward.isRawardable = true;
    reward.reward_icon = sign.SetActive(false);
    reward.icon_look_at = sign.Add<LookAtScript>();
    reward.icon_look_at->objectForRotation = sign;
    reward.SetAim(sandbox.player);
}

}  // namespace

void AddPickups(const Sandbox& sandbox) {
    Object& collectEffect = AddCollectEffect(sandbox.scene);
    // The return type is spelled out because a lambda would otherwise drop the reference and try
    // to return a copy of the Object.
    const auto kind = [&](std::string_view bonus, Color glow) -> Object& {
        return BuildPickup(sandbox.scene.AddTemplate(std::string(bonus) + "_pickup"), bonus, glow, collectEffect);
    };
    // Fuel, weapons and tools are told apart by their rings.
    BonuseSpawn& scatterer = sandbox.scene.Add("Pickups").Add<BonuseSpawn>();
    scatterer._player = sandbox.player;
    scatterer.jetpack = kind(jetpack_name, theme::kOrange);
    scatterer.tnt = kind(tnt_name, theme::kRed);
    scatterer.ak = kind(ak_name, theme::kRed);
    scatterer.rocket_boosters = kind(rocket_booster_name, theme::kBlue);
    scatterer.boxing_gloves = kind(boxing_gloves_name, theme::kBlue);
    scatterer.shooting_hand = kind(shooting_hand_name, theme::kBlue);
    scatterer.stinger = kind(stinger_name, theme::kBlue);
    // The stinger can thus be found among the scattered pickups and also be had from the reward.
    AddRewardPickup(sandbox, collectEffect);
}

}  // namespace rubble::content
