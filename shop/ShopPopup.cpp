/*
 * Builds the shop's slots and carries out free claims and jewel purchases. ShowBuyPopup remembers
 * the tapped slot, then either claims a free item at once or fills the confirmation window; BuyOK
 * works on that remembered slot and does nothing without one. What a row gives comes from its
 * title in kGrants or, for a horse, from its mount. When a claim or purchase fails, the wallet
 * labels are refreshed before the window closes.
 */
#include "shop/ShopPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/GoodsManager.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"

namespace S = ShopLayout;

namespace {

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

int AddCurrency(S::Currency currency, int amount) {
    switch (currency) {
        case S::Currency::Coin: return GoodsManager::SetCoin(amount);
        case S::Currency::Jewel: return GoodsManager::SetJewel(amount);
        case S::Currency::EnhanceStone: return GoodsManager::SetEnhanceStone(amount);
        case S::Currency::HolyWater: return GoodsManager::SetHolyWater(amount);
        case S::Currency::FairyDust: return GoodsManager::SetFairyDust(amount);
    }
    return 0;
}

// After a rolled-back grant the labels show what the save holds.
void RefreshWallet() {
    for (S::Currency currency : {S::Currency::Coin, S::Currency::Jewel, S::Currency::EnhanceStone,
                                 S::Currency::HolyWater, S::Currency::FairyDust}) {
        // Adding zero leaves each balance as it is and serves only to update the label.
        AddCurrency(currency, 0);
    }
}

// A missing goods row counts as no jewels, so BuyOK turns away anything that costs more than 0.
int Jewels() {
    const auto goods = BoxManager::Instance()->GetGoods();
    return goods ? goods->Jewel : 0;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid and must not be freed. Titles
// outside the table, such as horses, give nullptr.
const S::Grant* ShopPopup::GrantOf(const std::string& title) {
    const auto found = std::ranges::find(S::kGrants, title, &S::Grant::title);
    return found == S::kGrants.end() ? nullptr : &*found;
}

std::string ShopPopup::IconOf(const Shop& row) {
    if (const S::Grant* grant = GrantOf(row.Title)) return std::string(grant->icon);
    if (row.Type == Global::HorseShopID) {
        if (const auto mount = DBManager::Instance()->GetPetByName(row.Title)) {
            // A mount with Idx 2 gets "pets/mount_2".
            return fmt::format("pets/mount_{}", mount->Idx);
        }
    }
    return {};
}

void ShopPopup::BuildSlots() {
    DBManager* data = DBManager::Instance();
    // ShopLastID is itself a valid id, hence <=. Ids without a row are skipped, as are rows with a
    // cost type other than A or J and types with no tab content.
    for (int idx = 0; idx <= Global::ShopLastID; ++idx) {
        const auto row = data->GetShopItemIdx(idx);
        if (!row || (row->CostType != "A" && row->CostType != "J")) continue;
        if (!contents.contains(row->Type) || !slotTemplate) continue;
        ShopSlot* item = slotTemplate(*row);
        item->shop = this;
        item->SetItem(*row);
        slots.emplace_back(item);
    }
}

void ShopPopup::OnEnable() {
    ShopSlot::RideThis.reset();
}

void ShopPopup::ShowBuyPopup(ShopSlot& item) {
    PlaySound(Global::SelectSFXId);
    slot = &item;
    // Free items skip the confirmation window, and this test comes before the jewel one, so a slot
    // flagged as both is claimed free.
    if (item.isAd) {
        ClaimFree(item);
        return;
    }
    if (!item.isJewel) return;
    if (buyPopup.detail) buyPopup.detail->text = item.shopItem.Detail;
    if (buyPopup.costText) buyPopup.costText->text = engine::CsFormat("{0:#,0}", item.cost);
    if (buyPopup.costIcon) buyPopup.costIcon->sprite = AppManager::Instance()->Icons[1];
    const bool wide = item.shopItem.WideSlot == 1;
    if (buyPopup.itemSlot) {
        buyPopup.itemSlot->SetSizeDelta(wide ? S::kBuyItemWideFrameRect.size : S::kBuyItemFrameRect.size);
    }
    if (buyPopup.itemIcon) {
        buyPopup.itemIcon->sprite = IconOf(item.shopItem);
        buyPopup.itemIcon->rectTransform().SetSizeDelta(S::kBuyIconRect.size * S::kBuyIconScale);
    }
    if (buyPopup.root) buyPopup.root->SetActive(true);
}

// A free claim: the day's count, the next-free time, the quest count and the goods
// are one write.
void ShopPopup::ClaimFree(ShopSlot& item) {
    const S::Grant* grant = GrantOf(item.shopItem.Title);
    // A title without a grant still completes the claim, only without goods.
    const bool claimed = item.CompleteAds([this, grant] { return !grant || GrantGoods(*grant); });
    if (!claimed) {
        RefreshWallet();
        BuyCancel();
        return;
    }
    if (grant && grant->title == S::kFreeCoinTitle) {
        AnalyticsManager::Instance()->AdsView(std::string(S::kFreeCoinAdPosition));
    }
    PlaySound(Global::GetCoinSFXId);
    Announce(kClaimedTitle, kClaimedText);
    BuyCancel();
}

// The quest count is made along with the goods, so a rollback of the surrounding transaction takes
// back both.
bool ShopPopup::GrantGoods(const S::Grant& grant) {
    if (grant.title == S::kFreeJewelTitle) QuestCounter::countQuest(S::kFreeShopQuest, 1);
    AddCurrency(grant.currency, grant.amount);
    return true;
}

void ShopPopup::BuyOK() {
    PlaySound(Global::SelectSFXId);
    ShopSlot* item = slot.get();
    if (!item) return;
    // An exact balance is enough: 50 jewels buy an item that costs 50. When short, the method
    // returns with the purchase window still open and hands its root to the alert.
    if (Jewels() < item->cost) {
        if (alertPopup) alertPopup->Alert(kShortTitle, kShortText, tabs.get(), S::kJewelShopTab, buyPopup.root.get(), true);
        return;
    }
    if (Purchase(*item)) {
        AnalyticsManager::Instance()->UseJewel(std::to_string(item->cost));
        ShowPurchased(*item);
    } else {
        RefreshWallet();
    }
    CloseBuyPopup();
}

// The jewels and what they buy go together or not at all.
bool ShopPopup::Purchase(ShopSlot& item) {
    BoxManager& box = *BoxManager::Instance();
    const S::Grant* grant = GrantOf(item.shopItem.Title);
    // A horse already owned, or one without a pet index, does not qualify. Unless the title has a
    // grant, the purchase then ends before any jewels are taken.
    const bool horse = item.IsHorse() && !item.alreadyExist && item.petIndex >= 0;
    if (!grant && !horse) return false;
    engine::Transaction transaction(box.Db());
    if (!transaction.IsActive()) return false;
    GoodsManager::SetJewel(-item.cost);
    if (horse) {
        const auto mount = DBManager::Instance()->GetPet(item.petIndex);
        // Leaving without Commit drops the transaction, so the jewels taken above are not lost.
        // BuyOK then refreshes the labels.
        if (!mount) return false;
        box.AddPet(*mount);
    } else {
        GrantGoods(*grant);
    }
    return transaction.Commit();
}

void ShopPopup::ShowPurchased(ShopSlot& item) {
    PlaySound(Global::SucceedPurChaseId);
    // The two Korean strings are forms of the object particle, used after a consonant and after a
    // vowel, and the choice depends on how the title ends.
    const std::string bought = Formula::GetCompleteWord(item.shopItem.Title, "을", "를") + kBoughtSuffix;
    if (item.IsHorse()) {
        // Keeps the index inside the four colours: a petIndex of 5 is reported as Black.
        const auto colour = static_cast<std::size_t>(std::clamp(item.petIndex, 0, 3));
        AnalyticsManager::Instance()->GetHorse(std::string(S::kHorseColours[colour]));
        item.SetBuyPet();
    }
    Announce(kBoughtTitle, bought);
}

void ShopPopup::BuyCancel() {
    PlaySound(Global::CancelSFXId);
    ShopSlot::SelectedSlot.reset();
    CloseBuyPopup();
}

void ShopPopup::CloseBuyPopup() {
    if (buyPopup.root) buyPopup.root->SetActive(false);
}

void ShopPopup::Announce(const std::string& title, const std::string& text) {
    if (infoPopup) infoPopup->Info(title, text);
}

// Returns whether there is room to go on. With 95 items the first call warns and returns false,
// and later calls pass because checkInventory stays set; with 100 or more each call refuses.
bool ShopPopup::InvenCheck() {
    const int items = static_cast<int>(BoxManager::Instance()->GetInvenList().size());
    if (items >= S::kFullInventory) {
        if (alertPopup) alertPopup->Alert(kFullText, nullptr, true);
        return false;
    }
    if (items >= S::kNearlyFullInventory && !checkInventory) {
        checkInventory = true;
        if (alertPopup) alertPopup->Alert(engine::CsFormat(kNearlyFullText, items), nullptr, true);
        return false;
    }
    return true;
}
