// Renders every SVG of an art folder at 1 pixel per SVG unit into PNG files, so a
// window of the reference height reads its pictures instead of rasterising them.
//   bakeart ART_FOLDER OUT_FOLDER
#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/io/ReadFile.h"
#include "engine/render/SvgImage.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bakeart ART_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const fs::path art = argv[1];
    const fs::path out = argv[2];
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            const fs::path target = out / fs::relative(files[i], art).replace_extension(".png");
            std::error_code made;
            fs::create_directories(target.parent_path(), made);
            const engine::LoadedSvg svg = engine::LoadSvg(engine::ReadWholeFile(files[i]).value_or(""), 1.0f);
            // A picture that cannot be drawn is left to the game, which shows its placeholder.
            if (svg.image && IMG_SavePNG(svg.image.get(), target.string().c_str()) != 0) ++failures;
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 1; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    work();
    workers.clear();
    if (failures > 0) std::fprintf(stderr, "bakeart: %d pictures could not be written to %s\n", failures.load(), argv[2]);
    return failures > 0 ? 1 : 0;
}
