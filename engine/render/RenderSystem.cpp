/*
 * Draws a frame by handing the world's sprites and labels, then the UI, to the renderer. Render
 * brackets these passes with BeginFrame and EndFrame, and takes a requested screenshot before
 * presenting. The UI pass rebuilds a draw list and converts its items from y-down layout
 * coordinates to the y-up canvas. The constructor also installs the text and sprite measuring
 * hooks that UI layout uses, and the destructor removes them.
 */
#include "engine/render/RenderSystem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMetrics.h"

namespace engine {

namespace {

// A soft drop shadow keeps light text readable on busy art.
constexpr TextEffect kUiTextShadow{TextEffect::Kind::Shadow, Color{0.0f, 0.0f, 0.0f, 0.55f}, 1.0f};

// The UI lays out y-down from the top-left; the renderer's canvas is y-up.
RectF ToCanvas(const Rect& r) { return {r.x, Canvas::kReferenceSize.y - r.yMax(), r.width, r.height}; }

// A missing clip stays missing; turning it into an empty rectangle would ask for something else.
std::optional<RectF> ToCanvas(const std::optional<Rect>& r) {
    return r ? std::optional<RectF>(ToCanvas(*r)) : std::nullopt;
}

HAlign HorizontalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperCenter: case TextAlignment::MiddleCenter: case TextAlignment::LowerCenter:
            return HAlign::Center;
        case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight:
            return HAlign::Right;
        default:
            return HAlign::Left;
    }
}

VAlign VerticalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::MiddleLeft: case TextAlignment::MiddleCenter: case TextAlignment::MiddleRight:
            return VAlign::Middle;
        case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight:
            return VAlign::Bottom;
        default:
            return VAlign::Top;
    }
}

// Measuring and drawing both build their style here, so layout sees the size, weight and spacing
// that are later painted. Wrapping is on only for a positive wrap width.
TextStyle StyleOf(const TextRunDesc& desc, TextAlignment alignment) {
    TextStyle style;
    style.size = desc.fontSize;
    style.bold = desc.bold;
    style.wrap = desc.wrapWidth > 0.0f;
    style.lineSpacing = desc.lineSpacing;
    style.hAlign = HorizontalOf(alignment);
    style.vAlign = VerticalOf(alignment);
    return style;
}

constexpr std::uintptr_t kCacheLine = 64;

// Starts loading an object's memory: a hint that reads nothing and cannot fault.
template <class T>
void Prefetch(const T* object) {
    const auto first = reinterpret_cast<std::uintptr_t>(object) & ~(kCacheLine - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(object) + sizeof(T) - 1;
    for (std::uintptr_t line = first; line <= last; line += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

// Components lie scattered on the heap and are placed through their transform and its
// parent's. Asking for those of the components a few places ahead, each step once the
// step before has arrived, lets the memory come in while the current one is drawn.
template <class Component>
void PrefetchAhead(const std::vector<Component*>& components, std::size_t index) {
    const std::size_t count = components.size();
    // A component is asked for 8 places ahead, its transform at 4 and its parent at 2. Each step
    // reads memory the one before requested, so the distances must keep this order to be of use.
    // The first few components miss some steps, which costs time but changes nothing drawn.
    if (index + 8 < count) Prefetch(components[index + 8]);
    if (index + 4 < count) Prefetch(&components[index + 4]->gameObject()->transform());
    if (index + 2 < count) {
        if (const Transform* parent = components[index + 2]->gameObject()->transform().parent()) Prefetch(parent);
    }
}

}  // namespace

RenderSystem::RenderSystem(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {
    // The hooks are shared by all UI code and capture this object, so they must not outlive it.
    UiMetrics::measureText = [this](const TextRunDesc& run) {
        TextStyle style = StyleOf(run, TextAlignment::UpperLeft);
        return renderer_.MeasureText(run.text, style, run.wrapWidth);
    };
    UiMetrics::spriteSize = [this](std::string_view name) -> std::optional<Vec2> {
        // An unknown name yields no size, which layout can tell apart from a real one.
        if (!renderer_.Sprites().Contains(name)) return std::nullopt;
        return renderer_.SpriteSize(renderer_.FindSprite(name));
    };
    world_.AddSystem(this);
    // What the last scene drew goes with it; the new scene's art is read as it is drawn.
    sceneLoadedListener_ = world_.AddSceneLoadedListener([this](int) { renderer_.ReleaseDrawnArt(); });
}

RenderSystem::~RenderSystem() {
    // The listener and both hooks hold a pointer to this object, so they are taken down before it
    // goes away.
    world_.RemoveSceneLoadedListener(sceneLoadedListener_);
    world_.RemoveSystem(this);
    UiMetrics::measureText = nullptr;
    UiMetrics::spriteSize = nullptr;
}

void RenderSystem::Render() {
    renderer_.BeginFrame(kClearColor);
    DrawSprites();
    DrawUi();
    renderer_.EndFrame();
    // Saving happens after EndFrame, when the frame is complete, and before Present, after which
    // SDL no longer guarantees the back buffer's contents. The request is cleared either way, so a
    // failure is not retried; its path is kept in failedScreenshot_.
    if (screenshot_) {
        if (!renderer_.SaveScreenshot(*screenshot_)) failedScreenshot_ = *screenshot_;
        screenshot_.reset();
    }
    renderer_.Present();
}

void RenderSystem::DrawSprites() {
    // Without a main camera, the one last set on the renderer stays in use.
    if (const Camera2D* camera = Camera2D::main()) {
        renderer_.SetCamera({camera->gameObject()->transform().position(), camera->orthographicSize});
    }
    std::array<SpriteDraw, 2> draws;
    const std::vector<SpriteRenderer*>& sprites = SpriteRenderer::Visible();
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        PrefetchAhead(sprites, index);
        const SpriteRenderer* sprite = sprites[index];
        if (sprite->drawnByUi) continue;
        const int count = sprite->MakeDraws(draws);
        // The array is reused between sprites, so only the first count entries belong to this one.
        for (int i = 0; i < count; ++i) renderer_.DrawSprite(draws[static_cast<size_t>(i)]);
    }
    const std::vector<TextRenderer*>& labels = TextRenderer::Visible();
    for (std::size_t index = 0; index < labels.size(); ++index) {
        PrefetchAhead(labels, index);
        renderer_.DrawText(labels[index]->MakeDraw());
    }
}

void RenderSystem::DrawUi() {
    BuildUiDrawList(world_, ui_);
    // UI items share one layer, so this rising number alone keeps them in list order, with later
    // items painted over earlier ones.
    int order = 0;
    for (const UiDrawItem& item : ui_.items) {
        if (const auto* quad = std::get_if<UiSpriteQuad>(&item)) {
            DrawQuad(*quad, order++);
        } else if (const auto* run = std::get_if<UiTextRun>(&item)) {
            DrawTextRun(*run, order++);
        } else {
            // Whatever is neither a quad nor a text run must be a group, as std::get throws
            // otherwise. A new kind of item needs its own branch above.
            DrawSpriteGroup(std::get<UiSpriteGroup>(item), order++);
        }
    }
}

void RenderSystem::DrawQuad(const UiSpriteQuad& quad, int order) {
    ImageDraw draw;
    // An empty name leaves the sprite unset, which draws a solid rectangle.
    if (!quad.sprite.empty()) draw.sprite = renderer_.FindSprite(quad.sprite);
    draw.space = Space::Canvas;
    // With a canvas height of 360, a rectangle at y 10 with height 20 ends at 30 and so gets a
    // bottom edge of 330.
    draw.rect = ToCanvas(quad.rect);
    draw.rotation = quad.rotation;
    draw.color = quad.color;
    // Other types keep zero borders, so their image stretches as one piece.
    if (quad.type == ImageType::Sliced) {
        draw.slice = {quad.border.left, quad.border.right, quad.border.bottom, quad.border.top};
    }
    if (quad.type == ImageType::Filled) {
        // Any method other than Horizontal is drawn as a radial fill.
        draw.fill = quad.fillMethod == FillMethod::Horizontal ? ImageFill::Horizontal : ImageFill::Radial;
        draw.fillAmount = quad.fillAmount;
        draw.fillOrigin = quad.fillOrigin;
        draw.clockwise = quad.fillClockwise;
    }
    draw.sort = {kUiLayer, order, std::nullopt};
    draw.clip = ToCanvas(quad.clip);
    renderer_.DrawImage(draw);
}

void RenderSystem::DrawSpriteGroup(const UiSpriteGroup& group, int order) {
    // Each draw is copied, so the group in the list stays unchanged.
    for (SpriteDraw draw : group.draws) {
        // The whole group shares one order, which keeps it together between its neighbours in the
        // list. The kept y sorts sprites inside it: one at y 5 is painted before one at y 2.
        draw.sort = {kUiLayer, order, draw.sort.y};
        draw.clip = ToCanvas(group.clip);
        renderer_.DrawSprite(draw);
    }
}

void RenderSystem::DrawTextRun(const UiTextRun& run, int order) {
    TextDraw draw;
    // This is a view, not a copy, so the characters must stay alive while the draw is in use.
    draw.text = run.desc.text;
    draw.space = Space::Canvas;
    draw.box = ToCanvas(run.rect);
    draw.style = StyleOf(run.desc, run.alignment);
    draw.color = run.color;
    // A shadow set on the run replaces the default one; text without its own still gets the soft
    // shadow.
    draw.effect = run.shadow ? TextEffect{TextEffect::Kind::Shadow, run.shadow->color, run.shadow->drop}
                             : kUiTextShadow;
    draw.sort = {kUiLayer, order, std::nullopt};
    draw.clip = ToCanvas(run.clip);
    renderer_.DrawText(draw);
}

}  // namespace engine
