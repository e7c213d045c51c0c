/*
 * Reads reward texts such as "UniqueItem,2" into a kind and a number, and gives the draw grade and
 * the icon that go with them. Parse does the text work, and Grade and Icon only switch on the
 * stored kind, so a new kind needs a table entry as well as its cases in the switches.
 */
#include "shop/PassReward.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "core/AppManager.h"
#include "shop/ShopLayout.h"

namespace S = ShopLayout;

namespace {

constexpr std::array<std::pair<std::string_view, PassReward::Kind>, 8> kKinds{{
    {"Coin", PassReward::Kind::Coin},
    {"Jewel", PassReward::Kind::Jewel},
    {"HolyWater", PassReward::Kind::HolyWater},
    {"FairyDust", PassReward::Kind::FairyDust},
    {"UniqueItem", PassReward::Kind::UniqueItem},
    {"EpicItem", PassReward::Kind::EpicItem},
    {"LegendItem", PassReward::Kind::LegendItem},
    {"Pet", PassReward::Kind::Pet},
}};

constexpr int kEggGrades = 6;

}  // namespace

// A missing, negative or unreadable number leaves param at its default while the kind still
// counts. Nothing is trimmed, so a space after the comma makes the number unreadable.
PassReward PassReward::Parse(const std::string& type) {
    if (type == "-" || type.empty()) return {};
    const std::string_view text = type;
    const std::size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    PassReward reward{.kind = Kind::Unknown};
    for (const auto& [kindName, kind] : kKinds) {
        // Names must match exactly, including case; otherwise the kind stays Unknown.
        if (name == kindName) reward.kind = kind;
    }
    if (comma != std::string_view::npos) {
        const std::string_view number = text.substr(comma + 1);
        int value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc() && end == number.data() + number.size() && value >= 0) reward.param = value;
    }
    // Egg grades run from 0 to 5, so "Pet,9" becomes 5. Icon builds the egg's name from this
    // number.
    if (reward.kind == Kind::Pet && reward.param >= kEggGrades) reward.param = kEggGrades - 1;
    return reward;
}

// Kinds that are not drawn by item grade give -1.
int PassReward::Grade() const {
    switch (kind) {
        case Kind::UniqueItem: return 3;
        case Kind::EpicItem: return 4;
        case Kind::LegendItem: return 5;
        default: return -1;
    }
}

std::string PassReward::Icon() const {
    // The list must hold at least five entries, since index 4 is read below.
    const auto& icons = AppManager::Instance()->Icons;
    switch (kind) {
        case Kind::Coin: return icons[0];
        case Kind::Jewel: return icons[1];
        case Kind::HolyWater: return icons[3];
        case Kind::FairyDust: return icons[4];
        case Kind::UniqueItem: return std::string(S::kUniqueItemIcon);
        case Kind::EpicItem: return std::string(S::kEpicItemIcon);
        case Kind::LegendItem: return std::string(S::kLegendItemIcon);
        case Kind::Pet: return std::string(S::kEggIconPrefix) + std::to_string(param);
        default: return {};
    }
}
