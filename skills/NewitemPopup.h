#pragma once
// The level-up offer: three cards drawn from the skills not held, the next levels of
// the held ones and, once eight are held, a heal and a few coins. The battle manager
// opens it after pausing the battle; a choice, the skip or nothing closes it. Each
// opening draws once and allows one refresh.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SkillCaster;

class NewitemPopup : public engine::Behaviour {
public:
    static constexpr int kCards = 3;
    static constexpr int kSkillTakenSound = 16;

    enum class Card { Skill, Heal, Coin };

    std::array<engine::Ref<engine::Text>, kCards> skillNames;
    std::array<engine::Ref<engine::Button>, kCards> newItemButtons;
    std::array<engine::Ref<engine::Image>, kCards> skillIcon;
    std::array<engine::Ref<engine::Text>, kCards> skillDesc;
    std::string hp;
    std::string coin;
    engine::ObjectHandle refreshButton;

    std::vector<int> activeItemId;
    std::vector<int> passiveItemId;
    std::vector<int> getSkillId;
    std::vector<int> HpCoin;
    std::array<int, 4> randomItem{};
    std::array<Card, kCards> cardKind{};
    int skillLevel = 0;
    engine::Ref<SkillCaster> castSkill;
    bool canSelect = false;

    void GetSkill(int card);
    void SkipSelectItem();
    void ViewAD();
    void RandomShowItem();
    // The coin card's takings: the battle's coins, and the loot display that shows them.
    static void GrantCoins(int amount);
    // The text of a skill card for a skill at `level` of `maxLv`.
    static std::string SkillDescription(int level, int maxLv, bool active, const std::vector<std::string>& texts);

    void OnEnable() override;

private:
    void DrawHeldCard(int card, int heldCount, int rows);
    void DrawNewSkillCard(int card);
    void DrawHpCoinCard(int card);
    void ShowSkillCard(int card, int index);
    void ShowHpCoinCard(int card, Card kind);
    void Close();
    engine::Routine Settle();

    engine::RoutineHandle settleCo;
};
