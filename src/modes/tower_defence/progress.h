// What tower defence keeps from run to run: the crystals, the chosen level and the deck.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/preferences.h"
#include "engine/core/record_file.h"
#include "engine/scene/component.h"
#include "modes/tower_defence/config.h"

namespace rubble {
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

/// The mode's currency. Changes start from the balance in memory, which the menu has read by then.
class CrystalManager {
public:
    /// Misspelt on purpose: players' preference files hold the balance under this key.
    static constexpr std::string_view kKey = "crystalls";

    explicit CrystalManager(Preferences& prefs) : prefs_(prefs) {}
    static CrystalManager& Of(Game& game);

    int crystal_num = 0;

    void RefreshCrystalNum();
    int GetCurrentCrystallsNum();
    void AddCrystals(int amount);
    void MinusCrystals(int amount) { AddCrystals(-amount); }

private:
    Preferences& prefs_;
};

/// The global index of the level that Fight starts.
class ChoosedLevelSettings {
public:
    static constexpr std::string_view kKey = "cur_lvl_index";
    /// The indexes that a location may list.
    static constexpr Allowed<int> kLevels = {0, 100'000};

    explicit ChoosedLevelSettings(Preferences& prefs) : prefs_(prefs) {}
    static ChoosedLevelSettings& Of(Game& game);

    int lvl_index = 0;

    void SetUpNewLvlIndex(int index);
    void RefreshLvlIndex();
    int GetCurrentLvlIndex();

private:
    Preferences& prefs_;
};

/// A choice of heroes, without their cells.
struct ChoosedHeroes {
    std::vector<Heroes> _heroes;
};

/// A cell of the deck.
struct HeroCard {
    Heroes _hero_type = Heroes::None;
    /// Whether the cell is open at the chosen level.
    bool isCardEnabled = false;

    void Fields(Json& json);
};

struct ChoosedCardsListItem {
    std::vector<HeroCard> itemList;

    void Fields(Json& json) { json.Field("itemList", itemList); }
};

/// Keeps the deck in the data folder. It saves only once it has loaded.
class SaverCurrentCardsToJson : public Component {
public:
    static constexpr std::string_view kFileName = "cardsList.json";

    void SaveData(const ChoosedCardsListItem& deck);
    /// None if the file is missing or bad. An unknown hero reads as `None`.
    std::optional<ChoosedCardsListItem> LoadData();
    std::filesystem::path filePath() const;

private:
    RecordFile file_;
};

/// Shows the crystal balance, which it reads from the store at its start.
class CrystalTextManager : public Component {
public:
    Ref<Text> crystal_num_text;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace rubble::tower_defence
