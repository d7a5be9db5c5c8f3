/*
 * Checks how the engine reports references that a component needs but does not have. A component
 * lists them in Needs under their field names. The list serves twice: when the component starts,
 * to report each empty one, and when code follows an empty one, to name the field and its owner.
 * The tests leave references empty or destroy what they lead to, step the game and compare the
 * logged errors word for word.
 */
#include <gmock/gmock.h>

#include "probe.h"
#include "support/test_game.h"

namespace rubble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A card that its builder must give a panel and a price tag. Its badge may be none.
class Card : public Component {
public:
    Ref<Object> lock_panel;
    Ref<Probe> price_tag;
    Ref<Object> badge;
    /// Followed in its first frame, if set.
    std::function<void(Card&)> careless;

    void Lock() { lock_panel->SetActive(true); }

protected:
    // Badge is left out on purpose: it may be empty without an error at the start, and following
    // it empty can be reported only by its position in the object.
    void Needs(References& needs) const override { needs("lock_panel", lock_panel)("price_tag", price_tag); }

private:
    void OnFrame() override {
        // Emptied before it is called, so it runs once even if an empty reference cuts it short.
        // Otherwise each further frame would add an error.
        if (careless) std::exchange(careless, {})(*this);
    }
};

/// Inherits the list.
class PlainCard : public Card {};

/// Has no callback at all, which does not spare it the check.
class PriceList : public Component {
public:
    Ref<Object> currency;

private:
    void Needs(References& needs) const override { needs("currency", currency); }
};

/// Adds to the list.
class HeroCard : public Card {
public:
    Ref<Object> portrait;

private:
    void Needs(References& needs) const override {
        // The override replaces the inherited list, so without this call lock_panel and price_tag
        // would go unchecked on a HeroCard.
        Card::Needs(needs);
        needs("portrait", portrait);
    }
};

/// A card whose builder filled in everything it needs.
template <class Kind = Card>
Kind& AddCard(Object& object) {
    // The fields are filled only after Add has returned, which is why they cannot be checked any
    // earlier than the start. Badge stays empty.
    Kind& card = object.Add<Kind>();
    card.lock_panel = object.AddChild("Lock");
    card.price_tag = object.AddChild("Price").Add<Probe>();
    return card;
}

// Each entry of follow goes with the message at the same index in expected. Together they reach an
// empty reference from a frame, another component's callback, a routine and a delayed call.
TEST(Needs, AFollowedEmptyReferenceIsNamedWithItsFieldAndOwner) {
    const std::function<void(Card&)> follow[] = {
        [](Card& card) { card.lock_panel->SetActive(true); },
        [](Card& card) { card.badge->SetActive(true); },
        [](Card& card) {
            // Here the one who follows and the one who owns the field differ, and the message must
            // name both.
            card.game().Create("Other").Add<Probe>([&card](Probe&, std::string_view callback) {
                if (callback == "start") card.Lock();
            });
        },
        [](Card& card) {
            // The card is passed as a parameter, not captured: the routine outlives this temporary
            // lambda, and its captures would be gone after the first wait.
            card.Run([](Card& self) -> Routine {
                co_await NextFrame();
                self.Lock();
            }(card));
        },
        [](Card& card) { card.After(0.1f, &Card::Lock); },
        [](Card&) { Ref<Object>()->SetActive(true); },
    };
    TestGame sample;
    const Card& model = sample.Create("Model").Add<Card>();
    // Measured on a real card, since the number depends on how the compiler lays out Card and its
    // base.
    const auto badgeOffset = reinterpret_cast<const char*>(&model.badge) - reinterpret_cast<const char*>(&model);
    const std::string expected[] = {
        "Card on Shelf/Card: followed its empty lock_panel (Ref<Object>)",
        "Card on Shelf/Card: followed its empty Ref<Object> at byte " + std::to_string(badgeOffset),
        "Probe on Other: followed the empty lock_panel (Ref<Object>) of Card on Shelf/Card",
        "Card on Shelf/Card: followed its empty lock_panel (Ref<Object>)",
        "Card on Shelf/Card: followed its empty lock_panel (Ref<Object>)",
        "Card on Shelf/Card: followed an empty Ref<Object>",
    };
    for (std::size_t index = 0; index < std::size(follow); ++index) {
        SCOPED_TRACE(expected[index]);
        TestGame game;
        Card& card = AddCard(game.Create("Shelf").AddChild("Card"));
        // Lets the card start while it has all it needs, so that no error from the start mixes
        // with the expected one.
        game.Frames(1);
        // A reference to something that is gone is as empty as one that was never set.
        card.lock_panel->DestroyNow();
        card.careless = follow[index];
        // Half a second leaves room for the routine's extra frame and for the call delayed by 0.1
        // s.
        game.Play(0.5f);
        EXPECT_THAT(game.TakeErrors(), ElementsAre(expected[index]));
    }
}

TEST(Needs, AnEmptyNeedIsAnErrorAsItsComponentStarts) {
    TestGame game;
    Object& shelf = game.Create("Shelf");
    // Filled in after it was added, as builders do, and before it starts.
    AddCard(shelf.AddChild("Full"));
    shelf.AddChild("Bare").Add<Card>();
    // Loses its tag again after being filled, so one error is due for it, reported under the name
    // of the derived class.
    AddCard<PlainCard>(shelf.AddChild("Plain")).price_tag = nullptr;
    // AddCard knows only the two inherited fields, so portrait stays empty.
    AddCard<HeroCard>(shelf.AddChild("Hero"));
    shelf.AddChild("Prices").Add<PriceList>();
    shelf.AddChild("Priced").Add<PriceList>().currency = shelf;
    // Inactive, so its card never starts, and its two empty fields are not reported.
    Object& original = shelf.AddChild("Template").SetActive(false);
    original.Add<Card>();
    game.Frames(1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Card on Shelf/Bare starts without its lock_panel (Ref<Object>)",
                                               "Card on Shelf/Bare starts without its price_tag (Ref<Probe>)",
                                               "PlainCard on Shelf/Plain starts without its price_tag (Ref<Probe>)",
                                               "HeroCard on Shelf/Hero starts without its portrait (Ref<Object>)",
                                               "PriceList on Shelf/Prices starts without its currency (Ref<Object>)"));

    // A copy is checked when it starts, and only then.
    Object& copy = original.Copy();
    // The copy is inactive like its original, so there is still nothing to report.
    game.Frames(1);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
    copy.SetActive(true);
    game.Frames(1);
    // Names the clone as the owner, not the template it was made from.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Card on Template(Clone) starts without its lock_panel"),
                                               HasSubstr("Card on Template(Clone) starts without its price_tag")));
}

TEST(Needs, TheShippedGameDoesNotCheckThemAtStart) {
    TestSurroundings surroundings;
    GameSetup setup = surroundings.Setup(1);
    // Switches off the check at the start. The bare card below lacks both its needs, and still
    // nothing may be logged.
    setup.checkNeeds = false;
    Game game(setup);
    game.Create("Bare").Add<Card>();
    game.Step();
    EXPECT_THAT(surroundings.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace rubble
