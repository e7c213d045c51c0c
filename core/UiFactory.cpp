/*
 * Creates the interface's objects from placement and style values, so that scenes describe a
 * layout without touching components. The functions build on each other: an image or a text starts
 * as a placed rect, a button as an image, a shade as a stretched image, and a shadowed text as a
 * plain one. Parents are passed in, with CreateCanvas supplying the root. AlphaPulse is separate:
 * a component that fades its object's group in a steady rhythm.
 */
#include "core/UiFactory.h"

#include <cmath>
#include <numbers>

#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

void AlphaPulse::Awake() {
    // A group already on the object is reused, and its alpha is then overwritten every frame.
    group_ = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<engine::CanvasGroup>();
}

void AlphaPulse::Update() {
    // Guards the division below; with a period of zero or less the alpha stays as it is.
    if (period <= 0.0f) return;
    // Shifts the cosine from -1..1 to 0..1. With minAlpha 0.25, the alpha is 1 at the start of a
    // period, 0.625 after a quarter and 0.25 at the half.
    const float wave = 0.5f + 0.5f * std::cos(engine::Time::time * 2.0f * std::numbers::pi_v<float> / period);
    group_->alpha = minAlpha + (1.0f - minAlpha) * wave;
}

namespace UiFactory {

namespace {

// One border side above zero is enough for Apply to choose the sliced type; with none, the picture
// is drawn as a simple one.
bool IsSliced(const engine::Borders& border) {
    return border.left > 0.0f || border.right > 0.0f || border.top > 0.0f || border.bottom > 0.0f;
}

void Apply(engine::Image& image, const ImageStyle& style) {
    image.sprite = std::string(style.sprite);
    image.color = style.color;
    image.border = style.border;
    image.type = IsSliced(style.border) ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image.preserveAspect = style.preserveAspect;
}

void Apply(engine::Text& text, const TextStyle& style) {
    text.fontSize = style.fontSize;
    text.bold = style.bold;
    text.color = style.color;
    text.alignment = style.alignment;
}

void Place(engine::RectTransform& rect, const UiRect& placement) {
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
}

}  // namespace

engine::RectTransform* CreateCanvas(std::string name, int sortingOrder) {
    engine::GameObject* root = engine::World::Current().CreateObject(std::move(name));
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return &canvas->rectTransform();
}

engine::RectTransform* CreateRect(std::string name, engine::RectTransform& parent, const UiRect& rect, bool active) {
    engine::RectTransform* created = engine::RectTransform::Create(std::move(name), &parent, active);
    Place(*created, rect);
    return created;
}

engine::Image* CreateImage(std::string name, engine::RectTransform& parent, const UiRect& rect,
                           const ImageStyle& style) {
    auto* image = CreateRect(std::move(name), parent, rect)->gameObject()->AddComponent<engine::Image>();
    Apply(*image, style);
    return image;
}

engine::Text* CreateText(std::string name, engine::RectTransform& parent, const UiRect& rect, std::string_view text,
                         const TextStyle& style) {
    auto* label = CreateRect(std::move(name), parent, rect)->gameObject()->AddComponent<engine::Text>();
    // Copies the characters, so the caller's view need not outlive this call.
    label->text = std::string(text);
    Apply(*label, style);
    return label;
}

LabeledButton CreateButton(std::string name, engine::RectTransform& parent, const UiRect& rect,
                           const ButtonStyle& style, std::string_view label) {
    engine::Image* image = CreateImage(std::move(name), parent, rect, style.image);
    // The button shares the image's object, so a caller reaches the same rect through either of
    // them.
    LabeledButton made{.button = image->gameObject()->AddComponent<engine::Button>()};
    if (style.clickSound != kNoClickSound) {
        // The sound id is copied, since the style may be a temporary, and the SoundManager is
        // looked up at each click. This listener is added before any that the caller adds to the
        // returned button.
        made.button->onClick.AddListener([sound = style.clickSound] { SoundManager::Instance()->PlaySFX(sound); });
    }
    // With an empty label no text object is created, so callers that use the label must have
    // passed one.
    if (!label.empty()) {
        made.label = CreateText("Label", image->rectTransform(), style.labelRect, label, style.label);
    }
    return made;
}

engine::Image* CreateShade(engine::RectTransform& parent, engine::Color color) {
    return CreateImage("Shade", parent, kStretch, {.color = color});
}

engine::Text* CreateShadowedText(std::string name, engine::RectTransform& parent, const UiRect& rect,
                                 std::string_view text, const TextStyle& style) {
    engine::Text* caption = CreateText(std::move(name), parent, rect, text, style);
    // Set after CreateText, because TextStyle's values as applied there do not include a shadow.
    caption->shadow = UiStyle::kCaptionShadow;
    return caption;
}

}  // namespace UiFactory
