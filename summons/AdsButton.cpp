/*
 * Runs the rewarded-ad button for a free summon, from its label to the booked use. A label routine
 * compares the stored next free moment with the clock every frame and switches the button on or
 * off. A click checks the remaining uses and the inventory, then hands Grant to the ad client as
 * the reward. Grant draws, books the use through CompleteAds and commits both, and the new moment
 * it stores drives the label from then on.
 */
#include "summons/AdsButton.h"

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "summons/DrawBox.h"
#include "summons/SummonPopup.h"
#include "summons/SummonSettings.h"

namespace S = summon_settings;

namespace {

constexpr const char* kLimitTitle = "안내";
constexpr const char* kLimitPrefix = "광고 시청을 통해 하루에 최대 5번\n";
constexpr const char* kLimitSuffix = " 소환할 수 있습니다.";

}  // namespace

engine::DateTime AdsButton::NextFreeMoment(int usesLeft, engine::DateTime now) {
    // With no use left at 14:20 the result is 00:00 of the next day; with two left it is 14:30.
    if (usesLeft <= 0) return now.Date().AddDays(1);
    return now.AddMinutes(kCoolDownMinutes);
}

void AdsButton::Start() {
    type = adsType == AdsType::Equip ? kEquipRow : kPetRow;
    if (adClient) adClient->adUnitID = RewardAdManager::Instance()->adUnitID_Main;
}

void AdsButton::OnEnable() { StartRoutine(StartTimerAfterDelay()); }

engine::Routine AdsButton::StartTimerAfterDelay() {
    // The label reads the row that Start picks, so the first refresh waits a moment and is not
    // done in OnEnable itself.
    co_await engine::Seconds{kStartDelaySeconds};
    RestartTimer();
}

void AdsButton::RestartTimer() {
    // Stops the former routine first, so that only one writes the label.
    StopRoutine(AdsTimerCo);
    AdsTimerCo = StartRoutine(AdsTimer());
}

engine::Routine AdsButton::AdsTimer() {
    while (true) {
        RefreshLabel();
        co_await engine::NextFrame{};
    }
}

// Returns the Global string itself, so assigning to the result changes the mirror for this
// button's kind.
std::string& AdsButton::StoredDate() const {
    return adsType == AdsType::Equip ? Global::EquipAdsTime : Global::PetAdsTime;
}

int AdsButton::StoredCount() const {
    const auto row = BoxManager::Instance()->GetAdsData(type);
    // A missing row counts as no uses left, which keeps the button from showing an ad.
    return row ? row->AdsCount : 0;
}

void AdsButton::RefreshLabel() {
    BoxManager* box = BoxManager::Instance();
    const engine::DateTime now = engine::Clock::Now();
    std::string& date = StoredDate();
    // A full count is left alone, which spares a database write on every frame of a new day.
    if (StoredCount() <= kDailyUses - 1 && Utility::IsNewDay(Utility::ReturnDate(date), now)) {
        engine::Transaction transaction(box->Db());
        box->ChangeAdsCount(type, kDailyUses);
        box->SyncAdsDate(type, now.ToString());
        // The mirror changes only after the commit. If that fails, the old date stays and the next
        // frame tries again.
        if (transaction.Commit()) date = now.ToString();
    }
    const engine::DateTime next = Utility::ReturnDate(date);
    const int count = StoredCount();
    if (next <= now) {
        buttonText->text = engine::CsFormat(kCountFormat, count);
        button->interactable = true;
        return;
    }
    const std::string left = Formula::SetTimer(next - now);
    buttonText->text = count <= 0 ? kUsedUp + left : left;
    button->interactable = false;
}

void AdsButton::Clicked() {
    SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
    if (StoredCount() <= 0) {
        typeString = adsType == AdsType::Equip ? "장비" : "알";
        // Korean takes 를 after 장비 and 을 after 알, so both particles are handed over with the word.
        infoPopup->Alert(kLimitTitle, kLimitPrefix + Formula::GetCompleteWord(typeString, "을", "를") + kLimitSuffix,
                         nullptr, true);
        return;
    }
    // A free item may not go past the inventory's capacity either.
    if (adsType == AdsType::Equip &&
        static_cast<int>(BoxManager::Instance()->GetInvenList().size()) >= S::kInventoryCapacity) {
        infoPopup->Alert(std::string(S::kNoticeTitle), std::string(S::kInventoryFull), nullptr, true);
        return;
    }
    adClient->grantReward = [this] { Grant(); };
    adClient->ShowRewardAd();
}

// The summon and the booked use are stored together.
void AdsButton::Grant() {
    BoxManager* box = BoxManager::Instance();
    engine::Transaction transaction(box->Db());
    if (!transaction.IsActive()) return;
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (adsType == AdsType::Pet) {
        // The price only selects a single draw here; DrawEgg and DrawItem pass an empty payment. A
        // failed draw leaves before CompleteAds, so no use is booked.
        if (!drawBox->DrawEgg(S::kSinglePrice, false)) return;
        summonPopup->LevelupEgg();
        analytics->AdsView("Gacha_egg_1_ad");
    } else {
        if (!drawBox->DrawItem(S::kSinglePrice, false)) return;
        summonPopup->LevelupEquip();
        analytics->AdsView("Gacha_Item_1_ad");
    }
    CompleteAds();
    transaction.Commit();
}

void AdsButton::CompleteAds() {
    BoxManager* box = BoxManager::Instance();
    const engine::DateTime now = engine::Clock::Now();
    // The first use of a day takes the count from 5 to 4 and sets a ten-minute wait; the fifth
    // takes it to 0 and sets midnight.
    const int left = StoredCount() - 1;
    const engine::DateTime next = NextFreeMoment(left, now);
    box->ChangeAdsCount(type, left);
    box->SyncAdsDate(type, next.ToString());
    StoredDate() = next.ToString();
    buttonText->text = Formula::SetTimer(next - now);
    RestartTimer();
}
