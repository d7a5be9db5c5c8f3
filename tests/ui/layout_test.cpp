// Where widgets and letters end up.
#include "engine/ui/font.h"
#include "screen_test.h"

namespace rubble::content {
namespace {

using Layouts = ScreenTest;

// The scale is the smaller ratio to 1280 by 720: 1024 by 768 gives 0.8 from its width, 3360 by
// 1440 gives 2 from its height. The corner's centre lies 20 + 50 = 70 units in from both edges,
// and the hidden object must follow as well.
TEST_F(Layouts, AnchorsHoldAtEveryShapeOfScreenEvenWhileHidden) {
    Object& corner = AddArea(screen.AddChild("Plain holder"), "Corner", At(Anchor::TopRight, {-20, -20}, Vec2(100)));
    Object& band = AddArea(screen, "Band", Band(Anchor::Bottom, 50, 10));
    corner.SetActive(false);

    const std::pair<IVec2, float> screens[] = {{{1280, 720}, 1}, {{1024, 768}, 0.8f}, {{3360, 1440}, 2}};
    for (const auto& [size, scale] : screens) {
        game.SetScreenSize(size);
        game.Frames(1);
        EXPECT_CLOSE(corner.position(), Vec2(size) - 70 * scale);
        EXPECT_CLOSE(band.Get<Widget>()->size(), size.x / scale - 20, 50);
    }
}

TEST_F(Layouts, AMovedObjectKeepsItsNewOffsetAndACopyKeepsItsAnchors) {
    Object& box = AddArea(screen, "Box", At(Anchor::Left, {}, Vec2(100)));
    box.SetPosition({300, 360, 0});
    // The scale stays 1 and the left edge does not move, so the box must stay at 300. A forgotten
    // offset would put its centre back at 50.
    game.SetScreenSize({1680, 720});
    game.Frames(1);
    EXPECT_CLOSE(box.position(), 300, 360);

    Object& original = MakeArea(game.scenes().active().AddTemplate("Badge"), At(Anchor::TopLeft, {}, Vec2(20)));
    AddArea(original, "Inside");
    Object& copy = original.Copy(box);
    // The box spans 250 to 350 across and 310 to 410 up, so a 20-unit badge in its top left corner
    // has its centre at (260, 400).
    EXPECT_CLOSE(copy.position(), 260, 400);
    EXPECT_CLOSE(copy.child(0).Get<Widget>()->size(), 20, 20);
}

TEST_F(Layouts, AColumnFollowsItsChildren) {
    Object& column = AddColumn(screen, "Column", Sized({100, 300}), Anchor::Top, 10);
    Object& a = AddArea(column, "A", Sized({100, 40}));
    Object& b = AddArea(column, "B", Sized({100, 60}));
    const auto topOfB = [&] {
        game.Frames(1);
        // The column's top is 150 above its centre and B's top is 30 above its own. The result is
        // the distance between the two tops: 40 for A plus the gap of 10 gives 50 at first.
        return 150 - b.localPosition().y - 30;
    };
    EXPECT_EQ(topOfB(), 50);
    a.Get<Widget>()->SetSize({100, 20});
    EXPECT_EQ(topOfB(), 30);
    a.SetActive(false);
    EXPECT_EQ(topOfB(), 0);
    a.SetActive(true).SetSiblingIndex(1);
    // A now comes after B, so its return must not push B down.
    EXPECT_EQ(topOfB(), 0);
    b.SetSiblingIndex(1);
    EXPECT_EQ(topOfB(), 30);
    a.SetParent(screen);
    EXPECT_EQ(topOfB(), 0);
}

TEST_F(Layouts, AGridHasItsSizeByTheFirstFrameOfItsScene) {
    struct Measurer : Component {
        // The height is read at OnStart, so a grid laid out any later would be caught with the
        // wrong size.
        void OnStart() override { height = Get<Widget>()->size().y; }
        float height = 0;
    };
    game.scenes().Register("Cards", [](Scene& scene) {
        Widget& cards = *AddScrollGrid(AddScreen(scene, "Screen"), "List", Sized({380, 200}), Vec2(100)).content;
        for (int i = 0; i < 7; ++i) AddArea(cards, "Card");
        cards.object().Add<Measurer>();
    });
    game.scenes().Load("Cards");
    game.Frames(2);
    // Three cards of 100 fit in a width of 380, so seven cards need three rows, with four spaces
    // of 16.
    EXPECT_EQ(game.Find<Measurer>()->height, 3 * 100 + 4 * 16);
}

TEST_F(Layouts, TextObeysKnownTagsAndShowsTheRest) {
    const auto read = [&](std::string_view text, bool rich = true) {
        std::u32string shown;
        for (const TextItem& item : LayOutText(game.ui().font(), text, {.rich = rich}, {900, 90}).items) {
            // Each item becomes one character: a dollar for a sprite, a star for a letter in the
            // tagged colour, otherwise the letter itself.
            shown += item.sprite ? U'$' : item.color == Color::Hex(0x00edff) ? U'*' : item.letter;
        }
        return shown;
    };
    EXPECT_EQ(read("a<color=#00EDFF>bc</color>d<sprite=0>"), U"a**d$");
    // Unknown or malformed tags stay as text, while a closing colour tag with nothing to close
    // disappears.
    EXPECT_EQ(read("1 < 2 <b> <sprite=x></color><"), U"1 < 2 <b> <sprite=x><");
    EXPECT_EQ(read("<sprite=0>", false), U"<sprite=0>");
    // The byte ff can never occur in UTF-8 and d0 lacks its second byte, so each shows as one
    // question mark.
    EXPECT_EQ(read("Ёж\xff\xd0"), U"Ёж??");
    EXPECT_NE(game.ui().font().GlyphOf(U'Ж').rect, game.ui().font().GlyphOf(U'ж').rect);
}

TEST_F(Layouts, TextWrapsBetweenWordsAndShrinksIntoItsBox) {
    const auto layOut = [&](Vec2 box) {
        return LayOutText(game.ui().font(), "buy new hero\nnow", {.wraps = true}, box);
    };
    EXPECT_EQ(layOut({900, 900}).lineCount, 2);
    // The line break always counts. The narrow box adds one wrap, but has height to spare, so the
    // font keeps its size.
    EXPECT_EQ(layOut({150, 900}).lineCount, 3);
    EXPECT_EQ(layOut({150, 900}).fontSize, TextFormat().fontSize);

    const TextLayout tight = layOut({50, 40});
    for (const TextItem& item : tight.items) EXPECT_TRUE((Rect{{}, tight.box}).Contains(item.position));
}

}  // namespace
}  // namespace rubble::content
