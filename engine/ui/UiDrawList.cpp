/*
 * Rebuilds the list of things the UI draws from the graphics in a world. CollectPaintOrder first
 * lists the graphics with their clips and group alphas; each visible one then goes to the emitter
 * for its type, which appends an item, so the item order is the paint order. Placing and clip
 * tests happen in canvas space, and rectangles are converted to draw space only for the finished
 * item.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPaintOrder.h"

namespace engine {

namespace {

// A local rectangle placed on the canvas: centre, size and rotation, as the renderer takes it.
struct Placement {
    // In draw space and without the rotation, which is passed separately.
    Rect drawRect;
    float rotation = 0.0f;
    // The size is absolute, so a negative scale survives only in these flags.
    bool flipX = false;
    bool flipY = false;
    // Stays in canvas space, to be compared with the clip.
    Rect canvasBounds;
};

Rect CanvasBounds(const Transform& t, const Rect& local) {
    // All four corners are needed: under rotation, any of them can be the outermost.
    const Vec2 corners[4] = {t.TransformPoint(local.min()), t.TransformPoint({local.x, local.yMax()}),
                             t.TransformPoint(local.max()), t.TransformPoint({local.xMax(), local.y})};
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

Placement Place(const Transform& t, const Rect& local) {
    const Vec2 scale = t.lossyScale();
    // A width of 50 at a scale of -2 gives a size of 100 with `flipX` set.
    const Vec2 size{std::abs(local.width * scale.x), std::abs(local.height * scale.y)};
    // The centre is the one point that turning the rectangle about its middle leaves in place, so
    // the upright rectangle is built around it. A centre of (200, 100) and a size of 100 by 40
    // start at (150, 80).
    const Vec2 centre = Canvas::ToDrawSpace(t.TransformPoint(local.center()));
    return {.drawRect = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y},
            .rotation = t.rotation(),
            .flipX = scale.x < 0.0f,
            .flipY = scale.y < 0.0f,
            .canvasBounds = CanvasBounds(t, local)};
}

std::optional<Rect> DrawClip(const std::optional<Rect>& canvasClip) {
    // No clip stays no clip, which differs from an empty rectangle.
    return canvasClip ? std::optional<Rect>(Canvas::ToDrawSpace(*canvasClip)) : std::nullopt;
}

// Tests the upright box, so a rotated graphic may be kept though only the box's corner touches the
// clip.
bool ClippedAway(const std::optional<Rect>& clip, const Rect& bounds) { return clip && !clip->Overlaps(bounds); }

Color FinalColor(const PaintedGraphic& painted) {
    const Color c = painted.graphic->drawnColor();
    // An alpha of 0.8 inside groups that come to 0.5 is drawn at 0.4.
    return c.WithAlpha(c.a * painted.groupAlpha);
}

void EmitImage(const Image& image, const PaintedGraphic& painted, UiDrawList& out) {
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    const Rect local = image.DrawnLocalRect();
    // A fill of zero hides only the Filled type; the others are emitted whatever their amount.
    if (local.isEmpty() || (image.type == ImageType::Filled && fill <= 0.0f)) return;
    const Placement placed = Place(*image.transform(), local);
    if (ClippedAway(painted.clip, placed.canvasBounds)) return;
    out.items.push_back(UiSpriteQuad{.sprite = image.sprite,
                                     .rect = placed.drawRect,
                                     .rotation = placed.rotation,
                                     .flipX = placed.flipX,
                                     .flipY = placed.flipY,
                                     .color = FinalColor(painted),
                                     .type = image.type,
                                     .border = image.border,
                                     .fillMethod = image.fillMethod,
                                     .fillAmount = fill,
                                     .fillOrigin = image.fillOrigin,
                                     .fillClockwise = image.fillClockwise,
                                     .clip = DrawClip(painted.clip)});
}

void EmitText(const Text& text, const PaintedGraphic& painted, UiDrawList& out) {
    const Rect local = text.rectTransform().rect();
    // Checked before placing, so an empty label costs no transform work.
    if (text.text.empty() || local.isEmpty()) return;
    const Placement placed = Place(*text.transform(), local);
    if (ClippedAway(painted.clip, placed.canvasBounds)) return;
    out.items.push_back(UiTextRun{.desc = text.RunDesc(),
                                  .rect = placed.drawRect,
                                  .rotation = placed.rotation,
                                  .color = FinalColor(painted),
                                  .alignment = text.alignment,
                                  .clip = DrawClip(painted.clip),
                                  .shadow = text.shadow});
}

void EmitSprites(const SpriteView& view, const PaintedGraphic& painted, UiDrawList& out) {
    // Sprites are not tested against the clip here; the group carries it along.
    UiSpriteGroup group{.draws = view.CollectDraws(), .clip = DrawClip(painted.clip)};
    const float alpha = painted.groupAlpha;
    // CollectDraws has already multiplied in the view's colour, so only the group alpha is left.
    // Using FinalColor here would count the view's alpha twice.
    for (SpriteDraw& draw : group.draws) draw.color = draw.color.WithAlpha(draw.color.a * alpha);
    if (!group.draws.empty()) out.items.push_back(std::move(group));
}

}  // namespace

UiDrawList BuildUiDrawList(World& world) {
    UiDrawList list;
    BuildUiDrawList(world, list);
    return list;
}

void BuildUiDrawList(World& world, UiDrawList& list) {
    // The caller's list is reused, so the items of the last build have to go first.
    list.items.clear();
    CollectPaintOrder(world, list.painted);
    for (const PaintedGraphic& painted : list.painted) {
        // Fully transparent graphics are skipped before any placing or collecting.
        if (!painted.shown || FinalColor(painted).a <= 0.0f) continue;
        // A graphic of another type stays in `painted` but adds no item.
        if (const auto* image = dynamic_cast<const Image*>(painted.graphic)) {
            EmitImage(*image, painted, list);
        } else if (const auto* text = dynamic_cast<const Text*>(painted.graphic)) {
            EmitText(*text, painted, list);
        } else if (const auto* view = dynamic_cast<const SpriteView*>(painted.graphic)) {
            EmitSprites(*view, painted, list);
        }
    }
}

}  // namespace engine
