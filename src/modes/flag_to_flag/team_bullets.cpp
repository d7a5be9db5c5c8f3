/*
 * Follows a team bullet from the gun to the kill feed. A setter beside the firearm stamps the
 * bullet with its shooter, whose side and name are copied into it. On its first touch the bullet
 * hurts a member, reports a kill through the feed's static Instance, breaks voxels and destroys
 * itself. The feed answers a report with a coloured copy of its template line.
 */
#include "modes/flag_to_flag/team_bullets.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "modes/flag_to_flag/flag_bot.h"
#include "modes/flag_to_flag/flag_player.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/passing_effects.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::flag_to_flag {
namespace {

constexpr const char* kPlayerName = "You";
constexpr float kNoticeLifetime = 6;

}  // namespace

// The shooter must be an object, since its components are asked for at once. One that is neither a
// flag bot nor the player leaves side and name as they were: by default red, with an empty name.
void SteveGrabFlagAKBulletScript::SetUpBulletSettings(Ref<Object> shooter, float damage) {
    bot_shooted_this_bullet = shooter;
    bullet_damage = damage;
    if (const auto bot = shooter->Get<SteveFlagGrabBotScript>()) {
        isBlue = bot->isBlueBot;
        bot_name = bot->ReturnName();
    } else if (shooter->Has<PlayerFlagToFlagScript>()) {
        isBlue = true;
        bot_name = kPlayerName;
    }
}

void SteveGrabFlagAKBulletScript::OnTriggerEnter(Collider& other) {
    // Logged on every touch on purpose: the line traces the team bullets.
    game().log().Info("AKbulletTouched");
    const Object& target = other.object();
    // Only the damage spares the shooter. A bullet that touches its own shooter is still spent.
    if (bot_shooted_this_bullet != target) HurtMember(target);
    BreakVoxels(target);
    PlayAndLeaveBehind(impactEffect);
    // Switched off at once, it meets nothing more before the frame's end removes it.
    object().SetActive(false).Destroy();
}

void SteveGrabFlagAKBulletScript::HurtMember(const Object& target) const {
    if (const auto health = target.Get<SteveBotFlagGrabHealthManager>()) {
        // The kill is asked about before the damage is dealt, so the victim's side and name are
        // read before this hit can change anything.
        if (health->IsThisBulletKilledBot(bullet_damage)) {
            game().log().Info("Bot Killed");
            ReportKill(health->steve_flag_grab_bot->isBlueBot, health->steve_flag_grab_bot->ReturnName());
        }
        health->SteveBotHit(bullet_damage);
    } else if (const auto player = target.Get<PlayerManager>()) {
        if (player->IsThisBulletKillPlayer(bullet_damage)) {
            game().log().Info("Player Killed");
            ReportKill(true, kPlayerName);
        }
        player->Hitted(bullet_damage);
    }
}

void SteveGrabFlagAKBulletScript::ReportKill(bool victimIsBlue, const std::string& victim) const {
    // With no feed in the scene the kill goes unlisted, but the damage is dealt all the same.
    if (const auto feed = SteveGrabFlagDeadPoolManager::Instance) {
        feed->NewNotice(isBlue, victimIsBlue, bot_name, victim);
    }
}

void SteveGrabFlagAKBulletScript::BreakVoxels(const Object& target) const {
    if (target.GetInParents<VoxelObject>()) {
        // A voxel object ends the search here even if the bullet carries no bomb; the second
        // branch is then not tried.
        if (const Ref<Demo_Bomb> bomb = Get<Demo_Bomb>()) bomb->Explode();
    } else if (target.GetInParents<DynamicVoxelObj>()) {
        SetOffExplosive(object());
    }
}

void SeteveGrabFlagAkBulletSetter::LoadBullet(Object& bullet, float damage) {
    SetSpawnedBullet(*bullet.Get<SteveGrabFlagAKBulletScript>(), damage);
}

void BotKilledBotMessageScript::SetUpNotice(Color killerColor, Color killedColor, std::string killer,
                                            std::string killed) {
    killer_text->SetText(std::move(killer));
    killer_text->color = killerColor;
    killed_text->SetText(std::move(killed));
    killed_text->color = killedColor;
}

void BotKilledBotMessageScript::OnStart() { object().DestroyAfter(kNoticeLifetime); }

void SteveGrabFlagDeadPoolManager::NewNotice(bool killerIsBlue, bool killedIsBlue, std::string killer,
                                             std::string killed) {
    // The colours follow the sides, so friendly fire shows: when one blue bot kills another, both
    // names are in the blue colour.
    const auto colorOf = [&](bool blue) { return blue ? blue_name_color : red_name_color; };
    Object& line = BKBnotice->Copy(notices_list).SetSiblingIndex(0).SetActive(true);
    line.Get<BotKilledBotMessageScript>()->SetUpNotice(colorOf(killerIsBlue), colorOf(killedIsBlue), std::move(killer),
                                                       std::move(killed));
}

}  // namespace rubble::flag_to_flag
