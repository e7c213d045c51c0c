/*
 * Every wallet operation goes through Change, which reads the stored goods, adds a signed amount,
 * has BoxManager write the sum and then reads the row back for the label and the return value. The
 * static setters differ only in the column, the store method and the label they hand over. Start
 * must run before the labels can follow, since it copies the scene's label references into the
 * static ones the setters use.
 */
#include "core/GoodsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/BoxManager.h"
#include "engine/text/NumberFormat.h"

int GoodsManager::SaturatedSum(int stored, int change) {
    // The sum is formed in 64 bits, because adding two large ints could overflow before the clamp
    // sees it: 2147483647 + 1 stays 2147483647.
    const int64_t sum = int64_t{stored} + change;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

std::string GoodsManager::LabelText(int amount) {
    if (amount < 1'000'000) return std::to_string(amount);
    // 2500000 becomes "2.5M", while 999999 still shows all its digits.
    if (amount < 1'000'000'000) return engine::CsFormat("{0:F1}M", static_cast<float>(amount) * 0.000001f);
    return engine::CsFormat("{0:F1}B", static_cast<float>(amount) * 0.000000001f);
}

int GoodsManager::Change(int Goods::*column, void (BoxManager::*store)(int), int change,
                         const engine::Ref<engine::Text>& label) {
    BoxManager* box = BoxManager::Instance();
    const auto before = box->GetGoods();
    // Without a goods row nothing is written and the label keeps its text; the 0 returned here is
    // not a balance.
    if (!before) return 0;
    (box->*store)(SaturatedSum((*before).*column, change));
    // Read again instead of reusing the sum, so the label shows what the save really holds.
    const auto after = box->GetGoods();
    const int amount = after ? (*after).*column : 0;
    if (label) label->text = LabelText(amount);
    return amount;
}

int GoodsManager::SetCoin(int coin) { return Change(&Goods::Coin, &BoxManager::SetCoin, coin, coint); }

int GoodsManager::SetJewel(int jewel) { return Change(&Goods::Jewel, &BoxManager::SetJewel, jewel, jewelt); }

int GoodsManager::SetEnhanceStone(int EnhanceStone) {
    return Change(&Goods::EnhanceStone, &BoxManager::SetEnhanceStone, EnhanceStone, enhanceStone);
}

int GoodsManager::SetHolyWater(int holywater) {
    return Change(&Goods::HolyWater, &BoxManager::SetHolyWater, holywater, holywatert);
}

int GoodsManager::SetFairyDust(int fairyDust) {
    return Change(&Goods::FairyDust, &BoxManager::SetFairyDust, fairyDust, fairyDustt);
}

void GoodsManager::Start() {
    coint = coinText;
    jewelt = jewelText;
    enhanceStone = enhanceStoneText;
    holywatert = holywaterText;
    fairyDustt = fairyDustText;
    StartRoutine(RefreshLabels());
}

// Only coins, jewels and stones are refreshed here; holy water and fairy dust
// labels change with their own wallet operations.
engine::Routine GoodsManager::RefreshLabels() {
    co_await engine::Seconds(kRefreshWaitSeconds);
    while (!BoxManager::Instance()->GetGoods()) co_await engine::Seconds(kRefreshWaitSeconds);
    // A change of 0 leaves the amount as it is but passes through Change, which fills the label.
    SetCoin(0);
    SetJewel(0);
    SetEnhanceStone(0);
}
