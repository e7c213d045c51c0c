/*
 * Pointer calls go to the event system and Frame() advances the world in steps of a sixtieth of a
 * second; tests interleave the two and then read the components. The builders nest: a button is an
 * image with a click counter, and an image is a rectangle with a sprite.
 */
#pragma once
// A world with an event system and a simulated pointer, plus builders for the small
// canvases the UI tests press and drag on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SimulatedPointer.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 60.0f;

inline void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}


class UiScene : public ::testing::Test {
protected:
    // The order of these three matters: the event system refers to the world and the pointer to
    // the event system, and members are destroyed in reverse.
    World world;
    EventSystem events{world};
    SimulatedPointer pointer{events};

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }

    Canvas* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
        Canvas* canvas = world.CreateObject(std::move(name))->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // `area` is the child's rectangle relative to the parent's bottom-left corner.
    static RectTransform* MakeRect(RectTransform& parent, std::string name, Rect area) {
        RectTransform* rt = RectTransform::Create(std::move(name), &parent);
        // With anchors and pivot all at zero, the anchored position is the offset between the
        // bottom-left corners and the size delta is the size itself.
        rt->SetAnchors({}, {});
        rt->SetPivot({});
        rt->SetSizeDelta(area.size());
        rt->SetAnchoredPosition(area.min());
        return rt;
    }

    static Image* MakeImage(RectTransform& parent, std::string name, Rect area, std::string sprite = {}) {
        Image* image = MakeRect(parent, std::move(name), area)->gameObject()->AddComponent<Image>();
        image->sprite = std::move(sprite);
        return image;
    }

    // The listener holds `clicks` by reference, so the counter must outlive any press on the
    // button.
    static Button* MakeButton(RectTransform& parent, std::string name, Rect area, int& clicks) {
        Image* image = MakeImage(parent, std::move(name), area);
        Button* button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Press and release arrive with no frame between them.
    void Tap(Vec2 at) {
        pointer.Down(at);
        pointer.Up(at);
        Frame();
    }
};

}  // namespace engine::test
