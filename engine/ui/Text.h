#pragma once
// A label. Not a pointer target unless asked, so a button's caption lets the press
// reach the button.
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 14.0f;
    bool bold = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;  // wrap at the rectangle's width
    float lineSpacing = 1.0f;
    // Drawn from `text` itself, so it always shows what the text says now.
    std::optional<TextShadow> shadow;

    TextRunDesc RunDesc() const;
    Vec2 PreferredSize() const;
};

}  // namespace engine
