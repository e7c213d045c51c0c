/*
 * Runs the summon window: it sells draws of items and eggs, shows the two summon levels and pages
 * through the chances of each level. A purchase goes from the jewel check, for items also the
 * space check, to Pay, which leaves both storing and payment to the draw box and reports the
 * outcome. The stored data may arrive after the window starts, so the first refresh waits for it.
 * The chance table uses two page objects that trade places after each slide.
 */
#include "summons/SummonPopup.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/GoodsManager.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "summons/DrawBox.h"
#include "summons/SummonSettings.h"

namespace S = summon_settings;

namespace {

constexpr int kSummonQuest = 2;

void PlaySound(int id) { SoundManager::Instance()->PlaySFX(id); }

int StoredItemCount() { return static_cast<int>(BoxManager::Instance()->GetInvenList().size()); }

std::string CountText(int price) { return price == S::kSinglePrice ? "1" : "11"; }

// The price stands for the size of the draw: the single price earns the experience of one, any
// other price that of a set.
int Experience(int price) { return price == S::kSinglePrice ? S::kSingleCount : S::kSetCount; }

// Levels wrap: after 10 comes 1, before 1 comes 10.
int WrappedLevel(int level) { return (level - 1 + S::kTopLevel) % S::kTopLevel + 1; }

}  // namespace

void SummonPopup::Start() { StartRoutine(RefreshWhenSaveIsReady()); }

// On the first opening the stored data may not be there yet; RefreshWhenSaveIsReady then shows the
// button later. On later openings this brings it up to date.
void SummonPopup::OnEnable() {
    if (BoxManager::Instance()->GetExpData()) ShowTutorialButton();
}

// The level methods return without a retry when the data is missing, so they are called only once
// it can be read.
engine::Routine SummonPopup::RefreshWhenSaveIsReady() {
    while (!BoxManager::Instance()->GetExpData()) co_await engine::Seconds{kSaveRetrySeconds};
    LevelupEquip();
    LevelupEgg();
    ShowTutorialButton();
}

// The tutorial's free set is offered until the first counted summon.
void SummonPopup::ShowTutorialButton() {
    const auto quest = BoxManager::Instance()->GetQuest(QuestCounter::kCategory, kSummonQuest);
    // Without a quest record the button is hidden as well.
    if (tutorialButton) tutorialButton->SetActive(quest && quest->Count == 0);
}

void SummonPopup::Notice(std::string_view text) {
    alertPopup->Alert(std::string(S::kNoticeTitle), std::string(text), nullptr, true);
}

// Only checks the balance and takes nothing; the payment happens inside the draw. Missing goods
// data counts as too few jewels.
bool SummonPopup::HasJewels(int price) {
    const auto goods = BoxManager::Instance()->GetGoods();
    if (goods && goods->Jewel >= price) return true;
    alertPopup->Alert(std::string(S::kNoticeTitle), std::string(S::kNoJewels), shopWindow.get(), Global::jewelShopID,
                      shopWindow ? window.get() : nullptr, true);
    return false;
}

void SummonPopup::WarnNearlyFull(int count) { Notice(engine::CsFormat(S::kInventoryNearlyFull, count)); }

bool SummonPopup::InvenCheck() {
    const int count = StoredItemCount();
    if (count >= S::kInventoryCapacity) {
        Notice(S::kInventoryFull);
        return false;
    }
    // The first press on a nearly full inventory is refused with a warning and sets the flag; the
    // next press then goes through. A full inventory is refused above whatever the flag says.
    if (count >= S::kNearlyFullInventory && !checkInventory) {
        checkInventory = true;
        WarnNearlyFull(count);
        return false;
    }
    return true;
}

// Draw takes the payment together with storing the results, so a false return means nothing was
// charged and only the notice follows. Analytics are sent only for a draw that was stored.
bool SummonPopup::Pay(SummonKind kind, int price, SummonCost payment) {
    const bool stored = drawBox->Draw(kind, price, payment);
    GoodsManager::SetJewel(0);
    if (!stored) {
        Notice(S::kStoreFailed);
        return false;
    }
    ShowTutorialButton();
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->UseJewel(std::to_string(price));
    if (kind == SummonKind::Equip) {
        analytics->DrawEquip(CountText(price));
    } else {
        analytics->DrawEgg(CountText(price));
    }
    return true;
}

// Despite its name, quantity is the price in jewels. Jewels are checked first, so a player who
// cannot pay does not use up the nearly full warning.
void SummonPopup::SummonEquip(int quantity) {
    PlaySound(Global::SelectSFXId);
    if (!HasJewels(quantity) || !InvenCheck()) return;
    if (Pay(SummonKind::Equip, quantity, {.jewels = quantity, .experience = Experience(quantity)})) {
        // Cleared only after a successful draw, so the next one warns again, while a retry after a
        // failure is not held up a second time.
        checkInventory = false;
    }
}

void SummonPopup::SummonEgg(int quantity) {
    PlaySound(Global::SelectSFXId);
    if (!HasJewels(quantity)) return;
    Pay(SummonKind::Egg, quantity, {.jewels = quantity, .experience = Experience(quantity)});
}

// shownLevel and shownExp refer to the caller's record of what is on screen, one pair per kind,
// and let an unchanged level return early. They are updated only once the level's row is found, so
// a missing row is tried again on the next call.
void SummonPopup::ShowLevel(SummonKind kind, int& shownLevel, int& shownExp, engine::Slider& slider,
                            engine::Text& levelText, engine::Text& expText) {
    const auto stored = BoxManager::Instance()->GetExpData();
    if (!stored) return;
    const int level = kind == SummonKind::Equip ? stored->EquipSummonLv : stored->PetSummonLv;
    const int exp = kind == SummonKind::Equip ? stored->EquipSummonExp : stored->PetSummonExp;
    // The top level has no further goal: the bar is emptied, the text says so and no row is
    // needed.
    if (level > S::kTopLevel - 1) {
        shownLevel = S::kTopLevel;
        levelText.text = engine::CsFormat(S::kLevelFormat, S::kTopLevel);
        slider.SetValueWithoutNotify(0.0f);
        expText.text = std::string(S::kLevelMax);
        return;
    }
    if (exp == shownExp && level == shownLevel) return;
    const auto row = DBManager::Instance()->GetDrawData(level);
    if (!row) return;
    shownLevel = level;
    shownExp = exp;
    // The maximum is set before the value, so the value is applied to the new range. At least 1
    // keeps the range from being empty when the row asks for 0.
    slider.SetMaxValue(static_cast<float>(std::max(row->Exp, 1)));
    slider.SetValueWithoutNotify(static_cast<float>(exp));
    expText.text = engine::CsFormat(S::kExpFormat, exp, row->Exp);
    levelText.text = engine::CsFormat(S::kLevelFormat, level);
}

void SummonPopup::LevelupEquip() {
    ShowLevel(SummonKind::Equip, equipLevel, equipExp, *equipSlider, *equipLevelText, *equipExpText);
}

void SummonPopup::LevelupEgg() {
    ShowLevel(SummonKind::Egg, eggLevel, eggExp, *eggSlider, *eggLevelText, *eggExpText);
}

void SummonPopup::ShowChancePages(SummonKind kind) {
    PlaySound(Global::SelectSFXId);
    const auto stored = BoxManager::Instance()->GetExpData();
    if (!stored) return;
    pageKind_ = kind;
    // The clamp keeps the first page within the levels that paging can reach.
    curPage = std::clamp(kind == SummonKind::Equip ? stored->EquipSummonLv : stored->PetSummonLv, 1, S::kTopLevel);
    SummonInfoDetail(curPage, curindex);
    pages[static_cast<std::size_t>(curindex)]->SetAnchoredPosition({});
    pages[static_cast<std::size_t>(nextindex)]->SetAnchoredPosition({S::kPageWidth, 0.0f});
    chancePanel->SetActive(true);
}

void SummonPopup::ShowEquipSummonInfo() { ShowChancePages(SummonKind::Equip); }

void SummonPopup::ShowPetSummonInfo() { ShowChancePages(SummonKind::Egg); }

void SummonPopup::SummonInfoDetail(int level, int page) {
    const auto row = DBManager::Instance()->GetDrawData(level);
    // There are two page objects, 0 and 1. When the level has no row, the page keeps its old text.
    if (!row || page < 0 || page > 1) return;
    const std::array values{row->NormalProb, row->RareProb, row->HeroProb,
                            row->UniqueProb, row->EpicProb, row->LegendProb};
    std::string text;
    for (const float value : values) {
        if (!text.empty()) text += "\n";
        text += engine::CsFormat("{0}%", value);
    }
    pageLevels[static_cast<std::size_t>(page)]->text = engine::CsFormat(S::kLevelFormat, level);
    pageValues[static_cast<std::size_t>(page)]->text = text;
}

void SummonPopup::ScrollPage(int page) {
    // A slide uses curindex and nextindex until its end, so presses during it are dropped.
    if (isScrolling) return;
    PlaySound(Global::SelectSFXId);
    scrollCo_ = StartRoutine(SlidePages(page));
}

// The hidden page waits one page width to the side with the next level, then both
// slide; at the end they swap roles.
engine::Routine SummonPopup::SlidePages(int page) {
    isScrolling = true;
    // From level 10 one step forward gives (11 - 1 + 10) % 10 + 1 = 1; from level 1 one step back
    // gives (0 - 1 + 10) % 10 + 1 = 10.
    curPage = WrappedLevel(curPage + page);
    SummonInfoDetail(curPage, nextindex);
    engine::RectTransform& leaving = *pages[static_cast<std::size_t>(curindex)];
    engine::RectTransform& coming = *pages[static_cast<std::size_t>(nextindex)];
    // The sign of page sets the direction. For a step forward at progress 0.25, the old page is a
    // quarter width to the left and the new one three quarters to the right, so they stay one
    // width apart.
    const float side = page > 0 ? S::kPageWidth : -S::kPageWidth;
    coming.SetAnchoredPosition({side, 0.0f});
    for (float progress = 0.0f; progress < 1.0f;) {
        // Capping at 1 makes the last step land exactly on the end positions, however long the
        // frame was.
        progress = std::min(1.0f, progress + S::kPageSpeed * engine::Time::deltaTime);
        leaving.SetAnchoredPosition({-side * progress, 0.0f});
        coming.SetAnchoredPosition({side * (1.0f - progress), 0.0f});
        co_await engine::NextFrame{};
    }
    std::swap(curindex, nextindex);
    isScrolling = false;
}

// The free set skips the jewel and space checks; the set price only selects how many are drawn.
// The button is hidden before the draw, so it cannot be pressed again meanwhile.
void SummonPopup::TutoButton() {
    PlaySound(Global::SelectSFXId);
    if (tutorialButton) tutorialButton->SetActive(false);
    QuestCounter::checkProgress();
    drawBox->DrawItem(S::kSetPrice, false);
}

void SummonPopup::PetInfo() {
    PlaySound(Global::SelectSFXId);
    alertPopup->Alert(std::string(S::kPetInfoTitle), std::string(S::kPetInfoText), nullptr, true);
}

// The chance panel is closed too, so it is not still open when the window returns, and the nearly
// full warning is armed again.
void SummonPopup::Close() {
    PlaySound(Global::CancelSFXId);
    if (chancePanel) chancePanel->SetActive(false);
    checkInventory = false;
    if (window) window->SetActive(false);
}
