#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

// World: through the camera. Canvas: the 640x360 reference canvas, y-up.
enum class Space : std::uint8_t { World, Canvas };

// Drawn in ascending layer, then order, then descending y when y is given
// (lower on screen is nearer), then submission order.
struct SortKey {
    int layer = 0;
    int order = 0;
    std::optional<float> y;
};

struct Outline {
    bool enabled = false;
    Color color = Color::White();
    float size = 1.0f;  // canvas pixels
};

struct SpriteDraw {
    SpriteId sprite;
    Space space = Space::World;
    Vec2 position;
    float rotation = 0.0f;              // degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
    bool flipX = false;                 // mirrors about the pivot
    Vec2 pivot{0.5f, 0.5f};             // fraction of the sprite from its bottom-left
    Color color = Color::White();       // multiplies the art
    Color tint = Color::Black();        // adds to the art; black adds nothing
    Outline outline;
    SortKey sort;
    std::optional<RectF> clip;          // canvas units
};

// Border widths in the sprite's own units, kept unscaled as the image stretches.
struct NineSlice {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    constexpr bool IsEmpty() const { return left <= 0.0f && right <= 0.0f && bottom <= 0.0f && top <= 0.0f; }
};

enum class ImageFill : std::uint8_t { None, Horizontal, Radial };
// Horizontal fills grow from Left or Right; radial fills start at any side.
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

struct ImageDraw {
    SpriteId sprite;                    // none: a solid rectangle
    Space space = Space::Canvas;
    RectF rect;
    float rotation = 0.0f;              // degrees, counter-clockwise about the pivot
    Vec2 pivot{0.5f, 0.5f};             // fraction of the rectangle
    Color color = Color::White();
    NineSlice slice;                    // ignored by radial fills
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool clockwise = true;
    SortKey sort;
    std::optional<RectF> clip;
};

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 16.0f;                 // canvas units
    bool bold = false;
    bool richText = true;               // <color=#RRGGBB> and <b>
    bool wrap = false;                  // at the box width
    float lineSpacing = 1.0f;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

struct TextEffect {
    enum class Kind : std::uint8_t { None, Outline, Shadow };
    Kind kind = Kind::None;
    Color color = Color::Black();
    float size = 1.0f;                  // outline width or shadow drop, canvas units
};

struct TextDraw {
    std::string_view text;
    Space space = Space::Canvas;
    RectF box;
    TextStyle style;
    Color color = Color::White();
    TextEffect effect;
    SortKey sort;
    std::optional<RectF> clip;
};

}  // namespace engine
