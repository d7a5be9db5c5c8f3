/*
 * Makes a row for each item, counts watched videos against its price, then runs a timed bar and
 * records the item as downloaded. Both a met price and a full bar lead to
 * CheckIsAlreadyDownloaded, which sets the row's look and has the cards manager show the matching
 * cards. The preferences, keyed by item name, are the state these classes share, so a row needs
 * its name before anything else in it runs.
 */
#include "sandbox/menus/downloads.h"

#include <fmt/core.h>

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {
namespace {

constexpr float kShortestDownload = 1;
constexpr float kLongestDownload = 4;

bool IsDownloaded(Game& game, const std::string& item) { return game.prefs().GetInt(keys::Downloaded(item)) == 1; }

}  // namespace

void DownLoadableContScript::OnStart() {
    for (DownloadItem& item : Items) {
        Object& row = _item_ui_obj->Copy(_item_ui_obj->parent()).SetName(item.name + " DownloadContent");
        const Ref<DownloadItemUIScript> script = row.Get<DownloadItemUIScript>();
        // The copy is as inactive as its template, so name and price are in place before the row
        // is switched on and Refresh reads them.
        script->SetUpItem(item);
        row.SetActive(true);
        item.download_but_script = script;
    }
}

void DownloadItemUIScript::SetUpItem(const DownloadItem& item) {
    it_name = item.name;
    price_in_rewards = item.price_in_rewards;
    asset_bundle_name = item.asset_bundle_name;
    name_text->SetText(item.name);
    type_text->SetText(item.type);
    it_icon->sprite = item.icon;
    it_icon->object().SetLocalScale(item.icon_scale);
}

void DownloadItemUIScript::OnStart() { downloading_time = game().random().Float(kShortestDownload, kLongestDownload); }

void DownloadItemUIScript::DownloadButtonClick(Ref<Button> button) {
    download_clicked = true;
    button->interactable = false;
}

void DownloadItemUIScript::OnFixedStep() {
    if (!download_clicked) return;
    if (loading_progress < 1) {
        // A downloading_time of 2 fills the bar in 2 seconds of fixed steps, as each adds
        // kFixedStep / 2. The cap stops it at exactly 1, and the step after that finishes the
        // download.
        loading_progress = std::min(loading_progress + Clock::kFixedStep / downloading_time, 1.0f);
        loading_bar_image->SetFillAmount(loading_progress);
        download_text->SetText("LOADING...");
    } else {
        download_clicked = false;
        CardDownloaded();
    }
}

void DownloadItemUIScript::CardDownloaded() {
    loading_bar_image->object().SetActive(false);
    // Must come before the check, which reads this preference to choose the row's look.
    game().prefs().SetInt(keys::Downloaded(it_name), 1);
    CheckIsAlreadyDownloaded();
}

void DownloadItemUIScript::CheckIsAlreadyDownloaded() {
    const bool isDownloaded = IsDownloaded(game(), it_name);
    free_download_icon->SetActive(!isDownloaded);
    download_text->SetText(isDownloaded ? "DOWNLOADED" : "DOWNLOAD");
    if (!isDownloaded) return;
    download_button->interactable = false;
    download_manager_obj->Get<DownloadableRealCardsManagerScript>()->CheckAndTurnDownloadedCards();
}

void DownloadButtonRewardManager::ADwatched() {
    game().prefs().Increment(keys::VideosWatched(Get<DownloadItemUIScript>()->ReturnItName()));
    Refresh();
}

void DownloadButtonRewardManager::Refresh() {
    DownloadItemUIScript& row = *Get<DownloadItemUIScript>();
    numOfneededRewards = row.ReturnPriceInRewards();
    curWatchedRewards = game().prefs().GetInt(keys::VideosWatched(row.ReturnItName()), 0, kCounts);
    // With a price of 3 and 2 watched the row shows "2/3"; the third video takes the marker off. A
    // price of 0 is paid at once.
    const bool isPaid = curWatchedRewards >= numOfneededRewards;
    reward_icon->SetActive(!isPaid);
    if (isPaid) return row.CheckIsAlreadyDownloaded();
    reward_watchNum_text->SetText(fmt::format("{}/{}", curWatchedRewards, numOfneededRewards));
}

void DownloadableRealCardsManagerScript::CheckAndTurnDownloadedCards() {
    for (const auto& [card, item, isCardOn] : cards) {
        // Only switches cards on: one whose item is not downloaded keeps the state it had.
        if (card && isCardOn && IsDownloaded(game(), item)) card->SetActive(true);
    }
}

void DownloadPanelManager::OnStart() { new_notificator->SetActive(game().prefs().GetInt(keys::kDownloadsOpened) == 0); }

void DownloadPanelManager::TurnDownloadContPanel(bool turn) {
    menu_bottom->SetActive(!turn);
    download_cont_button->SetActive(!turn);
    download_cont_panel->SetActive(turn);
    if (!turn) return;
    game().prefs().SetInt(keys::kDownloadsOpened, 1);
    new_notificator->SetActive(false);
}

}  // namespace rubble
