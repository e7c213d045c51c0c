/*
 * Builds the reward tracks from the step data and the saved rows, then keeps slots, sliders and
 * instant-open controls in line with the save. OnEnable runs the daily reset first, then starts
 * Build or rechecks the goals. When RaiseProgress, Claim, InstantOpen or DailyCheck has something
 * to store, it commits that first and updates the in-memory track afterwards, so a refused save
 * leaves the track as it was. One category index serves pages, saved rows and tracks alike.
 */
#include "shop/PassPopup.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/GoodsManager.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/db/Transaction.h"
#include "engine/time/Clock.h"
#include "shop/ShopLayout.h"

namespace S = ShopLayout;

namespace {

constexpr int kDailyCategory = 0;

int Jewels() {
    const auto goods = BoxManager::Instance()->GetGoods();
    return goods ? goods->Jewel : 0;
}

// Adds up quantities instead of counting list entries, so DrawReward also notices a draw that only
// raises the Quantity of a pet already owned.
int OwnedPets() {
    int pets = 0;
    for (const Pet& pet : BoxManager::Instance()->GetPetList()) pets = GoodsManager::SaturatedSum(pets, pet.Quantity);
    return pets;
}

int StoredPass(int category) {
    const auto row = BoxManager::Instance()->GetBattlePassData(category);
    return row ? row->Pass : 0;
}

}  // namespace

// Only an entry that reads exactly as 1 sets a flag, and entries past n are ignored: "1,,2" with n
// = 4 gives 1, 0, 0, 0.
std::vector<int> PassPopup::ParseFlags(const std::string& list, int n) {
    std::vector<int> flags(static_cast<std::size_t>(std::max(n, 0)), 0);
    std::string_view rest = list;
    for (std::size_t i = 0; i < flags.size() && !rest.empty(); ++i) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        flags[i] = error == std::errc() && end == entry.data() + entry.size() && value == 1 ? 1 : 0;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return flags;
}

// Null also means that the track is not built yet. The pointer goes into a vector that Build still
// appends to, so it must not be kept across a later push_back.
PassPopup::Category* PassPopup::CategoryAt(int c) {
    if (c < 0 || c >= static_cast<int>(categories.size())) return nullptr;
    return &categories[static_cast<std::size_t>(c)];
}

void PassPopup::OnEnable() {
    // Comes before Build and RecheckGoals so that both work from the reset row and kill count on a
    // new day.
    DailyCheck();
    // Reopening the window while Build is still waiting must not start a second one, which would
    // append the tracks twice; the tracks finished so far are rechecked instead.
    if (!built_ && !building_) {
        building_ = true;
        StartRoutine(Build());
        return;
    }
    RecheckGoals();
}

engine::Routine PassPopup::Build() {
    BoxManager& box = *BoxManager::Instance();
    DBManager& data = *DBManager::Instance();
    for (int c = 0; c < static_cast<int>(pages.size()); ++c) {
        std::vector<BattlePassData> steps = data.GetBattlePassDataCategory(c);
        // Stopping at the first category without steps, rather than skipping it, keeps the index
        // in categories equal to the page and save index.
        if (steps.empty()) break;
        while (!box.GetBattlePassData(c)) co_await engine::Seconds{S::kRowWaitSeconds};
        categories.push_back({.steps = std::move(steps)});
        BuildCategory(c, *box.GetBattlePassData(c));
        co_await engine::Seconds{S::kSliderWaitSeconds};
        ShowProgress(c);
    }
    built_ = true;
    building_ = false;
    // The slots were opened from stored progress alone, so goals met since then are picked up
    // here.
    RecheckGoals();
}

void PassPopup::BuildCategory(int c, const BattlePassData& row) {
    Category& category = categories[static_cast<std::size_t>(c)];
    const Page& page = pages[static_cast<std::size_t>(c)];
    const int n = static_cast<int>(category.steps.size());
    category.passlength = n;
    category.Normalpass = ParseFlags(row.GetNormalReward, n);
    category.ExtraPass = ParseFlags(row.GetExtraReward, n);
    // Negative progress, such as the -1 DailyCheck passes to SetPass, counts as no open steps.
    category.passCount = std::max(row.Pass, 0);
    if (engine::Slider* slider = page.slider.get()) {
        slider->rectTransform().SetSizeDelta({static_cast<float>(n) * S::kStepWidth, S::kSliderHeight});
        // One slider unit is one step, so ShowProgress can set passCount as the value directly.
        slider->SetMaxValue(static_cast<float>(n));
        slider->SetValueWithoutNotify(0.0f);
    }
    for (int i = 0; i < n; ++i) {
        const BattlePassData& step = category.steps[static_cast<std::size_t>(i)];
        const auto flag = [&](const std::vector<int>& flags) { return flags[static_cast<std::size_t>(i)]; };
        category.NormalPassSlot.emplace_back(
            CreateSlot(c, i, false, step.NormalRewardType, step.NormalReward, flag(category.Normalpass)));
        PassSlot* extra = nullptr;
        // A step has one extra slot at most, and the ad reward wins when both types are filled in.
        if (step.AdRewardType != "-") {
            extra = CreateSlot(c, i, true, step.AdRewardType, step.AdReward, flag(category.ExtraPass));
        } else if (step.PassRewardType != "-") {
            extra = CreateSlot(c, i, true, step.PassRewardType, step.PassReward, flag(category.ExtraPass));
        }
        // A step without an extra reward still adds a null entry, so that index i means the same
        // step in both slot lists. Loops over the slots have to test for null.
        category.ExtraPassSlot.emplace_back(extra);
    }
    CreateInstantOpen(c, category.passCount);
}

// The category must already hold its steps and passCount, since both are read here. The slot's
// fields are filled in before Init is called.
PassSlot* PassPopup::CreateSlot(int c, int i, bool extra, const std::string& type, int value, int claimedFlag) {
    const Category& category = categories[static_cast<std::size_t>(c)];
    const BattlePassData& step = category.steps[static_cast<std::size_t>(i)];
    PassSlot* slot = slotTemplate(*pages[static_cast<std::size_t>(c)].strip, i, extra);
    const PassGoal goal = PassGoal::Of(step);
    slot->popup = this;
    slot->category = c;
    slot->idx = i;
    slot->quest = goal.quest;
    slot->questCount = goal.questCount;
    slot->rewardType = type;
    slot->rewardTypes = PassReward::Parse(type);
    slot->rewardValue = value;
    slot->isExtra = extra;
    slot->isAD = extra && step.AdRewardType != "-";
    slot->isPass = extra && !slot->isAD;
    PassSlot::State state = PassSlot::Locked;
    // Progress counts steps while i starts at 0: with passCount 3, slots 0 to 2 are open and slot
    // 3 is locked. A claim flag overrides either state.
    if (category.passCount >= i + 1) state = PassSlot::Open;
    if (claimedFlag == 1) state = PassSlot::Claimed;
    slot->Init(state, extra ? std::string() : PassGoal::Text(step));
    return slot;
}

void PassPopup::CreateInstantOpen(int category, int idx) {
    const Category* track = CategoryAt(category);
    if (!track || category >= static_cast<int>(pages.size())) return;
    PassinstantOpen* control = pages[static_cast<std::size_t>(category)].instant.get();
    if (!control) return;
    control->popup = this;
    control->category = category;
    control->idx = std::max(idx, 0);
    // idx is the next step to buy, equal to the number already open. With 3 of 10 open the control
    // sits at index 3, the fourth step; at 10 nothing is left to buy and it is hidden.
    control->gameObject()->SetActive(control->idx < track->passlength);
    control->Move(control->idx);
}

void PassPopup::ShowProgress(int c) {
    const Category* category = CategoryAt(c);
    if (!category || c >= static_cast<int>(pages.size())) return;
    if (engine::Slider* slider = pages[static_cast<std::size_t>(c)].slider.get()) {
        slider->SetValueWithoutNotify(static_cast<float>(category->passCount));
    }
}

void PassPopup::RecheckGoals() {
    for (Category& category : categories) {
        for (const auto& slot : category.NormalPassSlot) {
            if (slot) slot->CheckGoal();
        }
        for (const auto& slot : category.ExtraPassSlot) {
            if (slot) slot->CheckGoal();
        }
    }
}

// Opens every step up to the new progress, whatever the goals of the steps between: going from 2
// to 5 opens the third, fourth and fifth together.
void PassPopup::RaiseProgress(int c, int pass) {
    Category* category = CategoryAt(c);
    if (!category || pass <= category->passCount) return;
    BoxManager& box = *BoxManager::Instance();
    const int stored = StoredPass(c);
    // InstantOpen arrives here with its progress already stored, so the write is skipped and only
    // the window is updated.
    if (pass > stored) {
        engine::Transaction transaction(box.Db());
        if (!transaction.IsActive()) return;
        box.SetPass(pass, c);
        if (pass >= category->passlength) box.SetCompletePass(c);
        // Returning before passCount changes lets a later call with the same progress try again.
        if (!transaction.Commit()) return;
    }
    category->passCount = std::max(pass, stored);
    // Stored progress may exceed the number of steps, so the loop is capped to stay within the
    // slot lists.
    for (int i = 0; i < std::min(category->passCount, category->passlength); ++i) {
        for (const auto* track : {&category->NormalPassSlot, &category->ExtraPassSlot}) {
            PassSlot* slot = (*track)[static_cast<std::size_t>(i)].get();
            // Claimed slots are left alone; unlocking them would offer a paid reward again.
            if (slot && slot->state() == PassSlot::Locked) slot->Unlock();
        }
    }
    ShowProgress(c);
    CreateInstantOpen(c, category->passCount);
}

bool PassPopup::Claim(PassSlot& slot) {
    Category* category = CategoryAt(slot.category);
    BoxManager& box = *BoxManager::Instance();
    const auto row = box.GetBattlePassData(slot.category);
    if (!category || !row || slot.idx < 0 || slot.idx >= category->passlength) return false;
    // The save decides: a flag already set or a step not yet open pays nothing.
    std::vector<int> flags = ParseFlags(slot.isExtra ? row->GetExtraReward : row->GetNormalReward,
                                        category->passlength);
    const auto at = static_cast<std::size_t>(slot.idx);
    if (flags[at] == 1) {
        slot.ShowClaimed();
        return false;
    }
    // The slot at index 2 is the third step and needs a stored Pass of at least 3.
    if (row->Pass < slot.idx + 1) return false;
    // Checked before anything is written, so a refusal by the inventory check leaves both flag and
    // reward untouched.
    if (slot.rewardTypes.IsItemDraw() && shop && !shop->InvenCheck()) return false;
    flags[at] = 1;
    {
        engine::Transaction transaction(box.Db());
        if (!transaction.IsActive()) return false;
        if (slot.isExtra) {
            box.SetgetExtraReward(flags, slot.category);
        } else {
            box.SetgetNormalReward(flags, slot.category);
        }
        // The reward is granted first, and a failed grant skips Commit, so the flag is not
        // committed for a reward that was not given.
        if (!GrantReward(slot.rewardTypes, slot.rewardValue) || !transaction.Commit()) {
            // These setters take an amount to add, not a new total, so 0 leaves the balance
            // unchanged.
            GoodsManager::SetCoin(0);
            GoodsManager::SetJewel(0);
            return false;
        }
    }
    (slot.isExtra ? category->ExtraPass : category->Normalpass) = flags;
    // Reached only after the commit; until then the slot keeps its state and can be claimed again.
    slot.ShowClaimed();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(Global::GetCoinSFXId);
    if (guidePopup) guidePopup->Alert(kClaimedTitle, kClaimedText, nullptr, false);
    return true;
}

bool PassPopup::GrantReward(const PassReward& reward, int value) {
    switch (reward.kind) {
        case PassReward::Kind::Coin: GoodsManager::SetCoin(value); return true;
        case PassReward::Kind::Jewel: GoodsManager::SetJewel(value); return true;
        case PassReward::Kind::HolyWater: GoodsManager::SetHolyWater(value); return true;
        case PassReward::Kind::FairyDust: GoodsManager::SetFairyDust(value); return true;
        case PassReward::Kind::UniqueItem:
        case PassReward::Kind::EpicItem:
        case PassReward::Kind::LegendItem:
        case PassReward::Kind::Pet: return DrawReward(reward);
        // A kind without a payout counts as failure, which makes Claim give up instead of marking
        // the step as paid.
        default: return false;
    }
}

// Success is judged by comparing what is owned before and after the draw: one more inventory entry
// for items, a higher total quantity for pets.
bool PassPopup::DrawReward(const PassReward& reward) {
    DrawBox* box = drawBox.get();
    if (!box) return false;
    BoxManager& save = *BoxManager::Instance();
    if (reward.IsItemDraw()) {
        const std::size_t before = save.GetInvenList().size();
        box->SpecificDraw(reward.Grade(), reward.param);
        return save.GetInvenList().size() > before;
    }
    const int before = OwnedPets();
    box->SpecificDrawPet(reward.param);
    return OwnedPets() > before;
}

void PassPopup::AskInstantOpen(PassinstantOpen& control) {
    if (!guidePopup) return;
    AlertPopup& alert = *guidePopup;
    // The price shown is the text kInstantCost, while InstantOpen charges kInstantOpenCost, so a
    // price change has to touch both.
    alert.EventAlert(AppManager::Instance()->Icons[1], kInstantTitle, kInstantText, kInstantCostName, kInstantCost);
    if (!alert.eventButton) return;
    // The alert is shared, and a listener left from an earlier question would run along with this
    // one.
    alert.eventButton->onClick.RemoveAllListeners();
    alert.eventButton->onClick.AddListener(
        [popup = engine::Ref<AlertPopup>(&alert), target = engine::Ref<PassinstantOpen>(&control)] {
            // InstantOpen may need this same popup for the shortage alert, so the question is
            // answered first. Both references are tested at click time because either object may
            // be gone by then.
            if (popup) popup->ClickedOK();
            if (target) target->InstantOpen();
        });
}

bool PassPopup::InstantOpen(PassinstantOpen& control) {
    Category* category = CategoryAt(control.category);
    if (!category || control.idx >= category->passlength) return false;
    if (Jewels() < S::kInstantOpenCost) {
        if (guidePopup) guidePopup->Alert(kShortTitle, kShortText, shopTabs.get(), S::kJewelShopTab, gameObject(), true);
        return false;
    }
    BoxManager& box = *BoxManager::Instance();
    // With 3 steps stored and the control at index 3 this gives 4. Taking the maximum keeps a
    // control that lags behind from lowering the stored progress.
    const int pass = std::max(StoredPass(control.category), control.idx + 1);
    {
        engine::Transaction transaction(box.Db());
        if (!transaction.IsActive()) return false;
        // The price and the progress share one transaction, so neither is committed without the
        // other.
        GoodsManager::SetJewel(-S::kInstantOpenCost);
        box.SetPass(pass, control.category);
        if (pass >= category->passlength) box.SetCompletePass(control.category);
        if (!transaction.Commit()) {
            GoodsManager::SetJewel(0);
            return false;
        }
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(Global::SucceedPurChaseId);
    // The progress is already stored, so this only opens the slots and moves the slider and the
    // control.
    RaiseProgress(control.category, pass);
    return true;
}

bool PassPopup::DailyCheck() {
    BoxManager& box = *BoxManager::Instance();
    const auto login = box.GetLastLoginData();
    const engine::DateTime now = engine::Clock::Now();
    if (!login || !Utility::IsNewDay(Utility::ReturnDate(login->LastLoginTime), now)) return false;
    // Counted from the game data because this runs before Build has filled categories.
    const auto steps = static_cast<int>(DBManager::Instance()->GetBattlePassDataCategory(kDailyCategory).size());
    const std::vector<int> zeros(static_cast<std::size_t>(steps), 0);
    engine::Transaction transaction(box.Db());
    if (!transaction.IsActive()) return false;
    box.ResetTodayKillEnemy();
    box.SetPass(-1, kDailyCategory);
    box.ResetpassData(kDailyCategory, zeros, zeros);
    box.ResetAds();
    // The login time is stored together with the resets. If the save refuses, the old date stays
    // and the next OnEnable tries the whole reset again.
    box.SyncLastLoginTIme(now.ToString());
    if (!transaction.Commit()) return false;
    ResetDailyTrack();
    return true;
}

void PassPopup::ResetDailyTrack() {
    Category* category = CategoryAt(kDailyCategory);
    // On the first opening there is no track yet, and Build will read the reset row by itself.
    if (!category) return;
    category->passCount = 0;
    std::ranges::fill(category->Normalpass, 0);
    std::ranges::fill(category->ExtraPass, 0);
    for (const auto* track : {&category->NormalPassSlot, &category->ExtraPassSlot}) {
        for (const auto& slot : *track) {
            // Claimed slots are locked again too, since their flags were cleared above.
            if (slot) slot->Relock();
        }
    }
    ShowProgress(kDailyCategory);
    CreateInstantOpen(kDailyCategory, 0);
}
