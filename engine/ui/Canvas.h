#pragma once
// The root of a UI tree, put on a root object and drawn over the game in screen-space
// overlay. Every canvas covers the 640x360 reference area, whatever its Transform says;
// the renderer scales that area to the window. Higher sortingOrder draws later and
// receives pointers first.
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas : public Behaviour {
public:
    static constexpr Vec2 kReferenceSize{640.0f, 360.0f};

    int sortingOrder = 0;

    RectTransform& rectTransform();
    // A canvas nested in another canvas is a plain part of the outer tree.
    bool isRootCanvas() const;
    void FitToScreen();

    void Awake() override {
        if (isRootCanvas()) FitToScreen();
    }
    void OnEnable() override;
    void OnDisable() override;

    // The enabled canvases, in the order they were created.
    static std::vector<Canvas*> Enabled();

    // Canvas space is y up with the origin bottom-left; draw space (the draw list and
    // the pointer input) is y down with the origin top-left.
    static constexpr Vec2 ToDrawSpace(Vec2 canvasPoint) { return {canvasPoint.x, kReferenceSize.y - canvasPoint.y}; }
    static constexpr Vec2 FromDrawSpace(Vec2 drawPoint) { return {drawPoint.x, kReferenceSize.y - drawPoint.y}; }
    static constexpr Rect ToDrawSpace(const Rect& canvasRect) {
        return {canvasRect.x, kReferenceSize.y - canvasRect.yMax(), canvasRect.width, canvasRect.height};
    }

private:
    // Kept here rather than searched for each frame: worlds hold thousands of behaviours.
    inline static std::vector<Canvas*> enabled_;
    inline static std::uint64_t nextSequence_ = 0;
    std::uint64_t sequence_ = nextSequence_++;
};

}  // namespace engine
