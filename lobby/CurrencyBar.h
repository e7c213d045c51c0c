#pragma once
// The lobby's strip of the five currency amounts. Its labels are the wallet's; the
// wallet's own refresh writes only coins, jewels and stones, so the bar gives holy
// water and fairy dust their first text with a zero change.
#include "core/GoodsManager.h"
#include "engine/ui/RectTransform.h"

class CurrencyBar : public engine::Behaviour {
public:
    // The bar with an icon and a label per currency, icons from AppManager::Icons.
    static GoodsManager* Build(engine::RectTransform& parent);

    // Runs after the wallet's Start on the same object, once its labels are the static ones.
    void Start() override;
};
