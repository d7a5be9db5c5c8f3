#include "content/kit/windows.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/game.h"
#include "engine/ui/cut_out.h"
#include "engine/ui/key_binding.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr float kHeaderHeight = 80;
constexpr float kPanelLip = 8;

/// Lets a window spring up to its size when it opens.
class SpringOpen : public Component {
public:
    void OnEnable() override { seconds_ = 0; }

    void OnLateFrame() override {
        constexpr float kDuration = 0.16f;
        constexpr float kFirstScale = 0.88f;
        if (seconds_ >= kDuration) return;
        seconds_ += game().clock().unscaledDeltaTime();
        const float left = 1 - Clamp01(seconds_ / kDuration);
        object().SetLocalScale(Lerp(1.0f, kFirstScale, left * left));
    }

private:
    float seconds_ = 0;
};

/// Whether `upper` is drawn over `lower`: inside it, or after it among the children of the nearest object above both.
/// Objects with no common ancestor are not compared.
bool IsDrawnOver(const Object& upper, const Object& lower) {
    std::vector<const Object*> lowerLine;
    for (const Object* above = &lower; above; above = above->parent().get()) lowerLine.push_back(above);
    const Object* child = nullptr;
    for (const Object* above = &upper; above; child = above, above = above->parent().get()) {
        const auto met = std::ranges::find(lowerLine, above);
        if (met == lowerLine.end()) continue;
        if (!child) return false;
        if (met == lowerLine.begin()) return true;
        return child->siblingIndex() > (*std::prev(met))->siblingIndex();
    }
    return false;
}

/// Shows its window's close button only while no other open window is drawn over the window, so that one close
/// button is seen however many windows are open. Escape and fingers reach only the top one in any case.
class CloseOnlyOnTop : public Component {
public:
    Ref<Object> close;

    void OnLateFrame() override {
        const auto covers = [&](const Ref<OpenWindow>& other) { return IsDrawnOver(other->object(), object()); };
        const bool covered = std::ranges::any_of(game().FindAll<OpenWindow>(), covers);
        if (close->activeSelf() == covered) close->SetActive(!covered);
    }
};

Button& WorkedBy(Key key, Button& button) {
    button.object().Add<KeyBinding>(std::vector{key});
    return button;
}

}  // namespace

Object& AddDimmer(Parent parent, std::string name, Color color) {
    Object& dimmer = AddTouchArea(parent, std::move(name));
    dimmer.Get<Picture>()->color = color;
    dimmer.Add<OpenWindow>();
    return dimmer;
}

Widget& AddSpotlight(Parent parent, std::string name, const Anchoring& hole, float radius) {
    // The shade moves with the hole, so it must cover the widest screen from anywhere.
    constexpr float kShadeSide = 8000;
    Picture& opening = AddPlate(AddArea(parent, std::move(name)), "Hole", hole, kWhite, radius);
    opening.object().Add<Mask>();
    auto& shade = AddArea(opening, "Shade", Sized(Vec2(kShadeSide))).Add<UICutOutMask>();
    shade.color = kShade;
    shade.catchesPointer = true;
    shade.object().Add<OpenWindow>();
    AddHighlight(opening, "Rim").Get<Picture>()->maskSide = MaskSide::Outside;
    return *opening.Get<Widget>();
}

WindowParts AddWindow(Parent parent, std::string name, const WindowLook& look) {
    Object& root = AddDimmer(parent, std::move(name));
    Object& frame = AddPanel(root, "Frame", Sized(look.size)).object();
    frame.Add<SpringOpen>();
    Picture& header =
        AddShape(frame, "Header", Band(Anchor::Top, kHeaderHeight), look.color,
                 {.radius = 28, .outline = 4, .outlineColor = kInk, .lip = 7, .shading = 0.1f, .gloss = 0.26f});
    Text& title = AddLabel(header, "Title", look.title, Fill({76, 76, 8, 15}), {.size = 36});
    Object& body = AddArea(frame, "Body", Fill({kMargin, kMargin, kHeaderHeight + kGap, kMargin + kPanelLip / 2}));

    Ref<Button> close;
    if (look.closing != Closing::NoButton) {
        close = WorkedBy(Key::Escape,
                         AddRoundButton(frame, "Close", At(Anchor::TopRight, {16, 16}, Vec2(72)), Icon::Close, kRed));
    }
    if (look.closing == Closing::Hides) close->onClick.Add(root, &Object::SetActive, false);
    if (close) root.Add<CloseOnlyOnTop>().close = close->object();
    return {root, body, title, close};
}

QuestionParts AddQuestion(Parent parent, std::string name, const QuestionLook& look) {
    const WindowParts window = AddWindow(parent, std::move(name),
                                         {.title = look.title,
                                          .size{620, 360},
                                          .color = look.dangerous ? kOrange : kBlue,
                                          .closing = Closing::NoButton});
    Text& text = AddLabel(window.body, "Text", look.text, Fill({kGap, kGap, 0, kButtonSize.y + kGap}),
                          {.size = 28, .color = kInk, .wraps = true});
    Object& answers = AddRow(window.body, "Answers", Band(Anchor::Bottom, kButtonSize.y), Anchor::Center, kMargin);
    Button& no = AddButton(answers, "No", Sized(kButtonSize), {.text = look.no, .color = kSlate});
    Button& yes =
        AddButton(answers, "Yes", Sized(kButtonSize), {.text = look.yes, .color = look.dangerous ? kRed : kGreen});
    return {window.root, text, WorkedBy(Key::Enter, yes), WorkedBy(Key::Escape, no)};
}

}  // namespace rubble::content
