#include "support/played_flag_match.h"

#include <algorithm>
#include <utility>

#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "modes/flag_to_flag/flag_bot.h"
#include "modes/flag_to_flag/flag_player.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

/// How often the player looks about, in frames.
constexpr int kReactionFrames = 6;
/// The player fires at red bots this near.
constexpr float kFightRange = 25;
/// It sees what lies this many degrees to either side of where it looks.
constexpr float kHalfView = 50;
/// It turns to bots this near, wherever they are.
constexpr float kHearing = 10;
/// The height of a bot's chest above its feet.
constexpr float kChest = 2.4f;
/// How long it takes a person to see a bot and turn to it.
constexpr float kReactionSeconds = 0.8f;
/// How far from the middle of a bot's chest a person's aim wanders, at most.
constexpr float kWavering = 2.5f;
/// A corner of the way counts as reached this near.
constexpr float kCornerReached = 2;
constexpr float kKneeHeight = 1;
/// Half the player's width, and a little more.
constexpr float kShoulders = 1.4f;

}  // namespace

PlayedFlagMatch::PlayedFlagMatch(const DriveOptions& options)
    : PlayedGame(options), aimDraws_(static_cast<std::minstd_rand::result_type>(options.seed)) {
    Load("Flag Forts");
}

flag_to_flag::FlagToFlagGameController& PlayedFlagMatch::match() {
    return *game().Find<flag_to_flag::FlagToFlagGameController>();
}

Object& PlayedFlagMatch::player() { return match().player_flagToFlag->object(); }

std::string PlayedFlagMatch::Score() {
    return match().blue_points_text->text() + ":" + match().red_points_text->text();
}

bool PlayedFlagMatch::PlaySeries(bool active, float seconds) {
    tally_ = {};
    const flag_to_flag::PlayerFlagToFlagScript& member = *match().player_flagToFlag;
    bool carried = false, dead = false;
    int points = match().blue_points;
    float health = member.player_manager->_health;
    const bool ended = WaitUntil(
        [&] {
            if (match().blue_points > std::exchange(points, match().blue_points) && carried) ++tally_.captures;
            if (!std::exchange(dead, member.isDead) && member.isDead) ++tally_.deaths;
            carried = member.isFlagGrabbed;
            tally_.damageTaken += std::max(std::exchange(health, member.player_manager->_health) - health, 0.0f);
            if (match().isSessionFinished) return true;
            if (active && game().clock().frame() % kReactionFrames == 0) Act();
            return false;
        },
        seconds);
    Walk(false);
    HoldFire(false);
    return ended;
}

void PlayedFlagMatch::Act() {
    const flag_to_flag::PlayerFlagToFlagScript& member = *match().player_flagToFlag;
    if (!Playing()) {
        Walk(false);
        return HoldFire(false);
    }
    const Vec3 eyes = player().position();
    const float now = game().clock().timeSinceSceneLoad();
    const Ref<Object> enemy = Target();
    if (enemy != sighted_) {
        sighted_ = enemy;
        sightedAt_ = now;
    }
    if (enemy && now - sightedAt_ >= kReactionSeconds) {
        std::uniform_real_distribution<float> wavering(-kWavering, kWavering);
        const Vec3 miss{wavering(aimDraws_), wavering(aimDraws_), wavering(aimDraws_)};
        // Letting go of a key lets a frame pass, in which the bot may fall to another's shot, the player fall too,
        // or the match end and hide the fire button.
        const Vec3 aim = flag_to_flag::FeetOf(*enemy) + kUp * kChest + miss;
        Walk(false);
        if (!Playing()) return HoldFire(false);
        player().LookAt(aim);
        return HoldFire(true);
    }
    HoldFire(false);
    ShootBehaviour& rifle = *game().Find<ChoosingWeapon>()->cur_Weapon->Get<ShootBehaviour>();
    if (rifle.numberOfBullets < rifle.magazineStorage / 2) {
        KeyDown(Key::R);
        KeyUp(Key::R);
    }

    const Ref<Object> goal = member.isFlagGrabbed || !match().red_flag ? match().blue_base : match().red_flag;
    const Vec3 feet = eyes - kUp * PlayerManager::kEyeHeight;
    const NavPath way = game().navigation().FindPath(feet, goal->position());
    // The way hugs the corners that a bot's narrower body clears, so it heads for the farthest corner in sight.
    Vec3 next = goal->position();
    bool seen = false;
    for (const Vec3& corner : way.corners) {
        const Vec3 knees = feet + kUp * kKneeHeight, ahead = corner + kUp * kKneeHeight;
        const float distance = Distance(ahead, knees);
        if (distance < kCornerReached) continue;
        const QueryFilter walls{masks::kAim.Without({layers::kPlayer})};
        const bool hidden =
            game().physics().SphereCast({knees, (ahead - knees) / distance}, kShoulders, distance, walls).has_value();
        if (hidden && seen) break;
        next = corner;
        seen = true;
        if (hidden) break;
    }
    player().LookAt(WithY(next, eyes.y));
    Walk(true);
    Unstick(now);
}

bool PlayedFlagMatch::Playing() {
    return match().isGameStarted && !match().player_flagToFlag->isDead && player().active();
}

Ref<Object> PlayedFlagMatch::Target() {
    const Vec3 eyes = player().position();
    Ref<Object> nearest;
    float best = kFightRange;
    for (const Ref<Object>& bot : match().red_bots) {
        if (!bot || !bot->Get<flag_to_flag::SteveFlagGrabBotScript>()->ReturnActiveStatus()) continue;
        const Vec3 chest = flag_to_flag::FeetOf(*bot) + kUp * kChest;
        const float distance = Distance(chest, eyes);
        if (distance >= best) continue;
        // Only what is in front of it, or near enough to be heard.
        const bool inView = Angle(Flat(player().forward()), Flat(chest - eyes)) < kHalfView;
        if (!inView && distance > kHearing) continue;
        const auto hit = game().physics().Raycast({eyes, Normalized(chest - eyes)}, distance, {masks::kAim});
        if (hit && &hit->object->root() != &bot->root()) continue;
        nearest = bot;
        best = distance;
    }
    return nearest;
}

void PlayedFlagMatch::Walk(bool held) {
    if (!held && std::exchange(sidestepping_, false)) KeyUp(sidestepKey_);
    if (walking_ == held) return;
    walking_ = held;
    held ? KeyDown(Key::W) : KeyUp(Key::W);
}

void PlayedFlagMatch::Unstick(float now) {
    constexpr float kPatience = 0.8f, kProgress = 1, kSidestep = 0.6f;
    const Vec3 spot = player().position();
    if (Distance(spot, lastGoodSpot_) > kProgress) {
        lastGoodSpot_ = spot;
        lastGoodAt_ = now;
    } else if (now - lastGoodAt_ > kPatience) {
        if (std::exchange(sidestepping_, false)) KeyUp(sidestepKey_);
        sidestepKey_ = sidestepKey_ == Key::D ? Key::A : Key::D;
        sidestepUntil_ = now + kSidestep;
        lastGoodAt_ = now;
    }
    const bool sidestep = now < sidestepUntil_;
    if (std::exchange(sidestepping_, sidestep) != sidestep) sidestep ? KeyDown(sidestepKey_) : KeyUp(sidestepKey_);
}

void PlayedFlagMatch::HoldFire(bool held) {
    if (firing_ == held) return;
    firing_ = held;
    held ? Press("Fire") : Release("Fire");
}

}  // namespace rubble
