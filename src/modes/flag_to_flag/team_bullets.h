// Bullets that know who fired them, and the feed that lists their kills.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "sandbox/combat/firearms.h"

namespace rubble {
class ParticleSystem;
class Text;
}  // namespace rubble

namespace rubble::flag_to_flag {

/// Hurts any member but its shooter, friend or foe, and is spent on the first thing that it touches.
class SteveGrabFlagAKBulletScript : public Component {
public:
    Ref<Object> bot_shooted_this_bullet;
    float bullet_damage = 10;
    /// The shooter's side and name, which outlast the shooter.
    bool isBlue = false;
    std::string bot_name;
    /// May be none. A sound on its object plays with it.
    Ref<ParticleSystem> impactEffect;

    void SetUpBulletSettings(Ref<Object> shooter, float damage);

private:
    void OnTriggerEnter(Collider& other) override;
    void HurtMember(const Object& target) const;
    void ReportKill(bool victimIsBlue, const std::string& victim) const;
    void BreakVoxels(const Object& target) const;
};

/// Beside a firearm: tells each of its bullets who fired it.
class SeteveGrabFlagAkBulletSetter : public Component, public ShotLoader {
public:
    /// A flag bot or the player.
    Ref<Object> bot_main;

    void SetSpawnedBullet(SteveGrabFlagAKBulletScript& bullet, float damage) const {
        bullet.SetUpBulletSettings(bot_main, damage);
    }

private:
    void LoadBullet(Object& bullet, float damage) override;
};

/// One line of the feed, which goes after a few seconds.
class BotKilledBotMessageScript : public Component {
public:
    Ref<Text> killer_text;
    Ref<Text> killed_text;

    void SetUpNotice(Color killerColor, Color killedColor, std::string killer, std::string killed);

private:
    void OnStart() override;
};

/// The kill feed, with the newest line on top.
class SteveGrabFlagDeadPoolManager : public Component {
public:
    /// Static on purpose: every caller reaches the one through it, and it reads as none once that one is gone.
    static inline Ref<SteveGrabFlagDeadPoolManager> Instance;

    /// The template of a line, and the parent of its copies.
    Ref<Object> BKBnotice;
    Ref<Object> notices_list;
    Color blue_name_color;
    Color red_name_color;

    void NewNotice(bool killerIsBlue, bool killedIsBlue, std::string killer, std::string killed);

private:
    void OnCreate() override { Instance = *this; }
};

}  // namespace rubble::flag_to_flag
