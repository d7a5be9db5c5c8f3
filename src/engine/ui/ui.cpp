/*
 * Brings the canvases up to date and then turns touches, the mouse and keys into events on
 * objects. Touches and bound keys both become entries in `Fingers`, so a control hears of either
 * in the same way. The mouse's motion and wheel are handled apart, for hovering and scrolling.
 * `Step` keeps a fixed order: sizes and layouts first, because hits are looked up by where things
 * lie, then the input, and last the decision whether to capture the mouse.
 */
#include "engine/ui/ui.h"

#include "engine/game.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fingers.h"
#include "engine/ui/font.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_field.h"

namespace rubble {
namespace {

using Source = PointerEvent::Source;

/// Layouts that keep resizing one another are left as they are after this many rounds.
constexpr int kMostLayoutRounds = 16;

// A window behind a canvas group that is invisible or lets the pointer through does not count as
// open.
bool IsInTheWay(const Ref<OpenWindow>& window) {
    return EveryGroupAbove(window->object(),
                           [](const CanvasGroup& group) { return group.alpha > 0 && group.blocksPointer; });
}

bool PathEndsWith(std::string_view path, std::string_view tail) {
    // The tail must start at a whole name: "Buy" matches "Shop/Buy" but not "Shop/QuickBuy". The
    // equality test comes first, so here the path is longer than the tail and the index cannot
    // fall below 0.
    return path == tail || (path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/');
}

std::optional<Vec2> Reach(const HitMap& map, const KeyFinger& standIn) {
    return map.Reach(standIn.object(), standIn.spot.get());
}

/// Puts a key's finger down, moves it or lifts it, as its key and its control call for.
void Drive(KeyFinger& standIn, Fingers& fingers, const Input& input) {
    Finger* finger = fingers.Find([&](const Finger& other) { return other.standIn == standIn; });
    if (!finger && !standIn.ComesDown(input)) return;

    // Made anew for each key, because the handlers of the key before may have moved, hidden or
    // opened something.
    const HitMap map(standIn.game());
    const std::optional<Vec2> point = Reach(map, standIn);
    if (!point) {
        // A control that is covered while its key is held loses the finger without a lift.
        if (finger) fingers.Remove(*finger);
        return;
    }
    const Ref<Object> hit = map.ObjectAt(*point);
    if (!finger) {
        finger = &fingers.Add(standIn.source(), *point);
        finger->standIn = standIn;
        finger->Press(hit);
    }
    // The press runs handlers, which may have disabled the control. Its finger is then left for
    // `RouteKeys` to remove in the next frame.
    if (!standIn.live()) return;
    if (standIn.StaysDown(input)) return finger->Move(standIn.Move(input, finger->event()));
    // Reached in the same call as the press if the key does not stay down, so a short stroke still
    // gives both. A finger for looking around is removed without a lift.
    if (standIn.source() == Source::Key) finger->Lift(hit);
    fingers.Remove(*finger);
}

}  // namespace

Ui::Ui(Game& game) : game_(game), fingers_(std::make_unique<Fingers>(game)) {}

Ui::~Ui() = default;

void Ui::Step() {
    if (std::exchange(screenSize_, game_.screenSize()) != game_.screenSize()) FitCanvases();
    Settle();
    for (Finger& finger : fingers_->all()) finger.BeginFrame();
    RouteTouches();
    RouteMouse();
    RouteKeys();
    // Comes last, so that a window opened or closed by this frame's input already counts.
    CaptureMouse();
}

void Ui::Settle() {
    for (int round = 0; round < kMostLayoutRounds && !unsettled_.empty(); ++round) {
        // The list is swapped for an empty one first: layouts that `Arrange` unsettles are put off
        // to the next round and do not disturb this loop. A layout may be gone by its turn, hence
        // the check.
        for (const Ref<Layout>& layout : std::exchange(unsettled_, {})) {
            if (layout) layout->Arrange();
        }
    }
}

Ref<Object> Ui::ObjectAt(Vec2 screenPoint) { return HitMap(game_).ObjectAt(screenPoint); }

bool Ui::IsPointerOverUi() {
    const Input& input = game_.input();
    const HitMap map(game_);
    // A captured mouse points at nothing, so then only touches count.
    if (!input.pointerCaptured() && map.ObjectAt(input.pointer().position)) return true;
    return std::ranges::any_of(input.touches(), [&](const Touch& touch) { return !!map.ObjectAt(touch.position); });
}

int Ui::fingerCount() const { return fingers_->count(); }

std::vector<ReachableControl> Ui::ReachableControls() {
    return ReachableControls([](const Object&) { return true; });
}

std::vector<ReachableControl> Ui::ReachableControls(const std::function<bool(const Object&)>& wanted, bool first) {
    const HitMap map(game_);
    std::vector<ReachableControl> reachable;
    for (const Ref<Object>& object : map.Controls()) {
        // Reaching a control costs a look at every other, so only the wanted ones are tried.
        if (!wanted(*object)) continue;
        // Objects without a `Control` component pass; those with one must be usable.
        if (const Ref<Control> control = object->Get<Control>(); control && !control->usable()) continue;
        if (const std::optional<Vec2> point = map.Reach(*object)) reachable.push_back({object, *point});
        if (first && !reachable.empty()) break;
    }
    return reachable;
}

std::optional<ReachableControl> Ui::FindControl(std::string_view pathTail) {
    // Stops at the first match that can be reached, which spares the search for the others.
    const std::vector<ReachableControl> found =
        ReachableControls([&](const Object& object) { return PathEndsWith(object.path(), pathTail); }, true);
    if (found.empty()) return std::nullopt;
    return found.front();
}

Font& Ui::font() {
    if (!font_) font_ = std::make_unique<Font>(RUBBLEYARD_FONT_FILE);
    return *font_;
}

void Ui::FitCanvases() {
    for (const Ref<Canvas>& canvas : game_.FindAll<Canvas>()) canvas->FitToScreen();
}

void Ui::CaptureMouse() {
    Input& input = game_.input();
    const bool canLook =
        std::ranges::any_of(keyFingers_, [](const auto& key) { return key->source() == Source::MouseLook; });
    // The mouse is captured if something lets the player look around, no text field has the focus
    // and no window is in the way. The key that frees it has an effect only under these
    // conditions.
    const bool wanted = canLook && !focus_ && std::ranges::none_of(windows_, IsInTheWay);
    if (wanted && input.WasPressed(kFreePointerKey)) pointerFreed_ = !pointerFreed_;
    // Whoever freed the mouse to leave a map expects to look around again in the next.
    if (pointerFreed_ && !canLook && !game_.Find<MouseLook>(Search::Everything)) pointerFreed_ = false;
    input.SetPointerCaptured(wanted && !pointerFreed_);
}

void Ui::RouteTouches() {
    for (const Touch& touch : game_.input().touches()) {
        Finger* finger = fingers_->Find(
            [&](const Finger& other) { return other.event().source == Source::Touch && other.touchId == touch.id; });
        if (touch.began) {
            // A touch that begins under a number still in use replaces the finger that had it.
            if (finger) fingers_->Remove(*finger);
            // The press goes to where the touch started, and the move below brings it to where it
            // is now, so movement within the first frame counts towards a drag.
            const Ref<Object> hit = ObjectAt(touch.start);
            // Compared by the nearest press handler, so that a tap on a part of the field that
            // handles no presses itself, such as its label, keeps the focus.
            if (focus_ && NearestWith<PressHandler>(hit) != focus_->object()) focus_->Unfocus();
            finger = &fingers_->Add(Source::Touch, touch.start);
            finger->touchId = touch.id;
            finger->Press(hit);
        }
        // A touch whose finger was removed early is ignored until it ends.
        if (!finger) continue;
        finger->Move(touch.position);
        // No branch above excludes this one, so a touch that begins and ends within a frame is
        // still pressed and lifted. A cancelled one is removed without the lift.
        if (!touch.ended) continue;
        if (!touch.cancelled) finger->Lift(ObjectAt(touch.position));
        fingers_->Remove(*finger);
    }
}

void Ui::RouteMouse() {
    const Input& input = game_.input();
    if (input.pointerCaptured() || input.pointer().released) hovered_ = nullptr;
    // A still mouse needs no search for what lies under it, so `hovered_` keeps its last value
    // until the mouse moves or the wheel turns.
    if (input.pointerCaptured() || (input.mouseMotion() == Vec2() && input.wheel() == 0)) return;

    const Ref<Object> hit = ObjectAt(input.pointer().position);
    hovered_ = NearestWith<Control>(hit);
    if (const Ref<Object> list = input.wheel() != 0 ? NearestWith<ScrollList>(hit) : nullptr) {
        list->Get<ScrollList>()->TurnWheel(input.wheel());
    }
}

void Ui::RouteKeys() {
    const Input& input = game_.input();
    const bool deaf = focus_ || input.focusLost();
    // Fingers of keys must go when a text field or another program takes the keyboard, or when
    // their control is gone or disabled. Touches are left alone. They are removed one at a time
    // with a new search after each, since a removal changes the list.
    const auto mustLetGo = [&](const Finger& finger) {
        return finger.event().source != Source::Touch && (deaf || !finger.standIn || !finger.standIn->live());
    };
    while (Finger* const finger = fingers_->Find(mustLetGo)) fingers_->Remove(*finger);
    if (deaf) return;

    // Who can be reached is settled first, so that one key does not close a window and then the one behind it.
    std::vector<Ref<KeyFinger>> due;
    // Made when the first key comes down and shared by the rest, so frames without a new key cost
    // no map.
    std::optional<HitMap> map;
    for (const Ref<KeyFinger>& standIn : keyFingers_) {
        const bool isDown = fingers_->Find([&](const Finger& finger) { return finger.standIn == standIn; });
        if (!isDown && !standIn->ComesDown(input)) continue;
        // A key that is already down needs no test here, as `Drive` checks its reach again.
        if (isDown || Reach(map ? *map : map.emplace(game_), *standIn)) due.push_back(standIn);
    }
    for (const Ref<KeyFinger>& standIn : due) {
        // Checked once more, because the handlers of an earlier key may have destroyed or disabled
        // this one.
        if (standIn && standIn->live()) game_.world().Guard(*standIn, [&] { Drive(*standIn, *fingers_, input); });
    }
}

}  // namespace rubble
