// What the flag match adds to the sandbox's HUD, and what it changes there.
#include <fmt/core.h>

#include "content/kit/clips.h"
#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/modes/flag_to_flag/flag_to_flag.h"
#include "engine/audio/audio_source.h"
#include "modes/flag_to_flag/announcer.h"
#include "modes/flag_to_flag/flag_player.h"
#include "modes/flag_to_flag/match.h"
#include "modes/flag_to_flag/team_bullets.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/menus/scene_flow.h"

namespace rubble::content::flag_match {
namespace {

using namespace flag_to_flag;
using namespace theme;

// Builds the match's widgets and hands them to the scripts that run them: the match controller,
// the announcer, the kill feed and the player's script. Most of the widgets start empty or hidden,
// and the code here rarely changes them later; it binds them to fields or hooks them to the
// controller's events onPoint, onCount and onMatchStart. AddMatchScreens needs a controller whose
// blue_base and player_flagToFlag are already set, so AddTeams has to run before it.
constexpr SoundOptions kEverywhere{.positional = false};

// What AddScoreboard passes on from one team's side of the board. `dots` is the row for the
// members, and `dot` is the template of one member's icon, which is not in the row itself.
struct ScoreParts {
    Text& points;
    Object& dots;
    Object& dot;
    Text& flagState;
};

/// From the middle outwards: the score, then the members over the state of the flag.
ScoreParts AddScore(const Sandbox& sandbox, Object& board, const Team& team) {
    // Blue lies left of the middle and red right. Every x offset is multiplied by this, so both
    // sides come from the same numbers.
    const float side = team.isBlue ? -1 : 1;
    const std::string name = team.name;
    // The wing spans 100 to 264 from the middle and the score tile 40 to 116, so they overlap by
    // 16. The shift of `side * 6` moves the wing's contents outwards, away from the tile.
    Object& wing = AddPlate(board, name + "Wing", At(Anchor::Center, {side * 182, 0}, {164, 72}), kGlass).object();
    Object& dots = AddRow(wing, "Members", At(Anchor::Top, {side * 6, -6}, {130, 30}), Anchor::Center, 2);
    AddIcon(wing, "Flag", Icon::Flag, At(Anchor::Bottom, {side * 6 - 48, 6}, Vec2(30)), team.tint);
    Text& flagState = AddLabel(wing, "FlagState", "", At(Anchor::Bottom, {side * 6 + 16, 7}, {96, 26}), {.size = 20});

    Picture& tile = AddPanel(board, name + "Score", At(Anchor::Center, {side * 78, 0}, {76, 80}), team.color);
    // The tile only shows a number, so it must not take clicks.
    tile.catchesPointer = false;
    Object& dot = MakeArea(sandbox.scene.AddTemplate(name + "Dot"), Sized(Vec2(32)));
    AddIcon(dot, "Icon", Icon::Person, Fill(), team.tint);
    return {AddLabel(tile, "Points", "", Fill({.bottom = 6}), {.size = kTitleText}), dots, dot, flagState};
}

// It warns of blue's flag alone, since the player is on blue. The panel starts hidden, and its
// sound sits on the panel itself, so the two belong together.
Object& AddStolenPanel(Object& parent) {
    Object& panel =
        AddPlate(parent, "FlagStolen", At(Anchor::Top, {0, -146}, {380, 48}), kRedTeam.color, kRound).object();
    AddIcon(panel.SetActive(false), "Icon", Icon::Warning, At(Anchor::Left, {12, 0}, Vec2(38)), kYellow);
    AddLabel(panel, "Text", "Red has your flag. Stop them!", Fill({54, 16, 0, 0}), {.size = 22});
    panel.Add<Animator>(AnimatorController().Rest(clips::Pulse({}, 0.05f)));
    AddPlayingSound(panel, "Deny", kEverywhere);
    return panel;
}

// A child of the base, so it stays above it. The clip finds the arrow by the name "Arrow", which
// has to match the icon's.
Object& AddHomeMarker(Object& base) {
    Object& marker = AddWorldCanvas(base, "HomeMarker", kUp * 26.0f, Vec2(100), 14).object().SetActive(false);
    AddIcon(marker, "Arrow", Icon::ArrowDown, Fill(), kBlueTeam.color);
    marker.Add<Animator>(AnimatorController().Rest(clips::Bob(kUp * 12.0f, "Arrow", 0.9f)));
    return marker;
}

void AddScoreboard(const Sandbox& sandbox, FlagToFlagGameController& match) {
    Object& board = AddArea(sandbox.hud.common, "Scoreboard", At(Anchor::Top, {0, -16}, {530, 80}));
    Picture& middle = AddPlate(board, "Target", Sized({100, 60}), kGlass, 0);
    AddLabel(middle, "Caption", "First to", At(Anchor::Top, {0, -4}, {72, 22}), {.size = 16});
    // Read once, while the screen is built. A later change of the controller's target would not
    // show here.
    AddLabel(middle, "Points", std::to_string(match.needed_num_of_points_to_win), At(Anchor::Bottom, {0, 3}, {72, 34}),
             {.size = 28, .color = kYellow});

    const ScoreParts blue = AddScore(sandbox, board, kBlueTeam);
    const ScoreParts red = AddScore(sandbox, board, kRedTeam);
    // The labels were made empty; the controller gets them, with the rows and the templates, to
    // fill in.
    match.blue_points_text = blue.points;
    match.red_points_text = red.points;
    match.blue_indicators_holder = blue.dots;
    match.red_indicators_holder = red.dots;
    match.blue_indicator_init = blue.dot;
    match.red_indicator_init = red.dot;
    match.flag_stolen_panel = AddStolenPanel(sandbox.hud.common);

    FlagAnnouncer& announcer = sandbox.Manager<FlagAnnouncer>();
    announcer.match = match;
    announcer.blueFlagText = blue.flagState;
    announcer.redFlagText = red.flagState;
    announcer.goalText =
        AddLabel(sandbox.hud.common, "Goal", "", At(Anchor::Top, {0, -102}, {640, 36}), {.size = 26, .color = kYellow});
    // Dereferences the base, so the controller must have it by now.
    announcer.homeMarker = AddHomeMarker(*match.blue_base);
}

/// The headline says who took the last match.
void AddHeadline(Object& panel, FlagToFlagGameController& match) {
    Text& headline = AddLabel(panel, "Headline", "Get ready", At(Anchor::Top, {}, {700, 64}), {.size = kTitleText});
    // "Get ready" stands until the first point; after that the text keeps the name and the tint of
    // the last team to score.
    match.onPoint.Add(headline, [](Text& text, bool blue) {
        const Team& team = blue ? kBlueTeam : kRedTeam;
        text.SetText(fmt::format("{} scores!", team.name));
        text.color = team.tint;
    });
    // Two sounds listen to the same event, and each plays for one outcome: when blue scores,
    // `blue` is true and only "Upgrade" plays. `ours` is captured by value, because the loop is
    // long over when a point is made. The sounds sit on the controller's object, so they do not
    // depend on the panel being shown.
    for (const bool ours : {true, false}) {
        match.onPoint.Add(AddSound(match.object(), ours ? "Upgrade" : "Close", kEverywhere),
                          [ours](AudioSource& tune, bool blue) {
                              if (blue == ours) tune.Play();
                          });
    }
}

void AddCountdown(const Sandbox& sandbox, FlagToFlagGameController& match) {
    Object& panel = AddArea(sandbox.hud.common, "Countdown", At(Anchor::Center, {0, 40}, {700, 400}));
    AddHeadline(panel, match);
    Text& count = AddLabel(panel, "Count", "", At(Anchor::Top, {0, -64}, {200, 130}), {.size = 120, .color = kYellow});
    Picture& rules = AddPlate(panel, "Rules", At(Anchor::Bottom, {0, 16}, {600, 84}), kGlass);
    AddLabel(rules, "Flag", "Bring the red flag to your base to score.", At(Anchor::Top, {0, -9}, {570, 34}));
    AddLabel(rules, "Bots", "A team that loses all its bots gives the point away.",
             At(Anchor::Bottom, {0, 10}, {570, 30}), {.size = 20});
    match.prematch_count_panel = panel;
    match.PreMatchCountDown = count;

    // Each count sets the trigger "count", which plays the pop from its start without a blend. The
    // name here and in the line below must agree.
    Animator& beat = count.object().Add<Animator>(AnimatorController().PlayOn("count", clips::PopIn(), {.fade = 0}));
    match.onCount.Add(beat, &Animator::SetTrigger, "count");
    match.onCount.Add(AddSound(match.object(), "Beep", {.volume = 0.5f, .positional = false}), &AudioSource::Play);
    // The same beep at a higher pitch, so that the start sounds different from the counts before
    // it.
    match.onMatchStart.Add(AddSound(match.object(), "Beep", {.pitch = 1.5f, .positional = false}), &AudioSource::Play);
}

void AddKillFeed(const Sandbox& sandbox) {
    // The two names take 146 each with their margins, which leaves 38 of the 330 for the icon of
    // 30 in the middle.
    const Vec2 lineSize{330, 36}, nameSize{136, 28};
    Object& line =
        MakeShape(sandbox.scene.AddTemplate("KillNotice"), Sized(lineSize), kGlass, {.radius = kRound}).object();
    AddIcon(line, "Icon", Icon::Pistol, Sized(Vec2(30)));
    BotKilledBotMessageScript& notice = line.Add<BotKilledBotMessageScript>();
    // The killer's name is aligned right and the victim's left, so both sit close against the
    // pistol however short they are.
    notice.killer_text =
        AddLabel(line, "Killer", "", At(Anchor::Left, {10, 0}, nameSize), {.size = kSmallText, .align = Anchor::Right});
    notice.killed_text = AddLabel(line, "Killed", "", At(Anchor::Right, {-10, 0}, nameSize),
                                  {.size = kSmallText, .align = Anchor::Left});

    // The feed gets the template of a line and the column that holds the notices. The column is as
    // wide as a line.
    SteveGrabFlagDeadPoolManager& feed = sandbox.Manager<SteveGrabFlagDeadPoolManager>();
    feed.BKBnotice = line;
    feed.notices_list =
        AddColumn(sandbox.hud.common, "KillFeed", At(Anchor::TopLeft, {18, -110}, {lineSize.x, 260}), Anchor::Top, 6);
    feed.blue_name_color = kBlueTeam.tint;
    feed.red_name_color = kRedTeam.tint;
}

/// In place of the sandbox's, which would let the player go on before the next match.
Object& AddDeathPanel(const Sandbox& sandbox) {
    Object& panel = AddShape(sandbox.hud.covers, "KnockedOut", Fill(), Color::Hex(0x3d0a1a, 0.45f)).object();
    // While it is up, the cover takes the pointer, so nothing beneath it can be clicked.
    panel.SetActive(false).Get<Picture>()->catchesPointer = true;
    AddLabel(panel, "Title", "Wrecked!", Sized({700, 100}), {.size = 80});
    // Waits for the trigger "turndarkScreen" and then holds the last pose. The clip looks for the
    // child "Title", so both names must stay as they are.
    panel.Add<Animator>(AnimatorController().HoldOn("turndarkScreen", clips::PopIn("Title"), {.fade = 0}));
    // The manager gets the new panel first, and only then is the old one destroyed, so its field
    // never refers to a dead object. The sandbox must have set a death panel before this.
    std::exchange(sandbox.Manager<UImanagerScript>().DeathPanel, panel)->DestroyNow();
    return panel;
}

void AddWatcherPanels(const Sandbox& sandbox, FlagToFlagGameController& match) {
    PlayerFlagToFlagScript& player = *match.player_flagToFlag;
    // Health is moved into this same panel by AdaptSandboxHud, so it comes and goes with it.
    player.PlayerPanel = sandbox.hud.onFoot;
    player.DeathPanel = AddDeathPanel(sandbox);

    Picture& caption = AddPlate(sandbox.hud.common, "Watching", At(Anchor::Bottom, {0, kMargin}, {400, 76}), kGlass);
    AddLabel(caption, "Title", "Watching your team", At(Anchor::Top, {0, -7}, {380, 36}), {.size = 28});
    AddLabel(caption, "Note", "You are back in after the next point", At(Anchor::Bottom, {0, 9}, {380, 24}),
             {.size = kSmallText});
    player.MatchWatchingPanel = caption.object().SetActive(false);

    // It shares the caption's place at the bottom but is 584 wide against 400, which leaves 92 at
    // each end for a button beside the caption.
    Object& buttons = AddArea(sandbox.hud.common, "Watcher", At(Anchor::Bottom, {0, kMargin}, {584, 76}));
    WithKey(Key::A, AddRoundButton(buttons, "PreviousBot", At(Anchor::Left, {}, kIconButtonSize), Icon::ChevronLeft))
        .onClick.Add(match, &FlagToFlagGameController::TurnPreviousBotsCam);
    WithKey(Key::D, AddRoundButton(buttons, "NextBot", At(Anchor::Right, {}, kIconButtonSize), Icon::ChevronRight))
        .onClick.Add(match, &FlagToFlagGameController::TurnNextBotsCam);
    player.WatcherModePanel = buttons.SetActive(false);
}

// The texts speak to a player on blue, so red's window tells of a loss. The window has no close
// button: the only ways on are the menu and a new game.
Object& AddWinsPanel(const Sandbox& sandbox, const Team& team) {
    SceneSwitcher& switcher = sandbox.Manager<SceneSwitcher>();
    const WindowParts window = AddWindow(sandbox.hud.covers, fmt::format("{}Wins", team.name),
                                         {.title = fmt::format("{} team wins!", team.name),
                                          .size = {640, 420},
                                          .color = team.color,
                                          .closing = Closing::NoButton});
    // Hidden from the start; the caller stores the root in the controller. The tune hangs on that
    // root.
    AddPlayingSound(window.root.SetActive(false), team.isBlue ? "Win" : "Lose", kEverywhere);
    AddIcon(window.body, "Icon", team.isBlue ? Icon::Trophy : Icon::Flag, At(Anchor::Top, {}, Vec2(140)),
            team.isBlue ? kWhite : team.color);
    AddLabel(window.body, "Verdict", team.isBlue ? "The cup is yours. Well played!" : "The cup goes north this time.",
             At(Anchor::Top, {0, -150}, {560, 44}), {.size = 28, .color = kInk});
    Object& row = AddRow(window.body, "Choices", Band(Anchor::Bottom, 80));
    AddButton(row, "LeaveMatch", Sized(kButtonSize), {.text = "Menu", .icon = Icon::Home})
        .onClick.Add(switcher, &SceneSwitcher::BackToMenu);
    const ButtonLook again{.text = "Play again", .icon = Icon::Restart, .color = kGreen};
    WithKey(Key::Enter, AddButton(row, "PlayAgain", Sized({300, kButtonSize.y}), again))
        .onClick.Add(switcher, &SceneSwitcher::Restart);
    return window.root;
}

// Finds the sandbox's widgets by name, so the sandbox's HUD has to be built already.
void AdaptSandboxHud(const Sandbox& sandbox) {
    // The scoreboard takes the place of the health.
    Object& health = sandbox.hud.common.Find("Health")->SetParent(sandbox.hud.onFoot, Keep::LocalPose);
    // Placed afresh under its new parent, with its old size, which is read before the area is set.
    MakeArea(health, At(Anchor::Bottom, {0, 128}, health.Get<Widget>()->size()));
    // The sandbox's restart would carry the flag home.
    Event<>& restart = sandbox.hud.menuRow.Find("Restart")->Get<Button>()->onClick;
    // Cleared before the new listener is added. The other way round both would go, and without
    // clearing, one press would run both restarts.
    restart.Clear();
    restart.Add(sandbox.Manager<SceneSwitcher>(), &SceneSwitcher::Restart);
}

}  // namespace

void AddMatchScreens(const Sandbox& sandbox) {
    // The one controller that all the screens below bind to.
    FlagToFlagGameController& match = sandbox.Manager<FlagToFlagGameController>();
    AdaptSandboxHud(sandbox);
    AddScoreboard(sandbox, match);
    AddCountdown(sandbox, match);
    AddKillFeed(sandbox);
    AddWatcherPanels(sandbox, match);
    match.BlueWinsPanel = AddWinsPanel(sandbox, kBlueTeam);
    match.RedWinsPanel = AddWinsPanel(sandbox, kRedTeam);
}

}  // namespace rubble::content::flag_match
