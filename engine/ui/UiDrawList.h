#pragma once
// What the UI asks the renderer to draw this frame, in paint order. Rects and clips
// are in draw space: canvas units, y down, origin top-left of the 640x360 canvas.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawCommands.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiPaintOrder.h"

namespace engine {

class World;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Radial360 };

struct Borders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

struct UiSpriteQuad {
    std::string sprite;  // empty: a plain rectangle in `color`
    Rect rect;
    float rotation = 0.0f;  // degrees, counter-clockwise on screen, about the rect's centre
    bool flipX = false;     // mirrored by a negative scale
    bool flipY = false;
    Color color;
    ImageType type = ImageType::Simple;
    Borders border;  // Sliced: 9-slice borders in canvas units
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // Filled: 0..1
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;  // Radial360
    std::optional<Rect> clip;
};

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// What decides a text's size. The text keeps its rich tags <color=#RRGGBB> and <b>.
struct TextRunDesc {
    std::string text;
    float fontSize = 14.0f;
    bool bold = false;
    float wrapWidth = 0.0f;  // 0: one line per '\n', never wrapped
    float lineSpacing = 1.0f;
};

// A dark copy of a text's glyphs drawn under them, `drop` canvas units right and down.
// It takes the text's alpha, and rich-tag colours do not show through it.
struct TextShadow {
    Color color = Color::Black();
    float drop = 1.0f;
};

// Text is laid out inside `rect` by `alignment` at its own size: no best fit.
struct UiTextRun {
    TextRunDesc desc;
    Rect rect;
    float rotation = 0.0f;
    Color color;
    TextAlignment alignment = TextAlignment::UpperLeft;
    std::optional<Rect> clip;
    std::optional<TextShadow> shadow;  // none: the renderer's soft default shadow
};

// The sprites of a SpriteView, in canvas space (y up), y-sorted among themselves.
struct UiSpriteGroup {
    std::vector<SpriteDraw> draws;
    std::optional<Rect> clip;
};

using UiDrawItem = std::variant<UiSpriteQuad, UiTextRun, UiSpriteGroup>;

struct UiDrawList {
    std::vector<UiDrawItem> items;
    std::vector<PaintedGraphic> painted;  // scratch kept for the next rebuild
};

// Walks the active canvases in paint order; hidden, fully transparent and fully
// clipped items are left out.
UiDrawList BuildUiDrawList(World& world);
// The same into `list`, reusing its buffers: a list kept from frame to frame
// rebuilds a steady UI without allocating.
void BuildUiDrawList(World& world, UiDrawList& list);

}  // namespace engine
