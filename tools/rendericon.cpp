// Renders the application icon at the given sizes for the desktop's icon theme.
//   rendericon ICON_SVG OUT_FOLDER SIZE...   -> OUT_FOLDER/SIZExSIZE/apps/duskhollow.png
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/ReadFile.h"
#include "engine/render/SvgImage.h"

// Measures the SVG once, then rasterises it anew for each requested size, stopping at the first
// failure; icons already written stay on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: rendericon ICON_SVG OUT_FOLDER SIZE...\n");
        return 2;
    }
    const std::string svg = engine::ReadWholeFile(argv[1]).value_or("");
    const auto measured = engine::MeasureSvg(svg);
    if (!measured) {
        std::fprintf(stderr, "rendericon: %s cannot be read\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / (side + "x" + side) / "apps";
        std::filesystem::create_directories(folder);
        // The scale is pixels per SVG unit and comes from the width alone: size 48 with a drawing
        // 64 units wide gives 0.75. Height follows the same factor, so only a square drawing
        // matches the folder's name.
        const engine::LoadedSvg icon = engine::LoadSvg(svg, static_cast<float>(size) / measured->x);
        // The image is tested first, so a null one never reaches the save call.
        if (!icon.image || IMG_SavePNG(icon.image.get(), (folder / "duskhollow.png").string().c_str()) != 0) {
            std::fprintf(stderr, "rendericon: cannot write the %dpx icon\n", size);
            return 1;
        }
    }
    return 0;
}
