#pragma once
// The lobby's shop window: tabs of offers built from the game data's shop rows, the
// confirmation of a jewel purchase, and the inventory check for equipment grants.
// Every grant is written in one transaction with what pays for it and with the
// count that records it, so a crash never grants twice nor takes jewels for nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/AlertPopup.h"
#include "core/records/Shop.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/InfoPopup.h"
#include "lobby/TapWindowManager.h"
#include "shop/ShopLayout.h"
#include "shop/ShopSlot.h"

class ShopPopup : public engine::Behaviour {
public:
    static constexpr const char* kClaimedTitle = "보상완료";
    static constexpr const char* kClaimedText = "보상을 획득했습니다.";
    static constexpr const char* kBoughtTitle = "구매 성공";
    static constexpr const char* kBoughtSuffix = " 성공적으로 구매했습니다.";
    static constexpr const char* kShortTitle = "안내";
    static constexpr const char* kShortText = "보석이 부족합니다.\n상점으로 이동하시겠습니까?";
    static constexpr const char* kFullText = "인벤토리가 가득 찼습니다.";
    static constexpr const char* kNearlyFullText =
        "인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:{0}";

    // Builds a slot under contents[row.Type] for one shop row; set by the scene builder.
    std::function<ShopSlot*(const Shop& row)> slotTemplate;
    std::map<int, engine::Ref<engine::RectTransform>> contents;  // by shop type
    std::vector<engine::Ref<ShopSlot>> slots;

    struct BuyPopup {
        engine::ObjectHandle root;
        engine::Ref<engine::RectTransform> itemSlot;
        engine::Ref<engine::Image> itemIcon;
        engine::Ref<engine::Image> costIcon;
        engine::Ref<engine::Text> detail;
        engine::Ref<engine::Text> costText;
        engine::Ref<engine::Button> baseButton;
    } buyPopup;

    engine::Ref<InfoPopup> infoPopup;
    engine::Ref<AlertPopup> alertPopup;
    engine::Ref<TapWindowManager> tabs;
    bool checkInventory = false;
    engine::Ref<ShopSlot> slot;

    // Creates a slot for every free or jewel row of the data.
    void BuildSlots();
    void ShowBuyPopup(ShopSlot& item);
    void BuyOK();
    void BuyCancel();
    // Whether an equipment grant may go ahead; warns when the inventory is (nearly) full.
    bool InvenCheck();

    static std::string IconOf(const Shop& row);
    static const ShopLayout::Grant* GrantOf(const std::string& title);

    void OnEnable() override;

private:
    void ClaimFree(ShopSlot& item);
    bool GrantGoods(const ShopLayout::Grant& grant);
    bool Purchase(ShopSlot& item);
    void ShowPurchased(ShopSlot& item);
    void Announce(const std::string& title, const std::string& text);
    void CloseBuyPopup();
};
