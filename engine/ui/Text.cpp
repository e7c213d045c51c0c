/*
 * Describes a label once for both measuring and drawing, so the two agree on size, wrapping and
 * spacing; a wrap width of 0 means no wrapping.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiMetrics.h"

namespace engine {

TextRunDesc Text::RunDesc() const {
    return {.text = text,
            .fontSize = fontSize * sizeScale,
            .bold = bold,
            .wrapWidth = wrap ? rectTransform().size().x : 0.0f,
            .lineSpacing = lineSpacing};
}

Vec2 Text::PreferredSize() const { return UiMetrics::MeasureText(RunDesc()); }

}  // namespace engine
