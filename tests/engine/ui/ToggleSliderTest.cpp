/*
 * Exercises toggles, toggle groups and sliders through both their setters and pointer input.
 * Listeners append each notification to a vector, so a test can tell a change that was announced
 * from one that was silent or did not happen. Visual parts such as the check mark, the fill and
 * the handle are compared with the value as well, in places without a frame in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

class UiToggle : public UiScene {
protected:
    // The listener keeps a reference to `changes`, so the vector must live as long as the toggle
    // can still notify.
    Toggle* MakeToggle(const char* name, float x, std::vector<bool>& changes) {
        Image* box = MakeImage(canvas->rectTransform(), name, {x, 0, 50, 50});
        Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->graphic = MakeImage(box->rectTransform(), "Check", {10, 10, 30, 30});
        toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
        return toggle;
    }
    // The base class is built before this initialiser runs, so the world already exists here.
    Canvas* canvas = MakeCanvas();
};

TEST_F(UiToggle, ClickFlipsAndOnlyRealChangesNotify) {
    std::vector<bool> changes;
    Toggle* toggle = MakeToggle("Option", 0, changes);
    Graphic* check = toggle->graphic.get();
    Frame();
    EXPECT_FALSE(check->enabled());

    Tap({25, 25});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // The toggle is already on, so this is silent, and the next call changes the state without
    // telling. The log therefore holds just the `true` from the first tap.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());  // at once, not only at the next frame
    toggle->interactable = false;
    Tap({25, 25});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(UiToggle, GroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    std::vector<bool> aChanges, bChanges;
    Toggle* a = MakeToggle("A", 0, aChanges);
    Toggle* b = MakeToggle("B", 100, bChanges);
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    // Turned on before joining, so the group has a member that is on from the start; this is the
    // first `true` in a's log.
    a->SetIsOn(true);
    a->SetGroup(group);
    b->SetGroup(group);

    // x 125 lies in b, which spans 100 to 150. Turning b on makes the group turn a off, and a's
    // listener hears of it.
    Tap({125, 25});
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    Tap({125, 25});  // the one that is on stays on
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(bChanges, std::vector<bool>{true});

    group->allowSwitchOff = true;
    Tap({125, 25});
    EXPECT_FALSE(group->AnyTogglesOn());
    group->allowSwitchOff = false;
    a->SetIsOn(true);
    // An explicit request to clear the group works even while a tap could not switch the last
    // toggle off.
    group->SetAllTogglesOff();
    EXPECT_TRUE(group->ActiveToggles().empty());
}

class UiSlider : public UiScene {
protected:
    // A 200-unit track at (100, 100) with a fill and a handle.
    void SetUp() override {
        Image* background = MakeImage(MakeCanvas()->rectTransform(), "Slider", {100, 100, 200, 20});
        slider = background->gameObject()->AddComponent<Slider>();
        RectTransform* fill = RectTransform::Create("Fill", &background->rectTransform());
        fill->SetAnchors({0, 0}, {1, 1});
        fill->SetSizeDelta({});
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(UiSlider, ValueIsClampedRoundedAndNotifiedOnlyWhenItMoves) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},  {0, 1, false, -1.0f, 0.0f},
        {1, 10, true, 4.6f, 5.0f},   {1, 10, true, 0.2f, 1.0f},  {5, 5, false, 7.0f, 5.0f},
    };
    // The rows share one slider, so each starts from the range the last one left. In whole numbers
    // 4.6 rounds to 5 and 0.2 ends at the minimum 1; the range 5 to 5 leaves 5 as the one value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
    }

    slider->SetWholeNumbers(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    changes.clear();
    slider->SetValue(40);
    slider->SetValue(40);
    slider->SetValueWithoutNotify(60);
    slider->SetMaxValue(50);  // the range pulls the value in and says so
    // The repeated 40 and the quiet 60 add nothing; lowering the maximum to 50 pulls 60 down and
    // reports 50.
    EXPECT_EQ(changes, (std::vector<float>{40, 50}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    slider->SetMaxValue(200);
    // The value stays 50 while the range grows to 200, so 50 / 200 = 0.25, and the fill's right
    // anchor follows without a frame.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f);

    RectTransform* handle = RectTransform::Create("Handle", &slider->rectTransform());
    slider->handleRect = handle;
    Frame();
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
}

TEST_F(UiSlider, PressAndDragAlongTheTrackSetTheValueFromTheFirstUnit) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    pointer.Down({150, 110});
    Frame();
    // (150 - 100) / 200 = 0.25 of the range 0 to 10 is 2.5, which rounds up to 3.
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);  // a quarter of the way, rounded
    pointer.MoveTo({152, 110});
    Frame();
    // The track ends at x 300, so a pointer at 400 gives the maximum.
    pointer.MoveTo({400, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    pointer.Up({400, 110});
    Frame();

    slider->interactable = false;
    // A tap on the track's left end would set 0 if the slider still took input.
    Tap({100, 110});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

}  // namespace
}  // namespace engine::test
