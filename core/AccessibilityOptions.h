#pragma once
// The player's accessibility options, stored in GameSetting row 1 as flags whose 0
// keeps the game as it always looked (a save from before the options reads 0), and
// mirrored here for the code that draws: screen shake, hit flashes, damage numbers,
// text size and the shape-marked outline palette of fortified enemies and bosses.
#include <array>
#include <string_view>

struct GameSetting;

enum class AccessibilityOption { ScreenShakeOff, ReducedFlash, DamageNumbersOff, LargeText, SafeOutline };

struct AccessibilityOptions {
    static constexpr int kCount = 5;
    static constexpr float kLargeTextScale = 1.25f;
    static constexpr float kReducedFlashAlpha = 0.3f;

    // Column of each option, in the order of the enum.
    static constexpr std::array<std::string_view, kCount> kColumns{"ScreenShakeOff", "ReducedFlash",
                                                                  "DamageNumbersOff", "LargeText", "SafeOutline"};

    static bool On(AccessibilityOption option) { return values_[Index(option)] == 1; }
    // Mirrors the stored values and applies the ones the engine draws (text size).
    static void Mirror(const GameSetting& setting);
    static void Set(AccessibilityOption option, int value);
    static int Stored(const GameSetting& setting, AccessibilityOption option);

private:
    static size_t Index(AccessibilityOption option) { return static_cast<size_t>(option); }
    static void Apply();

    inline static std::array<int, kCount> values_{};
};
