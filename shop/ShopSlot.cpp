/*
 * Drives one shop offer: a free claim with its countdown, a jewel price, or a horse that is ridden
 * and dismounted. SetItem fills the slot from a data row. Each enable then starts Settle, which
 * re-reads the saved state after a short wait, and from then on Update refreshes a free offer
 * every frame. A claim, a daily reset or a change of mount is saved first, and the slot's fields,
 * labels and the Global values follow once the save has succeeded. RideThis is shared by all slots
 * and names the one whose mount is out.
 */
#include "shop/ShopSlot.h"

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "shop/ShopLayout.h"
#include "shop/ShopPopup.h"

namespace S = ShopLayout;

namespace {

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Every type other than the coin shop shares the jewel string, so slots of one type read and
// overwrite the same next-free time.
std::string& StoredNextFree(int type) {
    return type == Global::coinShopID ? Global::CoinAdsTime : Global::JewelAdsTime;
}

}  // namespace

bool ShopSlot::IsHorse() const { return shopItem.Type == Global::HorseShopID; }

void ShopSlot::SetItem(const Shop& item) {
    shopItem = item;
    cost = item.Cost;
    SetText(itemName, item.Title);
    SetText(detail, item.Detail);
    isAd = item.CostType == "A";
    isJewel = item.CostType == "J";
    SetActive(Adimage, isAd);
    SetActive(frontImage, isJewel);
    if (isAd) {
        LoadClaims();
        ShowClaimButton();
        ShowClaims();
    }
    if (isJewel) SetButton(engine::CsFormat("{0:#,0}", cost), true);
    if (IsHorse()) {
        // A title without a matching mount leaves petIndex as it was, -1 on a fresh slot, which
        // counts as not owned.
        if (const auto mount = DBManager::Instance()->GetPetByName(item.Title)) petIndex = mount->Idx;
        alreadyExist = petIndex >= 0 && BoxManager::Instance()->GetPet(petIndex).has_value();
        if (alreadyExist) DetectRide();
    }
    SetActive(disCount, !item.DisCount.empty());
    SetText(disCountText, item.DisCount);
}

void ShopSlot::SetBuyPet() {
    SetActive(frontImage, false);
    alreadyExist = true;
    SetButton(kRideLabel, true);
}

void ShopSlot::DetectRide() {
    if (!alreadyExist) return;
    const bool ridden = Global::selectedVehicleID == petIndex;
    if (ridden) RideThis = this;
    ShowRidden(ridden);
}

void ShopSlot::ShowRidden(bool ridden) {
    SetActive(frontImage, false);
    SetButton(ridden ? kDismountLabel : kRideLabel, true);
}

void ShopSlot::ClickedBuy() {
    if (IsHorse() && alreadyExist) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(Global::SelectSFXId);
        if (RideThis == this) {
            Dismount();
        } else {
            Ride();
        }
        return;
    }
    SelectedSlot = this;
    if (shop) shop->ShowBuyPopup(*this);
}

void ShopSlot::Dismount() {
    if (!BoxManager::Instance()->SetAccomPet(petIndex, 0)) return;
    RideThis.reset();
    Global::selectedVehicleID = -1;
    ShowRidden(false);
}

// The old mount comes off and the new one goes on in one step, so the hero never
// keeps the speed of both.
void ShopSlot::Ride() {
    BoxManager& box = *BoxManager::Instance();
    // Taken before RideThis changes, because the old slot's button has to be relabelled after the
    // commit. A failed write returns earlier, so the old mount is still shown as ridden.
    ShopSlot* previous = RideThis.get();
    engine::Transaction transaction(box.Db());
    if (!transaction.IsActive()) return;
    if (previous && !box.SetAccomPet(previous->petIndex, 0)) return;
    if (!box.SetAccomPet(petIndex, 1) || !transaction.Commit()) return;
    if (previous) previous->ShowRidden(false);
    RideThis = this;
    Global::selectedVehicleID = petIndex;
    ShowRidden(true);
}

// Free claims

void ShopSlot::LoadClaims() {
    const auto ads = BoxManager::Instance()->GetAdsData(shopItem.Type);
    adsCount_ = ads ? ads->AdsCount : 0;
    nextFree_ = Utility::ReturnDate(StoredNextFree(shopItem.Type));
}

bool ShopSlot::CompleteAds(const std::function<bool()>& grant) {
    BoxManager& box = *BoxManager::Instance();
    // Claims are read again from the save before they are checked, so the decision doesn't rest on
    // what the label last showed.
    LoadClaims();
    const engine::DateTime now = engine::Clock::Now();
    if (adsCount_ <= 0 || nextFree_ > now) return false;
    const int left = adsCount_ - 1;
    // With three claims left at 14:00 the count becomes 2 and the next one opens kClaimWaitMinutes
    // later. With one left it becomes 0 and the offer waits until 00:00 tomorrow. Test play skips
    // the wait between claims but not the wait for midnight.
    engine::DateTime next = now.AddMinutes(S::kClaimWaitMinutes);
    if (left <= 0) next = now.Date().AddDays(1);
    if (Global::isTestPlay && left > 0) next = now;
    engine::Transaction transaction(box.Db());
    if (!transaction.IsActive()) return false;
    box.ChangeAdsCount(shopItem.Type, left);
    box.SyncAdsDate(shopItem.Type, next.ToString());
    if (shopItem.Type == Global::jewelShopID) QuestCounter::countQuest(S::kFreeShopQuest, 1);
    // The grant runs while the transaction is open, so it must do its writes on the same database
    // and report failure by returning false, which skips the commit.
    if ((grant && !grant()) || !transaction.Commit()) return false;
    adsCount_ = left;
    StoreNextFree(next);
    ShowClaimButton();
    ShowClaims();
    return true;
}

void ShopSlot::StoreNextFree(engine::DateTime next) {
    nextFree_ = next;
    StoredNextFree(shopItem.Type) = next.ToString();
}

void ShopSlot::ShowClaims() {
    if (adsCount_ <= 0) {
        SetText(countText, kExhausted);
        return;
    }
    // For a free row the cost is displayed as the total: 2 claims left with a cost of 3 reads "2 /
    // 3".
    SetText(countText, engine::CsFormat("{0} / {1}", adsCount_, cost));
}

void ShopSlot::ShowClaimButton() {
    const engine::DateTime now = engine::Clock::Now();
    if (adsCount_ > 0 && nextFree_ <= now) {
        SetButton(kFreeLabel, true);
        return;
    }
    SetButton(Formula::SetTimer(nextFree_ - now), false);
}

// A new calendar day since the stored next-free time gives the day's claims back. An
// exhausted offer waits for the next midnight itself, so reaching it is the new day.
void ShopSlot::RestoreNewDay() {
    const engine::DateTime now = engine::Clock::Now();
    const bool midnightReached = adsCount_ <= 0 && nextFree_ <= now;
    // A full count returns at once, which also keeps this per-frame check from writing again after
    // a reset. If the commit fails the fields stay unchanged, so the next frame tries again.
    if (adsCount_ >= S::kFullDailyClaims || !(Utility::IsNewDay(nextFree_, now) || midnightReached)) return;
    BoxManager& box = *BoxManager::Instance();
    engine::Transaction transaction(box.Db());
    if (!transaction.IsActive()) return;
    box.SyncAdsDate(shopItem.Type, now.ToString());
    box.ChangeAdsCount(shopItem.Type, S::kFullDailyClaims);
    if (!transaction.Commit()) return;
    adsCount_ = S::kFullDailyClaims;
    StoreNextFree(now);
    ShowClaims();
}

void ShopSlot::OnEnable() {
    // Holds Update back until Settle has loaded the claims, so no reset is judged on old values.
    settled_ = false;
    StartRoutine(Settle());
}

engine::Routine ShopSlot::Settle() {
    co_await engine::Seconds{S::kSlotSettleSeconds};
    if (IsHorse()) {
        alreadyExist = petIndex >= 0 && BoxManager::Instance()->GetPet(petIndex).has_value();
        DetectRide();
    }
    if (isAd) {
        LoadClaims();
        ShowClaims();
        if (adsCount_ <= 0) SetButton(std::string(), false);
        settled_ = true;
    }
}

void ShopSlot::Update() {
    if (!isAd || !settled_) return;
    RestoreNewDay();
    ShowClaimButton();
}

void ShopSlot::SetButton(const std::string& label, bool interactable) {
    if (button) button->interactable = interactable;
    // An empty label keeps the current text, which lets Settle disable an exhausted offer without
    // blanking its button.
    if (!label.empty()) SetText(buttonText, label);
}
