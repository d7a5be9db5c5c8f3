/*
 * Keeps the crystals and the chosen level in the preferences, with a copy in memory, and the deck
 * in a JSON file of its own. Setters write both the copy and the store, while readers of the plain
 * fields see only the copy, so a refresh has to come before them. The deck's component must load
 * before it saves, and it saves through a routine that may end on a later frame.
 */
#include "modes/tower_defence/progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/scene/container.h"
#include "engine/ui/text.h"
#include "sandbox/saving/notice.h"

namespace rubble::tower_defence {

CrystalManager& CrystalManager::Of(Game& game) { return game.services().ResolveOrBind<CrystalManager>(game.prefs()); }

void CrystalManager::RefreshCrystalNum() { crystal_num = prefs_.GetInt(kKey); }

int CrystalManager::GetCurrentCrystallsNum() {
    RefreshCrystalNum();
    return crystal_num;
}

void CrystalManager::AddCrystals(int amount) {
    // The balance comes from a file, and may be any number.
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits keeps the sum from overflowing before it is clamped: the largest int plus
    // 100 stays the largest int. The bounds are those of int and not zero, so taking 120 from 50
    // leaves -70.
    crystal_num = std::clamp<std::int64_t>(std::int64_t{crystal_num} + amount, Limits::min(), Limits::max());
    prefs_.SetInt(kKey, crystal_num);
}

ChoosedLevelSettings& ChoosedLevelSettings::Of(Game& game) {
    return game.services().ResolveOrBind<ChoosedLevelSettings>(game.prefs());
}

void ChoosedLevelSettings::SetUpNewLvlIndex(int index) {
    lvl_index = index;
    prefs_.SetInt(kKey, index);
}

void ChoosedLevelSettings::RefreshLvlIndex() { lvl_index = prefs_.GetInt(kKey, 0, kLevels); }

int ChoosedLevelSettings::GetCurrentLvlIndex() {
    // Also updates the field, which the level banner reads directly.
    RefreshLvlIndex();
    return lvl_index;
}

void HeroCard::Fields(Json& json) {
    // These names are the keys in the deck's file; after a rename, decks already saved would no
    // longer match.
    json.Field("_hero_type", _hero_type);
    json.Field("isCardEnabled", isCardEnabled);
}

std::filesystem::path SaverCurrentCardsToJson::filePath() const { return game().dataFolder() / kFileName; }

void SaverCurrentCardsToJson::SaveData(const ChoosedCardsListItem& deck) {
    // Another game may be writing in the folder for a moment: the deck is then written on a later frame.
    const Ref<SaverCurrentCardsToJson> saver = *this;
    // The work may run after this call has returned, so it holds its own copy of the deck, and a
    // reference that each callback tests in case the component has been destroyed.
    Run(Persist(
        nullptr, [saver, deck] { return saver ? saver->file_.Save(deck) : Status(Failure{"the deck has gone"}); },
        [saver](const Status& status) {
            if (!saver) return;
            if (!status) return saver->game().log().Warning("{}", status.reason());
            saver->game().log().Info("Data saved to {}", saver->filePath().string());
        }));
}

std::optional<ChoosedCardsListItem> SaverCurrentCardsToJson::LoadData() {
    Log& log = game().log();
    const std::string path = filePath().string();
    log.Info("{}", path);
    // Only warns, and the load below still runs. The error code keeps a failed lookup from
    // throwing.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) log.Warning("File not found: {}", path);

    // Gives the file its path, which SaveData relies on. It happens before the load, so a deck can
    // be saved even when none could be read.
    file_ = RecordFile(path, JsonStyle::Indented);
    std::optional deck = file_.Load<ChoosedCardsListItem>(log);
    if (!deck) return std::nullopt;
    log.Info("Data loaded from {}", path);
    for (HeroCard& card : deck->itemList) {
        // The file may hold any number for a hero. The card is emptied and not removed, so the
        // cards after it keep their cells.
        if (card._hero_type >= Heroes::None && card._hero_type <= Heroes::Hero7) continue;
        log.Warning("The deck names no hero {}, so its cell is left empty", static_cast<int>(card._hero_type));
        card._hero_type = Heroes::None;
    }
    return deck;
}

void CrystalTextManager::OnStart() {
    CrystalManager::Of(game()).RefreshCrystalNum();
    // Fills the label at once, so the first frame doesn't show its old text.
    OnFrame();
}

void CrystalTextManager::OnFrame() {
    // Reads the balance in memory each frame, so a change shows without any notice to this label.
    crystal_num_text->SetText(fmt::format("<sprite=0> {}", CrystalManager::Of(game()).crystal_num));
}

}  // namespace rubble::tower_defence
