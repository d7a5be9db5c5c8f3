/*
 * Keeps the balance and sells girls for it. Once loaded, the balance changes along one path that
 * limits, shows and stores it; spending is that path with a negative amount. Prices depend on how
 * many girls of a kind were ever bought, so a purchase is counted and the prices are then worked
 * out again.
 */
#include "modes/merge_fight/shop.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/text.h"
#include "modes/merge_fight/board.h"
#include "modes/merge_fight/game_flow.h"

namespace rubble::merge_fight {
namespace {

// Garbled on purpose: players' preference files hold the mini game's money under these keys.
constexpr std::string_view kBalanceKey = "cascqq";
constexpr std::string_view kStartMoneyGivenKey = "isFicceqq";
constexpr std::string_view kMeleeBoughtKey = "Giww";
constexpr std::string_view kRangedBoughtKey = "Giwa";

int PriceAfter(int purchases, const std::vector<int>& prices) {
    // With prices 10, 20 and 30, a player who has bought 5 pays 30. An empty list makes at()
    // throw.
    return prices.at(std::min<std::size_t>(purchases, prices.size() - 1));
}

}  // namespace

bool IsRangedType(GirlType type) {
    if (type != GirlType::Melee && type != GirlType::Ranged) throw std::invalid_argument("no such kind of girl");
    return type == GirlType::Ranged;
}

void MoneyController::OnStart() {
    Preferences& prefs = game().prefs();
    ui_ = game().Find<UIController>();
    balance_ = HasStartMoney ? StartMoney : prefs.GetInt(kBalanceKey);
    ui_->SetMoneyAmount(static_cast<float>(balance_));
    // The balance is shown before this return, since for a returning player nothing else here
    // would show it.
    if (prefs.GetInt(kStartMoneyGivenKey) != 0) return;
    prefs.SetInt(kStartMoneyGivenKey, 1);
    AddMoney(StartMoney);
}

void MoneyController::AddMoney(int amount) {
    // The sum is made in 64 bits and then limited, so a gain at the top of the range stays at
    // 2147483647 instead of overflowing.
    balance_ = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance_} + amount, INT_MIN, INT_MAX));
    ui_->SetMoneyAmount(static_cast<float>(balance_));
    SaveMoney();
}

void MoneyController::SaveMoney() { game().prefs().SetInt(kBalanceKey, balance_); }

void BuyController::BuyGirl(GirlType type) {
    const bool ranged = IsRangedType(type);
    const int price = ranged ? rangedPrice_ : meleePrice_;
    const auto money = Get<MoneyController>();
    const auto board = Get<NewGirlsLevelUpController>();
    // Both conditions are checked before anything changes, so a refused purchase costs nothing and
    // is not counted.
    if (!money->CanPurchase(price) || !board->CanAddGirl()) return;
    board->AddGirl(type);
    money->SpendMoney(price);
    game().prefs().Increment(ranged ? kRangedBoughtKey : kMeleeBoughtKey);
    UpdatePrices();
}

void BuyController::UpdatePrices() {
    const Preferences& prefs = game().prefs();
    meleePrice_ = PriceAfter(prefs.GetInt(kMeleeBoughtKey, 0, kCounts), Prices);
    rangedPrice_ = PriceAfter(prefs.GetInt(kRangedBoughtKey, 0, kCounts), RangedPrices);
    PriceText->SetText(std::to_string(meleePrice_));
    RangedPriceText->SetText(std::to_string(rangedPrice_));
}

}  // namespace rubble::merge_fight
