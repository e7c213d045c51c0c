/*
 * Turns a stat id and a value into one line of text. Both calls return an empty string for an id
 * outside the range and otherwise fill a pattern. Result has its own patterns for ids 4 and 5, and
 * Popup scales the value of id 4, so the two can show the same bonus with different numbers.
 */
#include "pets/PetStatLine.h"

#include <array>
#include <string_view>

#include "engine/text/NumberFormat.h"

namespace {

constexpr int kMoveSpeed = 4;
constexpr int kAttackSpeed = 5;
// The popup shows the speed bonus in tenths, as a percentage.
constexpr float kMoveSpeedPercent = 10.0f;

// By stat id 1 to 20; ids 4 and 5 are the popup's wording.
constexpr std::array<std::string_view, PetStatLine::kLastStat> kLines{
    "공격력 +{0}%",
    "방어력 +{0}%",
    "체력 +{0}",
    "이동속도 +{0}%",
    "공격속도 +{0}",
    "마법 쿨다운 감소 +{0}%",
    "무기스킬 쿨타임 감소 +{0}%",
    "치명타 확률 +{0}%",
    "치명타 데미지 +{0}%",
    "아드레날린 획득량 증가 +{0}%",
    "아이템 획득 범위 증가 +{0}%",
    "10초당 체력 회복 +{0}",
    "코인 획득량 증가 +{0}%",
    "불속성 마법 피해량 증가 +{0}%",
    "얼음속성 마법 피해량 증가 +{0}%",
    "바람속성 마법 피해량 증가 +{0}%",
    "무속성 마법 피해량 증가 +{0}%",
    "회피율 증가 +{0}%",
    "마법 지속시간 증가 +{0}%",
    "기본 공격 사거리 증가 +{0}%",
};
constexpr std::string_view kResultMoveSpeed = "이동속도 +{0}";
constexpr std::string_view kResultAttackSpeed = "공격속도 +{0}%";

bool Known(int stat) { return stat >= PetStatLine::kFirstStat && stat <= PetStatLine::kLastStat; }

// Ids start at 1 and entries at 0, so id 4 reads kLines[3]. The caller must have checked Known
// first.
std::string_view PopupPattern(int stat) { return kLines[static_cast<std::size_t>(stat - 1)]; }

}  // namespace

std::string PetStatLine::Popup(int stat, float value) {
    if (!Known(stat)) return {};
    // A move speed of 0.5 is shown as 5 percent here, while Result shows 0.5.
    const float shown = stat == kMoveSpeed ? value * kMoveSpeedPercent : value;
    return engine::CsFormat(PopupPattern(stat), shown);
}

std::string PetStatLine::Result(int stat, float value) {
    if (!Known(stat)) return {};
    if (stat == kMoveSpeed) return engine::CsFormat(kResultMoveSpeed, value);
    if (stat == kAttackSpeed) return engine::CsFormat(kResultAttackSpeed, value);
    return engine::CsFormat(PopupPattern(stat), value);
}
