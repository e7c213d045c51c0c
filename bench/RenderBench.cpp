/*
 * Compares the cost of a sprite and text renderer with that of plain SDL calls drawing the same
 * geometry. One scene, built on first use and shared by the benchmarks, generates its own SVG art,
 * loads it and prepares fixed lists of sprites and labels. It then renders one frame and copies
 * the resulting vertices and indices, grouped by texture, for the raw path to replay. That capture
 * depends on a finished frame, so the order of steps in the scene's constructor matters. Two
 * benchmarks time each path alone, and a third alternates them and reports the median ratio.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

constexpr int kSprites = 2000;
constexpr int kTexts = 200;

// The radius is an integer half of the size. The scene asks for sizes 32, 36 and so on up to 60,
// all even, so a circle exactly spans its image.
std::string Shape(int size, const char* fill, bool round) {
    const std::string s = std::to_string(size);
    const std::string r = std::to_string(size / 2);
    const std::string body = round ? "<circle cx=\"" + r + "\" cy=\"" + r + "\" r=\"" + r + "\" fill=\"" + fill + "\"/>"
                                   : "<rect width=\"" + s + "\" height=\"" + s + "\" rx=\"6\" fill=\"" + fill + "\"/>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\">" + body + "</svg>";
}

// One battle-like frame: a crowd of y-sorted sprites under a layer of labels.
class Scene {
public:
    Scene() {
        art_ = std::filesystem::temp_directory_path() / "render-bench-art";
        std::filesystem::create_directories(art_ / "enemy");
        const char* fills[] = {"#d94f3d", "#3d8fd9", "#6bd93d", "#d9c23d", "#a13dd9", "#3dd9c8", "#ffffff", "#8a5a2b"};
        for (int i = 0; i < 8; ++i) {
            // The temporary stream closes at the end of the statement, so each file is complete
            // before LoadSprites reads the folder. The names 0 to 7 are the ones FindSprite asks
            // for below.
            std::ofstream(art_ / "enemy" / (std::to_string(i) + ".svg")) << Shape(32 + i * 4, fills[i], i % 2 == 0);
        }
        target_ = OffscreenTarget::Create(1280, 720);
        // Draws through the target's SDL renderer, so the target has to exist first and outlive
        // it.
        renderer_ = std::make_unique<SdlRenderer>(target_->Renderer());
        renderer_->LoadSprites(art_, 1.0f);
        const auto fonts = std::filesystem::path(DUSKHOLLOW_DATA_DIR) / "fonts";
        renderer_->LoadFonts(fonts / "NanumGothic.ttf", fonts / "NanumGothicBold.ttf");

        std::mt19937 random(42);
        std::uniform_real_distribution<float> x(-330.0f, 330.0f);
        std::uniform_real_distribution<float> y(-190.0f, 190.0f);
        for (int i = 0; i < kSprites; ++i) {
            SpriteDraw draw;
            draw.sprite = renderer_->FindSprite("enemy/" + std::to_string(i % 8));
            // Braces evaluate left to right, so x is always drawn before y and the fixed seed
            // gives the same layout each run.
            draw.position = {x(random), y(random)};
            draw.sort.y = draw.position.y;
            draw.flipX = i % 3 == 0;
            sprites_.push_back(draw);
        }
        const char* words[] = {"몬스터", "피해", "Lv.", "강화", "coins", "경험치", "보스", "HP"};
        // All strings are stored before any TextDraw is made from them, so labels_ no longer grows
        // and moves them during the second loop.
        for (int i = 0; i < kTexts; ++i) {
            labels_.push_back(std::string(words[i % 8]) + " " + std::to_string(i * 37 % 1000));
        }
        for (int i = 0; i < kTexts; ++i) {
            TextDraw text;
            text.text = labels_[static_cast<std::size_t>(i)];
            // Ten columns of 64 x 18 boxes: label 57 goes to column 7, row 5, at (448, 90).
            text.box = {static_cast<float>(i % 10) * 64.0f, static_cast<float>(i / 10) * 18.0f, 64.0f, 18.0f};
            text.style.size = 12.0f + static_cast<float>(i % 3) * 2.0f;
            text.sort.layer = 10;
            texts_.push_back(text);
        }
        // The capture reads the geometry of the last frame, so one has to be drawn first.
        RendererFrame();
        CaptureRawGeometry();
    }
    ~Scene() { std::filesystem::remove_all(art_); }

    void RendererFrame() {
        renderer_->BeginFrame(Color::Black());
        for (const SpriteDraw& draw : sprites_) renderer_->DrawSprite(draw);
        for (const TextDraw& text : texts_) renderer_->DrawText(text);
        renderer_->EndFrame();
        // SDL may queue draw commands. Flushing here brings their submission into the measured
        // time, and RawFrame does the same to keep the comparison fair.
        SDL_RenderFlush(target_->Renderer());
    }

    // The very quads the renderer produced, one call per texture.
    void RawFrame() {
        SDL_Renderer* sdl = target_->Renderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const RawCall& call : raw_) {
            SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(sdl, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               call.indices.data(), static_cast<int>(call.indices.size()));
        }
        SDL_RenderFlush(sdl);
    }

    std::size_t RawCalls() const { return raw_.size(); }
    const FrameStats& Stats() const { return renderer_->Stats(); }

private:
    // The texture is borrowed from the renderer, so a RawCall is usable only while the renderer
    // keeps it.
    struct RawCall {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // Merges all batches that share a texture into one call. This gives up the draw order between
    // textures, so the raw frame has the same triangles but may overlap them differently.
    void CaptureRawGeometry() {
        std::map<SDL_Texture*, RawCall> calls;
        const auto vertices = renderer_->FrameVertices();
        const auto indices = renderer_->FrameIndices();
        for (const SdlRenderer::Batch& batch : renderer_->FrameBatches()) {
            // try_emplace leaves an existing entry alone, so later batches of a texture append to
            // the first one's call.
            RawCall& call = calls.try_emplace(batch.texture, RawCall{batch.texture, {}, {}}).first->second;
            const int base = static_cast<int>(call.vertices.size());
            call.vertices.insert(call.vertices.end(), vertices.begin() + batch.firstVertex,
                                 vertices.begin() + batch.firstVertex + batch.vertexCount);
            // Batch indices count from the batch's own first vertex, so they are shifted by what
            // the call already holds: with 8 vertices present, index 2 becomes 10.
            for (int i = 0; i < batch.indexCount; ++i) call.indices.push_back(base + indices[batch.firstIndex + i]);
        }
        for (auto& [texture, call] : calls) raw_.push_back(std::move(call));
    }

    std::filesystem::path art_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::vector<SpriteDraw> sprites_;
    std::vector<std::string> labels_;
    std::vector<TextDraw> texts_;
    std::vector<RawCall> raw_;
};

Scene& SharedScene() {
    static Scene scene;
    return scene;
}

void BM_RendererFrame(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) scene.RendererFrame();
    // Taken from the last frame drawn; the scene is the same every time, so no averaging is
    // needed.
    state.counters["geometry_calls"] = scene.Stats().geometryCalls;
    state.counters["triangles"] = scene.Stats().triangles;
}
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMillisecond);

void BM_RawGeometryFrame(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) scene.RawFrame();
    state.counters["geometry_calls"] = static_cast<double>(scene.RawCalls());
}
BENCHMARK(BM_RawGeometryFrame)->Unit(benchmark::kMillisecond);

// Both frames alternately in one loop, so machine noise hits them alike;
// the ratio is renderer time over raw time.
void BM_RendererOverRaw(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene& scene = SharedScene();
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.RendererFrame();
        const auto middle = Clock::now();
        scene.RawFrame();
        const auto end = Clock::now();
        const double ours = std::chrono::duration<double>(middle - start).count();
        const double raw = std::chrono::duration<double>(end - middle).count();
        ratios.push_back(ours / raw);
        // Only the renderer's time is reported as iteration time; the raw time enters through the
        // ratio.
        state.SetIterationTime(ours);
    }
    std::sort(ratios.begin(), ratios.end());
    // The median keeps a few disturbed frames from skewing the result. With an even count it takes
    // the upper of the two middle values: index 2 of 4.
    state.counters["median_ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}
BENCHMARK(BM_RendererOverRaw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
