/*
 * Shared helpers for the rendering tests: a temporary art folder, generated SVG files to put in
 * it, the path to the real fonts, and colour comparison with a tolerance. A test writes its art
 * into a TempDir, has a renderer load that folder, then compares drawn pixels through Near or
 * ColorNear.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/render/Color.h"

namespace engine::testing {

// A fresh directory removed again at the end of the test.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    // The object owns the directory and everything written into it, so paths below it are gone
    // once it is destroyed. Pass it by reference, as a copy would remove the same directory.
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a loader opens the file.
    std::ofstream(file) << text;
}

inline std::string SvgSquare(int size, const std::string& fill) {
    const std::string s = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\"><rect width=\"" + s +
           "\" height=\"" + s + "\" fill=\"" + fill + "\"/></svg>";
}

// Left half red, right half blue: shows flips and rotations.
inline std::string SvgHalves(int size) {
    const std::string s = std::to_string(size);
    // Whole-number division: use an even size, since 5 would give two halves of 2 and leave the
    // last column empty.
    const std::string half = std::to_string(size / 2);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\"><rect width=\"" + half +
           "\" height=\"" + s + "\" fill=\"#ff0000\"/><rect x=\"" + half + "\" width=\"" + half + "\" height=\"" + s +
           "\" fill=\"#0000ff\"/></svg>";
}

inline std::filesystem::path FontFile(const char* name) {
    return std::filesystem::path(DUSKHOLLOW_DATA_DIR) / "fonts" / name;
}

// Compares red, green and blue one by one and ignores alpha. A difference equal to the tolerance
// still counts as near.
inline bool Near(Color actual, Color expected, float tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

// Returns the colours along with the verdict, so a failing EXPECT_TRUE prints both. The default of
// 0.03 allows about seven steps out of 255 per channel.
inline ::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 0.03f) {
    if (Near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ")";
}

}  // namespace engine::testing
