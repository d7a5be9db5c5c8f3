#include "content/modes/simulated_multiplayer/bot_figure.h"

#include "content/kit/screen.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "sandbox/player/player_manager.h"

namespace rubble::content {
namespace {

constexpr float kHeight = PlayerManager::kHeight;
constexpr float kWidth = 1.6f;
constexpr float kSpeed = 30;
constexpr float kLetterHeight = 0.9f;
/// Nearer than this a name keeps the size on the screen that it has from this far, about an eighteenth of its height.
constexpr float kNameFullSizeWithin = 12;
/// Higher than the player's, so that one knows whose cry it was.
constexpr float kVoicePitch = 1.2f;

NavAgent& AddLegs(Object& root) {
    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = kSpeed;
    agent.acceleration = 120;
    agent.radius = kWidth * 0.75f;
    agent.height = kHeight;
    return agent;
}

Text& AddName(Object& root, Color color) {
    Text& name = AddWorldLabel(root, "Name", "", kUp * (kHeight + 1.1f), kLetterHeight, color);
    name.Get<Canvas>()->fullSizeWithin = kNameFullSizeWithin;
    return name;
}

}  // namespace

BotFigure AddBotFigure(Object& root, Outfit outfit, Color nameColor) {
    Object& body = root.AddChild("Body");
    return {root.Add<BoxCollider>(Vec3(kWidth, kHeight, kWidth), kUp * (kHeight / 2)),
            AddLegs(root),
            body,
            AddPlayerFigure(body, outfit),
            AddName(root, nameColor),
            AddSound(root, "Hurt", {.volume = 0.8f, .pitch = kVoicePitch}),
            AddSound(root, "Death", {.pitch = kVoicePitch}),
            AddSound(root, "FootstepsLoop",
                     {.volume = 0.6f, .pitch = 1.2f, .loop = true, .minDistance = 6, .maxDistance = 70})};
}

}  // namespace rubble::content
