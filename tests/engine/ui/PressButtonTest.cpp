/*
 * Covers pressing UI controls from code, either by hierarchy path with PressButton or by visible
 * label with PressButtonLabelled. Both return whether a press happened and explain a refusal
 * through the error string. A refused press must leave the click counters untouched, so the tests
 * check the counters as well as the return value. The fixture supplies a popup with one button and
 * one plain image, and the tests vary its state through active flags, enabled flags and canvas
 * groups.
 */
#include "engine/ui/PressButton.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

class UiPressButton : public UiScene {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        popup = RectTransform::Create("Popup", &canvas->rectTransform());
        ok = MakeButton(*popup, "OK", {0, 0, 50, 50}, clicks);
        MakeImage(*popup, "Title", {0, 60, 50, 20});
    }
    RectTransform* popup = nullptr;
    Button* ok = nullptr;
    int clicks = 0;
};

TEST_F(UiPressButton, PressingAnInteractableButtonRunsItsListeners) {
    std::string error;
    EXPECT_TRUE(PressButton(world, "Canvas/Popup/OK", error));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(error.empty());
}

TEST_F(UiPressButton, RefusesWithAClearReasonAndRunsNothing) {
    struct Case {
        const char* path;
        // Puts the popup into the state that should cause the refusal. It runs just before the
        // press, because all cases share the same popup.
        std::function<void()> arrange;
        const char* reason;
    };
    const Case cases[] = {
        {"Canvas/Popup/Cancel", [] {}, "no object at this path"},
        {"Canvas/Popup/OK", [&] { popup->gameObject()->SetActive(false); }, "object is inactive"},
        {"Canvas/Popup/Title", [] {}, "object has no Button"},
        {"Canvas/Popup/OK", [&] { ok->interactable = false; }, "Button is not interactable"},
        {"Canvas/Popup/OK", [&] { ok->SetEnabled(false); }, "Button is not interactable"},
        {"Canvas/Popup/OK", [&] { popup->gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
         "Button is not interactable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        c.arrange();
        std::string error;
        EXPECT_FALSE(PressButton(world, c.path, error));
        // The message has to name the requested path as well as the reason, so that a failed press
        // can be traced from the text alone.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Undoes whatever the case arranged, since leftover state would give the next case the
        // wrong reason. The CanvasGroup stays attached once added, so it is switched back to
        // interactable and not removed.
        popup->gameObject()->SetActive(true);
        ok->interactable = true;
        ok->SetEnabled(true);
        if (auto* group = popup->gameObject()->GetComponent<CanvasGroup>()) group->interactable = true;
    }
    EXPECT_EQ(clicks, 0);
}

// Takes clicks through the handler interface without being a Button, to show that a press by path
// does not depend on the Button type.
class ClickCounter : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(UiPressButton, PressReachesAViewThatTakesClicksWithoutBeingAButton) {
    auto* item = RectTransform::Create("Item", popup)->gameObject()->AddComponent<ClickCounter>();
    std::string error;
    EXPECT_TRUE(PressButton(world, "Canvas/Popup/Item", error)) << error;
    EXPECT_EQ(item->clicks, 1);

    // Once disabled, the handler no longer counts as a target, and the refusal has to mention
    // click handlers as well as buttons.
    item->SetEnabled(false);
    EXPECT_FALSE(PressButton(world, "Canvas/Popup/Item", error));
    EXPECT_NE(error.find("nor click handler"), std::string::npos) << error;
    EXPECT_EQ(item->clicks, 1);
}

Text* MakeLabel(RectTransform& parent, const char* text) {
    auto* label = RectTransform::Create("Label", &parent)->gameObject()->AddComponent<Text>();
    label->text = text;
    return label;
}

TEST_F(UiPressButton, TapPressesTheTopMostInteractableButtonWithThatLabel) {
    MakeLabel(ok->rectTransform(), "확인");
    // Both buttons carry the same label and occupy the same place, so canvas order alone decides:
    // the one on the canvas with order 5 wins.
    Canvas* over = MakeCanvas("Over", 5);
    int overClicks = 0;
    Button* covering = MakeButton(over->rectTransform(), "Covering", {0, 0, 50, 50}, overClicks);
    MakeLabel(covering->rectTransform(), "확인");
    std::string error;

    EXPECT_TRUE(PressButtonLabelled(world, "확인", error));
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks, 0);

    // A match that cannot be pressed is passed over and does not end the search, so the lower
    // button gets the press this time.
    covering->interactable = false;
    EXPECT_TRUE(PressButtonLabelled(world, "확인", error));
    EXPECT_EQ(clicks, 1);

    // Neither labelled button can be pressed now: one is hidden with its popup and the other is
    // not interactable. The total of 2 at the end confirms that the refused calls clicked nothing.
    popup->gameObject()->SetActive(false);
    EXPECT_FALSE(PressButtonLabelled(world, "확인", error));
    EXPECT_FALSE(PressButtonLabelled(world, "확", error));
    EXPECT_NE(error.find("\"확\""), std::string::npos) << error;
    EXPECT_EQ(clicks + overClicks, 2);
}

}  // namespace
}  // namespace engine::test
