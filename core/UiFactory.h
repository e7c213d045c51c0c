#pragma once
// Helpers that keep the scene builders short: every piece of UI is made from a
// placement and a style that the subsystem's layout file holds as plain data.
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Breathes the alpha of its object's subtree between `minAlpha` and 1, to invite a tap.
class AlphaPulse : public engine::Behaviour {
public:
    float period = 1.6f;
    float minAlpha = 0.35f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> group_;
};

// Where a piece sits inside its parent, as the RectTransform takes it.
struct UiRect {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100.0f, 100.0f};
};

// Fills the parent.
inline constexpr UiRect kStretch{.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .size = {0.0f, 0.0f}};

struct ImageStyle {
    std::string_view sprite{};  // empty: a plain rectangle in `color`
    engine::Color color = engine::Color::White();
    engine::Borders border{};  // any non-zero side makes the image 9-sliced
    bool preserveAspect = false;
};

struct TextStyle {
    float fontSize = 14.0f;
    bool bold = false;
    engine::Color color = engine::Color::White();
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
};

inline constexpr int kNoClickSound = -1;

struct ButtonStyle {
    ImageStyle image{};
    TextStyle label{};
    UiRect labelRect = kStretch;
    int clickSound = kNoClickSound;  // an effect id; none when the bound action plays its own
};

struct LabeledButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

// The house style shared by every scene: the art's palette and its stretchable pieces.
namespace UiStyle {

inline constexpr engine::Color kInk = engine::Color::FromBytes(0x1b, 0x14, 0x24);
inline constexpr engine::Color kCream = engine::Color::FromBytes(0xff, 0xf8, 0xec);
inline constexpr engine::Color kPaleGold = engine::Color::FromBytes(0xff, 0xe6, 0xa8);
inline constexpr engine::Color kGold = engine::Color::FromBytes(0xff, 0xc4, 0x6b);
inline constexpr engine::Color kWood = engine::Color::FromBytes(0x3b, 0x26, 0x19);
inline constexpr engine::Color kShade{0.04f, 0.03f, 0.09f, 0.62f};
// The shadow of a caption over busy art.
inline constexpr engine::TextShadow kCaptionShadow{.color = kInk.WithAlpha(0.85f), .drop = 1.2f};
// Where a shadow kept as a text of its own sits, for texts the game writes in pairs.
inline constexpr engine::Vec2 kShadowOffset{kCaptionShadow.drop, -kCaptionShadow.drop};

// 9-slice margins in units: half the art's margins in SVG pixels.
inline constexpr ImageStyle kPanel{.sprite = "ui/panel", .border = {20.0f, 20.0f, 20.0f, 20.0f}};
inline constexpr ImageStyle kPanelSmall{.sprite = "ui/panel_small", .border = {10.0f, 10.0f, 10.0f, 10.0f}};
inline constexpr ImageStyle kRibbon{.sprite = "ui/ribbon", .border = {36.0f, 0.0f, 36.0f, 0.0f}};

// The bottom 4 units of a button are its lip; labels sit above it.
inline constexpr UiRect kButtonLabelRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, 2.0f}, .size = {-16.0f, -4.0f}};
inline constexpr ImageStyle kPrimaryImage{.sprite = "ui/button_primary", .border = {12.0f, 12.0f, 12.0f, 12.0f}};
inline constexpr ImageStyle kSecondaryImage{.sprite = "ui/button_secondary", .border = {12.0f, 12.0f, 12.0f, 12.0f}};
inline constexpr TextStyle kPrimaryLabel{.fontSize = 15.0f, .bold = true, .color = kWood};
inline constexpr TextStyle kSecondaryLabel{.fontSize = 13.0f, .bold = true, .color = kCream};
inline constexpr ImageStyle kCloseImage{.sprite = "ui/button_close"};

}  // namespace UiStyle

namespace UiFactory {

engine::RectTransform* CreateCanvas(std::string name, int sortingOrder = 0);
engine::RectTransform* CreateRect(std::string name, engine::RectTransform& parent, const UiRect& rect,
                                  bool active = true);
engine::Image* CreateImage(std::string name, engine::RectTransform& parent, const UiRect& rect,
                           const ImageStyle& style);
engine::Text* CreateText(std::string name, engine::RectTransform& parent, const UiRect& rect, std::string_view text,
                         const TextStyle& style);
// A button on its own image; the click sound runs before any action added later.
LabeledButton CreateButton(std::string name, engine::RectTransform& parent, const UiRect& rect,
                           const ButtonStyle& style, std::string_view label = {});
// A full-screen shade under a popup that also keeps pointers off what lies beneath.
engine::Image* CreateShade(engine::RectTransform& parent, engine::Color color = UiStyle::kShade);
// A caption over busy art: its text draws a dark copy of itself just below and to
// the right, which follows every change of the text.
engine::Text* CreateShadowedText(std::string name, engine::RectTransform& parent, const UiRect& rect,
                                 std::string_view text, const TextStyle& style);

}  // namespace UiFactory
