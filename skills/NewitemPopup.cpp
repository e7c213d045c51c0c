/*
 * Draws three offer cards and carries out the one chosen. Enabling the object starts a draw:
 * RandomShowItem builds the pools, the Draw methods take entries out of them, and the Show methods
 * fill the card and record its kind. GetSkill later reads cardKind and randomItem, so both must
 * match what the card displays. Choices are ignored until Settle sets canSelect.
 */
#include "skills/NewitemPopup.h"

#include <algorithm>

#include "battle/GameSceneManager.h"
#include "battle/PlayerController.h"
#include "core/AppManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/SkillCaster.h"
#include "skills/SkillSettings.h"
#include "skills/SkillsManager.h"
#include "skills/LootPopup.h"

namespace {

namespace P = skill_settings::Popup;

// A uniformly random entry, taken out of the list.
int TakeRandom(std::vector<int>& list) {
    // The list must not be empty. Erasing the pick keeps one draw from offering the same entry
    // twice.
    const int pick = engine::Random::Range(0, static_cast<int>(list.size()));
    const int value = list[static_cast<size_t>(pick)];
    list.erase(list.begin() + pick);
    return value;
}

std::vector<std::string> LevelTexts(int index) {
    for (const SkillDesc& desc : AppManager::Instance()->skillDescs) {
        if (desc.Idx == index) return {desc.Lv1, desc.Lv2, desc.Lv3, desc.Lv4, desc.Lv5, desc.Lv6, desc.Lv7, desc.Lv8};
    }
    // An unknown index gives an empty list, which TextAt turns into blank text.
    return {};
}

std::string TextAt(const std::vector<std::string>& texts, size_t entry) {
    return entry < texts.size() ? texts[entry] : std::string();
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void NewitemPopup::OnEnable() {
    // ViewAD hides this button, so each opening has to bring it back.
    if (refreshButton) refreshButton->SetActive(true);
    RandomShowItem();
}

// ---- Drawing the offers ----------------------------------------------------------------------

void NewitemPopup::RandomShowItem() {
    canSelect = false;
    activeItemId.clear();
    passiveItemId.clear();
    getSkillId.clear();
    HpCoin = {0, 1};
    const SkillsManager* skills = SkillsManager::Instance();
    const int rows = static_cast<int>(skills->skillCasters.size());
    const int held = skills->getSkillCount;
    // Held skills at their top level are left out, as they have nothing more to offer.
    for (const int index : skills->getSkillIndex) {
        const SkillCaster* caster = skills->Caster(index);
        if (caster && caster->level < caster->MaxLv()) getSkillId.push_back(index);
    }
    if (held < P::kMaxSkills) {
        for (int index = 0; index < rows; ++index) {
            const SkillCaster* caster = skills->Caster(index);
            if (!caster || caster->level >= caster->MaxLv()) continue;
            // Skills already listed as held must not also appear as new ones.
            if (std::find(getSkillId.begin(), getSkillId.end(), index) != getSkillId.end()) continue;
            (caster->skillType == 0 ? activeItemId : passiveItemId).push_back(index);
        }
    } else {
        // The two indices just past the last caster stand for heal and coins, so they share the
        // held pool without clashing with a skill.
        getSkillId.push_back(rows);
        getSkillId.push_back(rows + 1);
    }
    for (int card = 0; card < kCards; ++card) {
        // With a full hand of maxed skills the pool holds only heal and coins. The first two cards
        // use them up and the third falls through to DrawHpCoinCard.
        if (!getSkillId.empty()) {
            DrawHeldCard(card, held, rows);
        } else if (held < P::kMaxSkills) {
            DrawNewSkillCard(card);
        } else {
            DrawHpCoinCard(card);
        }
    }
    // A refresh may come while the earlier wait still runs; left alone, that wait would unlock the
    // new cards too soon.
    StopRoutine(settleCo);
    settleCo = StartRoutine(Settle());
}

void NewitemPopup::DrawHeldCard(int card, int heldCount, int rows) {
    const float chance = Global::isTestPlay ? Global::sameSkillProb : 6.0f;
    // While there is room for another skill, a held one is offered only if this roll succeeds, 6%
    // outside test play. With a full hand the roll is skipped and the card comes from the held
    // pool.
    if (heldCount < P::kMaxSkills && !Formula::PercentageResult(chance)) {
        DrawNewSkillCard(card);
        return;
    }
    const int index = TakeRandom(getSkillId);
    randomItem[static_cast<size_t>(card)] = index;
    if (index == rows) {
        ShowHpCoinCard(card, Card::Heal);
    } else if (index == rows + 1) {
        ShowHpCoinCard(card, Card::Coin);
    } else {
        ShowSkillCard(card, index);
    }
}

// An exhausted pool gives way to the other; with both empty the card heals.
void NewitemPopup::DrawNewSkillCard(int card) {
    const bool passive = engine::Random::Range(0, 100) < P::kPassiveShare;
    std::vector<int>* pool = passive ? &passiveItemId : &activeItemId;
    if (pool->empty()) pool = passive ? &activeItemId : &passiveItemId;
    if (pool->empty()) {
        ShowHpCoinCard(card, Card::Heal);
        return;
    }
    const int index = TakeRandom(*pool);
    randomItem[static_cast<size_t>(card)] = index;
    ShowSkillCard(card, index);
}

void NewitemPopup::DrawHpCoinCard(int card) {
    // Refilled once both are taken, so this card can be drawn any number of times.
    if (HpCoin.empty()) HpCoin = {0, 1};
    ShowHpCoinCard(card, TakeRandom(HpCoin) == 0 ? Card::Heal : Card::Coin);
}

void NewitemPopup::ShowSkillCard(int card, int index) {
    const SkillCaster* caster = SkillsManager::Instance()->Caster(index);
    if (!caster) return;
    const auto c = static_cast<size_t>(card);
    cardKind[c] = Card::Skill;
    skillLevel = caster->level;
    SetText(skillNames[c], caster->skillKorname);
    SetText(skillDesc[c], SkillDescription(caster->level, caster->MaxLv(), caster->skillType == 0, LevelTexts(index)));
    if (skillIcon[c]) skillIcon[c]->sprite = SkillsManager::Instance()->Icon(index);
}

void NewitemPopup::ShowHpCoinCard(int card, Card kind) {
    const auto c = static_cast<size_t>(card);
    cardKind[c] = kind;
    const bool heal = kind == Card::Heal;
    const int rows = static_cast<int>(SkillsManager::Instance()->skillCasters.size());
    // Written here as well because the callers that fall back to a heal or coin card have not set
    // the index.
    randomItem[c] = heal ? rows : rows + 1;
    SetText(skillNames[c], std::string(heal ? P::kHealName : P::kCoinName));
    SetText(skillDesc[c], std::string(heal ? P::kHealText : P::kCoinText));
    if (skillIcon[c]) skillIcon[c]->sprite = heal ? hp : coin;
}

std::string NewitemPopup::SkillDescription(int level, int maxLv, bool active, const std::vector<std::string>& texts) {
    // The texts count from zero, so entry `level` describes the next level: at level 2 of 8 the
    // heading reads 2 → 3 and texts[2] holds the Lv3 text.
    if (level + 1 < maxLv) {
        std::string text = engine::CsFormat("Lv.{0} → Lv.{1} \n", level, level + 1) + "\n";
        if (level <= 6) text += TextAt(texts, static_cast<size_t>(std::max(level, 0)));
        return text;
    }
    const std::string head = active ? engine::CsFormat("Lv.{0} → 진화 \n", level)
                                    : engine::CsFormat("Lv.{0} → Lv.{1}(MAX) \n", level, level + 1);
    // The step to the top level takes the eighth text whatever maxLv is, and an active skill's
    // heading announces its evolution instead of a number.
    return head + TextAt(texts, 7);
}

engine::Routine NewitemPopup::Settle() {
    co_await engine::Seconds{P::kSettleSeconds};
    canSelect = true;
}

// ---- Choices ------------------------------------------------------------------------------

void NewitemPopup::GetSkill(int card) {
    if (!canSelect || card < 0 || card >= kCards) return;
    SkillsManager* skills = SkillsManager::Instance();
    const auto c = static_cast<size_t>(card);
    // Read before the choice is applied, because taking a new skill may change the number held.
    const bool full = skills->getSkillCount >= P::kMaxSkills;
    if (cardKind[c] == Card::Heal) {
        if (PlayerController* hero = GameSceneManager::player.get()) hero->RecoverHP(P::kHealAmount);
    } else if (cardKind[c] == Card::Coin) {
        SoundManager::Instance()->PlaySFX(Global::GetCoinSFXId);
        GrantCoins(P::kCoinAmount);
    } else if (SkillCaster* caster = skills->Caster(randomItem[c])) {
        if (!full) SoundManager::Instance()->PlaySFX(kSkillTakenSound);
        castSkill = caster;
        // Level 0 means the skill is not held yet, so the manager has to add it; a held one only
        // levels up. A caster already at its top level changes nothing, but the popup still
        // closes.
        if (caster->level == 0) {
            skills->GetSkill(randomItem[c]);
        } else if (caster->level < caster->MaxLv()) {
            caster->Levelup();
        }
    }
    Close();
    GameSceneManager::Instance()->Pause(false);
}

void NewitemPopup::GrantCoins(int amount) {
    GameSceneManager* manager = GameSceneManager::Instance();
    manager->coin += amount;
    // AddCoin reads the total from the manager, so the coins must be added first.
    if (manager->lootsPopup) manager->lootsPopup->AddCoin();
}

void NewitemPopup::SkipSelectItem() {
    Close();
    GameSceneManager::Instance()->SkipSelectItem();
}

void NewitemPopup::ViewAD() {
    SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
    // Only OnEnable shows the button again, which limits an opening to one refresh.
    if (refreshButton) refreshButton->SetActive(false);
    RandomShowItem();
}

void NewitemPopup::Close() { gameObject()->SetActive(false); }
