#pragma once
// A pass reward as the step's type text names it: a currency, a fixed-grade item
// draw at a level ("UniqueItem,10"), or a pet draw from an egg ("Pet,5").
#include <string>

struct PassReward {
    enum class Kind { None, Coin, Jewel, HolyWater, FairyDust, UniqueItem, EpicItem, LegendItem, Pet, Unknown };

    Kind kind = Kind::None;
    int param = 0;  // item level or egg index; 0 when the text has none

    static PassReward Parse(const std::string& type);
    bool IsCurrency() const { return kind >= Kind::Coin && kind <= Kind::FairyDust; }
    bool IsItemDraw() const { return kind >= Kind::UniqueItem && kind <= Kind::LegendItem; }
    // Grade 3..5 of an item draw.
    int Grade() const;
    std::string Icon() const;
};
