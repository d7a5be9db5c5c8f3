/*
 * Puts a name together from fixed word lists and a number, after one of four patterns. It keeps no
 * record of earlier names, so a caller that needs a unique one has to compare and draw again.
 */
#include "modes/simulated_multiplayer/player_names.h"

#include "engine/core/random.h"

namespace rubble::simulated_multiplayer {
namespace {

constexpr const char* kTraits[] = {"Rusty",  "Sleepy", "Turbo",  "Wobbly", "Dusty", "Sneaky", "Lucky",  "Grumpy",
                                   "Frosty", "Tiny",   "Jolly",  "Soggy",  "Zippy", "Brave",  "Clumsy", "Fuzzy",
                                   "Spicy",  "Dizzy",  "Mighty", "Quiet",  "Salty", "Rowdy",  "Nifty",  "Crispy"};
constexpr const char* kTitles[] = {"Captain", "Doctor", "Sir", "Lady", "Chief", "Auntie", "Uncle", "Mayor"};
constexpr const char* kThings[] = {"Otter",  "Turnip", "Pebble", "Waffle",  "Badger", "Noodle", "Gecko",  "Spanner",
                                   "Pickle", "Walrus", "Muffin", "Rivet",   "Puffin", "Kettle", "Moose",  "Biscuit",
                                   "Newt",   "Trowel", "Radish", "Pelican", "Gravel", "Yak",    "Teapot", "Wombat"};

// Count is the number of patterns and must stay last. A new pattern placed before it is drawn at
// once, but takes the default form until it has a case of its own.
enum class Pattern { Trait, Title, Number, TraitAndNumber, Count };

}  // namespace

std::string RandomPlayerName(Random& random) {
    const std::string thing = random.Pick(kThings);
    // The upper bound is exclusive, so this is 2 to 99. Two digits at most keep the longest name
    // at 6 + 7 + 2 = 15 characters.
    const std::string number = std::to_string(random.Int(2, 100));
    switch (static_cast<Pattern>(random.Int(0, static_cast<int>(Pattern::Count)))) {
        case Pattern::Trait: return random.Pick(kTraits) + thing;
        case Pattern::Title: return random.Pick(kTitles) + thing;
        case Pattern::Number: return thing + "_" + number;
        default: return random.Pick(kTraits) + thing + number;
    }
}

}  // namespace rubble::simulated_multiplayer
