/*
 * Runs the built game under a virtual X display for 90 frames, has it save a screenshot, and
 * checks that the picture has the expected width and is not blank. Saves and picture go into a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// Distinct colours in a coarse sample of the picture; a blank frame has one.
size_t DistinctColours(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    for (int y = 0; y < rgba->h; y += 8) {
        // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of an
        // RGBA32 pixel to step from row to row. At a width of 1280 this samples 160 pixels per
        // row.
        for (int x = 0; x < rgba->w; x += 8) colours.insert(pixels[y * (rgba->pitch / 4) + x]);
    }
    SDL_FreeSurface(rgba);
    return colours.size();
}

TEST(WindowedSmokeTest, RealWindowShowsTheTitleScreen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string shot = dir / "title.png";
    const std::string command = "xvfb-run -a " + std::string(DUSKHOLLOW_BINARY) + " --save-dir " + (dir / "save") +
                                " --data-dir " + DUSKHOLLOW_DATA_DIR + " --frames 90 --screenshot " + shot +
                                " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1280);
    EXPECT_GT(DistinctColours(picture), 50u);
    SDL_FreeSurface(picture);
}

}  // namespace
