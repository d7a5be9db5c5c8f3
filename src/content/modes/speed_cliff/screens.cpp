// The speed cliff's part of the HUD: the boat panel, the docks' choices, the distance and the score table.
#include <fmt/core.h>

#include "content/kit/clips.h"
#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/modes/speed_cliff/speed_cliff.h"
#include "modes/speed_cliff/docks.h"
#include "modes/speed_cliff/score.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/vehicles/driving_controls.h"

namespace rubble::content::cliff {
namespace {

using namespace speed_cliff;
using namespace theme;

struct Rival {
    std::string_view name;
    int distance;
};
// Must run from the longest to the shortest: the table takes its lines in this order and its top
// score from the first.
constexpr Rival kRivals[] = {{"Captain Brine", 2040}, {"Marina", 1990},    {"Old Barnacle", 1920}, {"Skipper Jo", 1750},
                             {"Puddles", 1480},       {"Driftwood", 1210}, {"Soggy Sam", 940},     {"Minnow", 680},
                             {"Landlubber", 420},     {"Wet Socks", 160}};
// Eleven lines of 24 and a header of 30 make 294, which is the table's height of 306 less a margin
// of 6 on either side. Another rival needs a taller plate.
const Vec2 kLineSize{260, 24};

// The same method gets true on press and false on release, so a boat turns for as long as the
// button or one of its keys is held.
void AddSteering(DockManagerScript& docks, Object& panel) {
    const auto addSide = [&](std::string name, Anchor corner, float x, Icon icon, std::vector<Key> keys, auto turn) {
        HoldButton& button = AddHoldButton(panel, std::move(name), At(corner, {x, 48}, Vec2(156)), Glass(icon));
        BindKeys(button, std::move(keys));
        button.onPress.Add(docks, turn, true);
        button.onRelease.Add(docks, turn, false);
    };
    addSide("BoatLeft", Anchor::BottomLeft, 56, Icon::ArrowLeft, {Key::A, Key::Left}, &DockManagerScript::TurnLeft);
    addSide("BoatRight", Anchor::BottomRight, -56, Icon::ArrowRight, {Key::D, Key::Right},
            &DockManagerScript::TurnRight);
}

/// Every way of starting over goes through the hub, which takes the player out of the boat first.
void AddRestarts(const Sandbox& sandbox) {
    UImanagerScript& hub = sandbox.Manager<UImanagerScript>();
    // Hooked to the hub's clean-up and not to the buttons, so it also runs when something else
    // calls CleanUp.
    hub.onCleanUp.Add(sandbox.Manager<DockManagerScript>(), &DockManagerScript::GetOutInRestart);
    const auto addAgain = [&](Object& parent, std::string name, const Anchoring& at) {
        WithKey(Key::R, AddButton(parent, std::move(name), at, {"Again", Icon::Restart, kPurple}))
            .onClick.Add(hub, &UImanagerScript::CleanUp);
    };
    addAgain(sandbox.hud.boat, "RunAgain", At(Anchor::TopRight, {-22, -22}, Hud::kPromptSize));
    // The death panel must already hold a descendant called Choices, as the result of the search
    // is used unchecked.
    addAgain(*hub.DeathPanel->FindDescendant("Choices"), "StartOver", Sized(kButtonSize));
}

// Builds the panel of one dock, counted from 0 in code and from 1 in the object's name. It is
// handed back hidden, and AddBoatControls keeps it for the docks.
Object& AddDockPanel(const Sandbox& sandbox, int dock) {
    // One key for each card, so a dock may offer two boats at the most; two cards of 146 also fill
    // the row of 316.
    constexpr Key kKeys[] = {Key::Q, Key::E};
    DockManagerScript& docks = sandbox.Manager<DockManagerScript>();
    Picture& panel = AddPanel(sandbox.hud.onFoot, fmt::format("DockPanel{}", dock + 1),
                              At(Anchor::TopRight, {-22, -22}, {340, 330}));
    AddLabel(panel, "Title", "Pick a boat", Band(Anchor::Top, 40, 10), {.size = 28, .color = kInk});
    Object& cards = AddRow(panel, "Cards", At(Anchor::Top, {0, -62}, {316, 176}));
    int index = 0;
    for (const BoatKind& kind : BoatsOfDock(dock)) {
        // The model is copied into the lambda, so the picture does not depend on how long the kind
        // lives.
        const Sprite picture =
            IconOf(sandbox.scene.game(), [model = kind.model](Object& boat) { AddModel(boat, model); });
        Button& card = AddCard(cards, kind.name + "Card", Sized({146, 176}), {kind.name, picture}).button;
        AddBadge(card, "Trait", kind.trait, At(Anchor::TopLeft, {-6, 10}, {92, 28}), kOrange);
        // The index is the boat's place within its own dock and starts again at 0 for the next
        // one.
        WithKey(kKeys[index], card).onClick.Add(docks, &DockManagerScript::SpawnBoat, index);
        ++index;
    }
    const ButtonLook launch{"Launch empty boats", Icon::Boat, kSlate};
    WithKey(Key::L, AddButton(panel, "LaunchBoats", At(Anchor::Bottom, {0, 20}, {300, 54}), launch))
        .onClick.Add(docks, &DockManagerScript::BoatsGO);
    return panel.object().SetActive(false);
}

void AddDistance(const Sandbox& sandbox) {
    // The counter script sits on the group and gets its parts by reference: the player to measure,
    // the plate, the text and the record badge.
    Object& group = AddArea(sandbox.hud.common, "Distance", At(Anchor::Top, {0, -82}, {210, 64}));
    DistanceCounterScript& counter = group.Add<DistanceCounterScript>();
    counter._player = sandbox.player;
    counter.counter_back_image = AddPlate(group, "Back", Fill(), kGlass, kRound).object();
    counter.distance_text = AddLabel(group, "Metres", "", Fill(6), {.size = 44});

    Object& record = AddArea(group, "Record", At(Anchor::Right, {100, 0}, Vec2(76))).SetActive(false);
    AddIcon(record, "Trophy", Icon::Trophy, Fill(6));
    AddBadge(record, "Caption", "RECORD", At(Anchor::Bottom, {0, -20}, {112, 34}));
    // The clip finds its target by name, so it must match the name given to the icon above.
    record.Add<Animator>(AnimatorController().Rest(clips::Pulse("Trophy")));
    counter.RecordIconObj = record;
}

// One line of the table, as a plate with three texts. The rivals' lines are copies of one made
// here, and the player's is made directly in other colours.
ScoreLineScript& AddLine(Object& list, std::string name, Color plate, Color ink) {
    Object& line = AddPlate(list, std::move(name), Sized(kLineSize), plate, 8).object();
    ScoreLineScript& script = line.Add<ScoreLineScript>();
    // The return type is spelled out because a lambda would otherwise return the text by value,
    // and the script would not refer to the label on screen.
    const auto addText = [&](std::string part, const Margins& margins, Anchor align) -> Text& {
        return AddLabel(line, std::move(part), "", Fill(margins), {.size = kSmallText, .color = ink, .align = align});
    };
    // The margins cut the width of 260 into columns: the number from 6 to 46, the name from 46 to
    // 180, the score from 188 to 254.
    script.line_number_text = addText("Number", {.left = 6, .right = 214}, Anchor::Left);
    script.line_name_text = addText("Name", {.left = 46, .right = 80}, Anchor::Left);
    script.line_score_text = addText("Score", {.left = 188, .right = 6}, Anchor::Right);
    return script;
}

void AddScoreTable(const Sandbox& sandbox) {
    Picture& plate = AddPlate(sandbox.hud.common, "ScoreTable", At(Anchor::TopLeft, {18, -94}, {272, 306}), kGlass, 14);
    ScoreTableManagerScript& table = plate.object().Add<ScoreTableManagerScript>();
    Object& list = AddColumn(plate, "Lines", Fill(6), Anchor::Top, 0);
    table.score_list = list;
    table.max_score = kRivals[0].distance;
    // Must be the first child of the list: it takes index 0, so that the sibling indices of the
    // lines below serve as ranks from 1.
    AddLabel(list, "Header", "Longest runs", Sized({kLineSize.x, 30}), {.size = 20, .color = kYellow});

    // The pattern for the lines hangs on the plate and not in the list, where it would take up a
    // place and shift the ranks.
    table.score_line_obj = AddLine(plate.object(), "Line", kClear, kWhite).object().SetActive(false);
    for (const Rival& rival : kRivals) {
        Object& line = table.score_line_obj->Copy(list);
        line.Get<ScoreLineScript>()->SetUpLine(line.siblingIndex(), std::string(rival.name), rival.distance);
    }
    // Added after the ten rivals, so the player starts in place 11 with a distance of 0.
    ScoreLineScript& own = AddLine(list, "OwnLine", kYellow, kInk);
    own.SetUpLine(own.object().siblingIndex(), "You", 0);
    table.player_score_line_obj = own.object();

    ScoreTableAtTheFoot& finish = plate.object().Add<ScoreTableAtTheFoot>();
    finish.table = table;
    finish._player = sandbox.player;
    // The same z ends the last stretch of the slide, so the table's finish moves with the lip.
    finish.foot = kLip;
}

}  // namespace

// Builds all that the player presses around boats, and returns what AddDocks and AddWater need
// later: the look field, the button to get out and the docks' panels.
BoatControls AddBoatControls(const Sandbox& sandbox) {
    DockManagerScript& docks = sandbox.Manager<DockManagerScript>();
    Object& panel = sandbox.hud.boat;
    panel.Add<PlayerVehicleControllerPanelManagerScript>();
    BoatControls controls{.look = AddLookField(panel, "BoatLook").Add<LookAroundScript>()};
    AddSteering(docks, panel);
    AddRestarts(sandbox);

    // 84 below the top of the Again button, which shares this corner of the boat panel.
    const Anchoring belowAgain = At(Anchor::TopRight, {-22, -106}, Hud::kPromptSize);
    Button& getOut = WithKey(Key::F, AddButton(panel, "LeaveBoat", belowAgain, {"Get out", Icon::Door, kOrange}));
    getOut.onClick.Add(docks, &DockManagerScript::GetInBoat, false);
    controls.getOut = getOut.object();

    Button& getIn = AddButton(sandbox.hud.promptRow, "Board", Sized(Hud::kPromptSize), {"Get in", Icon::Boat, kGreen});
    // F both boards and leaves, by way of one method: this button passes true and the one in the
    // boat panel false. It starts hidden, and the docks hold it as GetInButton.
    WithKey(Key::F, getIn).onClick.Add(docks, &DockManagerScript::GetInBoat, true);
    docks.GetInButton = getIn.object().SetActive(false);

    // Added in the order of the docks, so a panel's place in the list is its dock's index.
    for (int dock = 0; dock < kDockCount; ++dock) controls.dockPanels.emplace_back(AddDockPanel(sandbox, dock));
    return controls;
}

void AddScores(const Sandbox& sandbox) {
    AddDistance(sandbox);
    AddScoreTable(sandbox);
}

}  // namespace rubble::content::cliff
