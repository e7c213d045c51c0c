#pragma once
// The alert shown when the save cannot be written: its own canvas above every
// scene's popups, and the message.
#include <string_view>

#include "core/UiFactory.h"

namespace StorageAlertLayout {

inline constexpr int kSortingOrder = 1000;
inline constexpr std::string_view kTitle = "저장 실패";
inline constexpr std::string_view kMessage =
    "저장 공간이 부족하거나 저장 폴더에 쓸 수 없어\n진행 상황을 저장하지 못했습니다.\n"
    "이미 저장된 내용은 그대로이며, 공간을 확보하면\n다음 저장 때 함께 저장됩니다.";
inline constexpr UiRect kWindowRect{.size = {340.0f, 200.0f}};
// The ribbon as on the lobby's popups.
inline constexpr UiRect kRibbonRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -2.0f}, .size = {220.0f, 44.0f}};
inline constexpr UiRect kRibbonTextRect{.position = {0.0f, 4.0f}, .size = {150.0f, 24.0f}};
inline constexpr TextStyle kRibbonTextStyle{.fontSize = 16.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kTextRect{.position = {0.0f, 10.0f}, .size = {300.0f, 90.0f}};
inline constexpr TextStyle kTextStyle{.fontSize = 13.0f, .color = UiStyle::kCream};
inline constexpr UiRect kOkRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 32.0f}, .size = {130.0f, 38.0f}};
inline constexpr std::string_view kOkLabel = "확인";

}  // namespace StorageAlertLayout
