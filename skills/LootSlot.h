#pragma once
// One entry of the collected-loot list: a currency with its battle total, or an item
// picture in its grade frame with how many of it dropped.
#include <optional>
#include <string>
#include <vector>

#include "core/records/EquipStat.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LootSlot : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> itemSprite;  // main picture and the two extra parts
    engine::Ref<engine::Text> eaText;
    engine::Ref<engine::Image> gradeRound;
    std::optional<EquipStat> equipItem;
    int EA = 0;
    // The size of the jewel icon, which every currency icon takes.
    engine::Vec2 Jewel{};
    float equipmentScale = 1.0f;

    // "X" and the count with thousands separators; zero leaves the "X" alone.
    static std::string CountText(int count);

    void ShowCurrency(const std::string& sprite, int total);
    void ShowEquip(const EquipStat& item);
    // Whether this entry shows the item of that kind and id.
    bool Shows(const EquipStat& item) const;
    void AddOne();

private:
    void ShowCount(int count);
};
