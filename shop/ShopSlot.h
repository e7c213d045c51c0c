#pragma once
// One offer of a shop tab: a free daily claim (cost type "A"), a jewel purchase
// ("J"), or a horse that, once owned, is ridden and dismounted from the same button.
#include <functional>
#include <string>

#include "core/records/Shop.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ShopPopup;

class ShopSlot : public engine::Behaviour {
public:
    static constexpr const char* kFreeLabel = "Free";
    static constexpr const char* kExhausted = "횟수 소진";
    static constexpr const char* kRideLabel = "탑승하기";
    static constexpr const char* kDismountLabel = "내리기";

    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Image> icon;
    engine::ObjectHandle disCount;
    engine::Ref<engine::Text> disCountText;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> countText;
    engine::ObjectHandle frontImage;  // jewel badge
    engine::ObjectHandle Adimage;     // free badge
    engine::Ref<ShopPopup> shop;

    Shop shopItem;
    int cost = 0;
    bool alreadyExist = false;
    bool isAd = false;
    bool isJewel = false;
    int petIndex = -1;  // the mount of a horse row

    inline static engine::Ref<ShopSlot> SelectedSlot;
    inline static engine::Ref<ShopSlot> RideThis;

    void SetItem(const Shop& item);
    void ClickedBuy();
    // The horse is owned now: its button rides it.
    void SetBuyPet();

    // Counts a claim of this free offer together with `grant`'s writes in one
    // transaction; false when none was left, the grant failed or the save refused.
    bool CompleteAds(const std::function<bool()>& grant);
    bool IsHorse() const;
    int ClaimsLeft() const { return adsCount_; }
    engine::DateTime NextFree() const { return nextFree_; }
    // The horse being ridden shows "내리기"; every other owned horse "탑승하기".
    void DetectRide();

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Settle();
    void LoadClaims();
    void ShowClaims();
    void ShowClaimButton();
    void RestoreNewDay();
    void StoreNextFree(engine::DateTime next);
    void Ride();
    void Dismount();
    void ShowRidden(bool ridden);
    void SetButton(const std::string& label, bool interactable);

    int adsCount_ = 0;
    engine::DateTime nextFree_;
    bool settled_ = false;
};
