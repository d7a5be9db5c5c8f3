#pragma once

#include <string_view>

namespace rubble::merge_fight {

enum class TagType { Character, SinglePlace, EnemyCharacter };

/// The tags by which girls, places of the board and enemies are told apart.
class TagManager {
public:
    static constexpr std::string_view GetTag(TagType type) { return kTags[static_cast<int>(type)]; }

private:
    static constexpr std::string_view kTags[] = {"Character", "SinglePlace", "EnemyCharacter"};
};

}  // namespace rubble::merge_fight
