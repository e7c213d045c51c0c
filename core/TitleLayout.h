/*
 * Gathers the placement, art, texts and sounds of the title pages as compile-time constants, which
 * the scene's builder hands to UiFactory. Each rect is relative to the parent it is created under:
 * the title to the crest, the tip's parts to their card, the start button to the guide panel.
 * Anchors of (0.5, 1) tie a rect to the middle of its parent's top edge, where a negative y moves
 * it down; (0.5, 0) ties it to the bottom edge, where a positive y moves it up.
 */
#pragma once
// The title pages as placed by hand: page 0 the crest and the tap prompt, page 1 the
// story and how to play.
#include <array>
#include <string_view>

#include "core/UiFactory.h"

namespace TitleLayout {

// Both sounds are effect ids for SoundManager::PlaySFX, which ignores an id outside its list of
// 44.
inline constexpr int kPageTurnSound = 9;
inline constexpr int kStartSound = 0;

inline constexpr ImageStyle kBackground{.sprite = "ui/title_bg"};

// Page 0
inline constexpr UiRect kCrestRect{.anchorMin = {0.5f, 1.0f},
                                   .anchorMax = {0.5f, 1.0f},
                                   .pivot = {0.5f, 1.0f},
                                   .position = {0.0f, -22.0f},
                                   .size = {336.0f, 140.0f}};
inline constexpr ImageStyle kCrest{.sprite = "ui/logo_emblem", .preserveAspect = true};
// The plate's plain middle sits a little below the crest's centre.
inline constexpr UiRect kTitleRect{.position = {0.0f, -7.0f}, .size = {250.0f, 46.0f}};
inline constexpr std::string_view kTitle = "더스크할로우";
inline constexpr TextStyle kTitleStyle{.fontSize = 34.0f, .bold = true, .color = UiStyle::kPaleGold};
// The crest reaches 22 + 140 = 162 below the page's top, so the subtitle, placed at 178, comes
// under it.
inline constexpr UiRect kSubtitleRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -178.0f}, .size = {420.0f, 22.0f}};
inline constexpr std::string_view kSubtitle = "황혼이 내린 숲, 마지막까지 살아남아라";
inline constexpr TextStyle kSubtitleStyle{.fontSize = 14.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kPromptRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 40.0f}, .size = {210.0f, 32.0f}};
// A soft dark plate keeps the prompt readable over the lit village path.
inline constexpr ImageStyle kPromptBacking{
    .sprite = "ui/panel_small", .color = {1.0f, 1.0f, 1.0f, 0.8f}, .border = {10.0f, 10.0f, 10.0f, 10.0f}};
inline constexpr std::string_view kPrompt = "화면을 터치하세요";
inline constexpr TextStyle kPromptStyle{.fontSize = 17.0f, .bold = true, .color = UiStyle::kCream};
// One full cycle of the prompt's fade: from brightest to faintest takes 0.9 seconds, and back
// another 0.9.
inline constexpr float kPromptPulseSeconds = 1.8f;
// The launch decodes these while the window opens, so the first frame need not wait.
inline constexpr std::array<std::string_view, 4> kFirstFrameArt{kBackground.sprite, kCrest.sprite,
                                                                kPromptBacking.sprite, UiStyle::kFocusFrame.sprite};
// Above zero, so the words never vanish completely; the plate behind them does not pulse.
inline constexpr float kPromptMinAlpha = 0.25f;

// Page 1
inline constexpr UiRect kGuidePanelRect{.position = {0.0f, 4.0f}, .size = {490.0f, 284.0f}};
inline constexpr UiRect kGuideRibbonRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -2.0f}, .size = {250.0f, 46.0f}};
inline constexpr UiRect kGuideHeadingRect{.position = {0.0f, 4.0f}, .size = {180.0f, 26.0f}};
inline constexpr std::string_view kGuideHeading = "황혼의 숲";
inline constexpr TextStyle kGuideHeadingStyle{.fontSize = 17.0f, .bold = true, .color = UiStyle::kCream};
// With its pivot on the top edge, the box runs from 40 to 80 below the panel's top.
inline constexpr UiRect kStoryRect{.anchorMin = {0.5f, 1.0f},
                                   .anchorMax = {0.5f, 1.0f},
                                   .pivot = {0.5f, 1.0f},
                                   .position = {0.0f, -40.0f},
                                   .size = {440.0f, 40.0f}};
// The line break is part of the text, so a longer wording has to be checked against the 440 by 40
// box.
inline constexpr std::string_view kStory =
    "해가 지면 숲 너머에서 몬스터 무리가 몰려옵니다.\n마지막 보스가 쓰러질 때까지 마을을 지켜 주세요!";
inline constexpr TextStyle kStoryStyle{.fontSize = 12.0f, .color = UiStyle::kPaleGold};

// The views do not own their characters, so they must point at text that outlives the tip, such as
// the literals below. An empty overlay means that no overlay image is created.
struct Tip {
    std::string_view icon{};
    std::string_view overlay{};  // drawn small over the icon's centre
    std::string_view heading{};
    std::string_view detail{};
};
// Shown from left to right in this order. BuildGuidePage centres the row for exactly three tips,
// so a different count needs a new offset there.
inline constexpr std::array<Tip, 3> kTips{{
    {.icon = "ui/joystick_base",
     .overlay = "ui/joystick_knob",
     .heading = "조이스틱으로 이동",
     .detail = "화면을 끌어\n영웅을 움직여요"},
    {.icon = "hero/portrait_0", .heading = "자동 공격", .detail = "가까운 적을\n알아서 베어요"},
    {.icon = "battle/gem_2", .heading = "레벨업 카드", .detail = "경험치를 모아\n세 장 중 하나를 골라요"},
}};
inline constexpr engine::Vec2 kTipSize{136.0f, 120.0f};
// Distance from one card to the next, leaving a gap of 148 - 136 = 12. The three cards span 2 *
// 148 + 136 = 432, which fits the panel's width of 490.
inline constexpr float kTipSpacing = 148.0f;
inline constexpr float kTipsY = -6.0f;
inline constexpr UiRect kTipIconRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -32.0f}, .size = {46.0f, 46.0f}};
inline constexpr UiRect kTipOverlayRect{.size = {20.0f, 20.0f}};
inline constexpr UiRect kTipHeadingRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -66.0f}, .size = {128.0f, 18.0f}};
inline constexpr TextStyle kTipHeadingStyle{.fontSize = 12.0f, .bold = true, .color = UiStyle::kGold};
// Runs from 76 to 76 + 34 = 110 below the card's top, which leaves 10 of the card's height of 120
// free.
inline constexpr UiRect kTipDetailRect{.anchorMin = {0.5f, 1.0f},
                                       .anchorMax = {0.5f, 1.0f},
                                       .pivot = {0.5f, 1.0f},
                                       .position = {0.0f, -76.0f},
                                       .size = {128.0f, 34.0f}};
inline constexpr TextStyle kTipDetailStyle{.fontSize = 10.0f, .color = UiStyle::kCream};

inline constexpr UiRect kStartRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 34.0f}, .size = {150.0f, 40.0f}};
inline constexpr std::string_view kStartLabel = "시작하기";

}  // namespace TitleLayout
