#pragma once
// Which of the 32 layers collide with which; symmetric, everything collides by default.
#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { masks_.fill(~0u); }

    static bool IsValid(int layer) { return layer >= 0 && layer < kLayerCount; }
    // Objects carry a plain int; anything outside 0-31 counts as the default layer.
    static int Clamp(int layer) { return IsValid(layer) ? layer : 0; }

    void SetIgnore(int a, int b, bool ignore) {
        if (!IsValid(a) || !IsValid(b)) return;
        SetBit(a, b, !ignore);
        SetBit(b, a, !ignore);
    }

    bool Collides(int a, int b) const { return (masks_[a] >> b) & 1u; }

private:
    void SetBit(int row, int column, bool on) {
        const uint32_t bit = 1u << column;
        masks_[row] = on ? (masks_[row] | bit) : (masks_[row] & ~bit);
    }

    std::array<uint32_t, kLayerCount> masks_{};
};

}  // namespace engine
