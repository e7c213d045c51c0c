/*
 * Builds the triangles for a UI image as either a grid of rectangles or a pie wedge.
 * BuildImageMesh clears the output and picks the path by fill kind. The rectangle path cuts each
 * axis into spans, trims the columns to the filled part and emits a quad per visible cell. The
 * radial path walks the edge of a unit square and fans triangles out from its centre. Both write
 * positions in the image's own units, with texels as fractions of the sprite.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A stretch of one axis: from and to are in the rectangle's units, and the texel ends are
// fractions of the sprite along that axis.
struct Span {
    float from;
    float to;
    float texelFrom;
    float texelTo;
};

void AddQuad(ImageMesh& out, Vec2 min, Vec2 max, Vec2 texelMin, Vec2 texelMax) {
    // Indices count from the vertices already in the mesh, so quads can be appended one after
    // another. The two triangles share the diagonal from min to max.
    const auto base = static_cast<std::uint16_t>(out.vertices.size());
    out.vertices.push_back({{min.x, min.y}, {texelMin.x, texelMin.y}});
    out.vertices.push_back({{max.x, min.y}, {texelMax.x, texelMin.y}});
    out.vertices.push_back({{max.x, max.y}, {texelMax.x, texelMax.y}});
    out.vertices.push_back({{min.x, max.y}, {texelMin.x, texelMax.y}});
    for (const std::uint16_t corner : {0, 1, 2, 0, 2, 3}) out.indices.push_back(static_cast<std::uint16_t>(base + corner));
}

// Borders keep their size; when they do not fit they shrink together.
std::array<Span, 3> SliceAxis(float length, float spriteLength, float low, float high) {
    // Borders of 30 and 10 on a length of 20 give a fit of 0.5, so a and b both become 15 and the
    // middle span is empty.
    const float fit = (low + high > length && low + high > 0.0f) ? length / (low + high) : 1.0f;
    const float a = low * fit;
    const float b = length - high * fit;
    // Texel cuts use the unshrunk borders, so a border that shrinks squeezes its art instead of
    // cropping it.
    const float texelA = spriteLength > 0.0f ? low / spriteLength : 0.0f;
    const float texelB = spriteLength > 0.0f ? 1.0f - high / spriteLength : 1.0f;
    return {Span{0.0f, a, 0.0f, texelA}, Span{a, b, texelA, texelB}, Span{b, length, texelB, 1.0f}};
}

// Cuts a span to [lo, hi], moving the texel ends in proportion.
bool ClipSpan(Span& span, float lo, float hi) {
    const float from = std::max(span.from, lo);
    const float to = std::min(span.to, hi);
    // Spans that are empty or outside the range stop here, so length is above zero in the division
    // below. Cutting 0..10 with texels 0..1 to 2.5..10 moves the first texel to 0.25.
    if (to <= from) return false;
    const float length = span.to - span.from;
    const auto texelAt = [&](float x) { return span.texelFrom + (span.texelTo - span.texelFrom) * (x - span.from) / length; };
    span = {from, to, texelAt(from), texelAt(to)};
    return true;
}

void BuildRectangles(const ImageShape& shape, ImageMesh& out) {
    const bool sliced = !shape.slice.IsEmpty();
    // Without borders one span covers the whole axis, and the two zero spans are dropped by the
    // loops below.
    const auto columns = sliced ? SliceAxis(shape.size.x, shape.spriteSize.x, shape.slice.left, shape.slice.right)
                                : std::array<Span, 3>{Span{0.0f, shape.size.x, 0.0f, 1.0f}, {}, {}};
    const auto rows = sliced ? SliceAxis(shape.size.y, shape.spriteSize.y, shape.slice.bottom, shape.slice.top)
                             : std::array<Span, 3>{Span{0.0f, shape.size.y, 0.0f, 1.0f}, {}, {}};
    float visibleFrom = 0.0f;
    float visibleTo = shape.size.x;
    if (shape.fill == ImageFill::Horizontal) {
        // A width of 200 at 0.25 shows 0..50, or 150..200 when filling from the right.
        const float filled = shape.size.x * std::clamp(shape.fillAmount, 0.0f, 1.0f);
        if (shape.fillOrigin == FillOrigin::Right) visibleFrom = shape.size.x - filled;
        else visibleTo = filled;
    }
    for (Span row : rows) {
        if (row.to <= row.from) continue;
        // The column is a copy because ClipSpan changes it, and the next row needs the uncut one.
        for (Span column : columns) {
            if (!ClipSpan(column, visibleFrom, visibleTo)) continue;
            AddQuad(out, {column.from, row.from}, {column.to, row.to}, {column.texelFrom, row.texelFrom},
                    {column.texelTo, row.texelTo});
        }
    }
}

// Degrees run counter-clockwise from the right, in y-up space.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 90.0f;
        case FillOrigin::Left: return 180.0f;
        case FillOrigin::Bottom: return 270.0f;
    }
    return 270.0f;
}

// The point where a ray from the centre leaves the square [-1, 1]².
Vec2 SquareEdge(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vec2 d{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component puts it at 1 or -1: 45 degrees lands on the corner (1, 1),
    // up to rounding.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// A pie wedge, worked out on the unit square so it stretches with the image.
void BuildRadial(const ImageShape& shape, ImageMesh& out) {
    const float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    // A full image needs no wedge, so a single quad covers it.
    if (amount >= 1.0f) {
        AddQuad(out, {0.0f, 0.0f}, shape.size, {0.0f, 0.0f}, {1.0f, 1.0f});
        return;
    }
    if (amount <= 0.0f) return;
    const float start = OriginAngle(shape.fillOrigin);
    const float direction = shape.clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    // The origins sit mid-side, so the corners are always 45, 135, 225 and
    // 315 degrees into the sweep.
    std::array<float, 6> steps{};
    // Six slots hold the start, up to four corners and the end. An amount of 0.5 sweeps 180
    // degrees and gives 0, 45, 135 and 180, which makes three triangles.
    std::size_t count = 0;
    steps[count++] = 0.0f;
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The strict comparison keeps a sweep that ends on a corner from listing it twice, which
        // would add a triangle with no area.
        if (corner < sweep) steps[count++] = corner;
    }
    steps[count++] = sweep;

    const auto toVertex = [&](Vec2 unit) {
        const Vec2 texel{(unit.x + 1.0f) * 0.5f, (unit.y + 1.0f) * 0.5f};
        return MeshVertex{{texel.x * shape.size.x, texel.y * shape.size.y}, texel};
    };
    const auto centre = static_cast<std::uint16_t>(out.vertices.size());
    out.vertices.push_back(toVertex({0.0f, 0.0f}));
    for (std::size_t i = 0; i < count; ++i) out.vertices.push_back(toVertex(SquareEdge(start + direction * steps[i])));
    // The edge points follow the centre vertex, so step i - 1 sits at centre + i, and count points
    // make count - 1 triangles.
    for (std::size_t i = 1; i < count; ++i) {
        out.indices.push_back(centre);
        out.indices.push_back(static_cast<std::uint16_t>(centre + i));
        out.indices.push_back(static_cast<std::uint16_t>(centre + i + 1));
    }
}

}  // namespace

void BuildImageMesh(const ImageShape& shape, ImageMesh& out) {
    out.Clear();
    if (shape.fill == ImageFill::Radial) BuildRadial(shape, out);
    else BuildRectangles(shape, out);
}

}  // namespace engine
