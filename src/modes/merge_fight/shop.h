// The money, and the girls that it buys.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class Text;
}

namespace rubble::merge_fight {

class UIController;

enum class GirlType { Melee, Ranged };

/// Throws for a value that is neither kind.
bool IsRangedType(GirlType type);

class MoneyController : public Component {
public:
    /// Starts every battle with `StartMoney` in place of the stored balance.
    bool HasStartMoney = false;
    /// Given once, to a new player.
    int StartMoney = 0;
    int ExtraMoney = 0;

    void AddMoney(int amount);
    void SpendMoney(int amount) { AddMoney(-amount); }
    void AddMoneyExtra() { AddMoney(ExtraMoney); }
    bool CanPurchase(int cost) const { return balance_ >= cost; }
    void SaveMoney();

private:
    void OnStart() override;

    int balance_ = 0;
    Ref<UIController> ui_;
};

class BuyController : public Component {
public:
    Ref<Text> PriceText, RangedPriceText;
    /// By the number of girls of that kind ever bought. The last price holds from then on.
    std::vector<int> Prices, RangedPrices;

    void BuyGirl() { BuyGirl(GirlType::Melee); }
    void BuyRangedGirl() { BuyGirl(GirlType::Ranged); }
    /// Does nothing without the money or a free place.
    void BuyGirl(GirlType type);

private:
    void OnStart() override { UpdatePrices(); }
    void UpdatePrices();

    int meleePrice_ = 0;
    int rangedPrice_ = 0;
};

}  // namespace rubble::merge_fight
