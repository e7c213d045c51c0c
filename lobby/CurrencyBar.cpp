/*
 * Builds the five currency pills, hands their labels to a GoodsManager on the same object and
 * returns that wallet to the caller. The bar is created inactive and switched on last, so the
 * wallet has all its labels before it first runs.
 */
#include "lobby/CurrencyBar.h"

#include <string>

#include "core/AppManager.h"
#include "core/UiFactory.h"
#include "lobby/LobbyLayout.h"

namespace {

namespace L = LobbyLayout;

// Pills hang from the bar's left edge by index. Index 4 starts at 4 * 84 = 336 and ends at 414,
// just inside the 420 wide bar; a sixth would not fit. The amount starts empty.
engine::Text* BuildPill(engine::RectTransform& bar, int index, const std::string& icon) {
    const UiRect rect{.anchorMin = {0.0f, 0.5f},
                      .anchorMax = {0.0f, 0.5f},
                      .pivot = {0.0f, 0.5f},
                      .position = {L::kCurrencyPillSpacing * static_cast<float>(index), 0.0f},
                      .size = L::kCurrencyPillSize};
    engine::RectTransform& pill =
        UiFactory::CreateImage(std::string(L::kCurrencyNames[index]), bar, rect, UiStyle::kPanelSmall)->rectTransform();
    UiFactory::CreateImage("Icon", pill, L::kCurrencyIconRect, {.sprite = icon, .preserveAspect = true});
    return UiFactory::CreateText("Amount", pill, L::kCurrencyAmountRect, "", L::kCurrencyAmountStyle);
}

}  // namespace

GoodsManager* CurrencyBar::Build(engine::RectTransform& parent) {
    engine::RectTransform* bar = UiFactory::CreateRect("CurrencyBar", parent, L::kCurrencyBarRect, false);
    const auto& icons = AppManager::Instance()->Icons;
    auto* goods = bar->gameObject()->AddComponent<GoodsManager>();
    // The number picks both the pill's name and its icon, so label, name and icon list must keep
    // one order, and Icons needs at least five entries.
    goods->coinText = BuildPill(*bar, 0, icons[0]);
    goods->jewelText = BuildPill(*bar, 1, icons[1]);
    goods->enhanceStoneText = BuildPill(*bar, 2, icons[2]);
    goods->holywaterText = BuildPill(*bar, 3, icons[3]);
    goods->fairyDustText = BuildPill(*bar, 4, icons[4]);
    bar->gameObject()->AddComponent<CurrencyBar>();
    bar->gameObject()->SetActive(true);
    return goods;
}

void CurrencyBar::Start() {
    GoodsManager::SetHolyWater(0);
    GoodsManager::SetFairyDust(0);
}
