/*
 * Feeds simulated pointer input through the UI event system and checks which object receives it
 * and in what order. A gesture starts with a hit test that respects canvas order, sibling order,
 * masks and raycast flags; the press then climbs from the hit object to a handler, and the release
 * ends as a click or as the end of a drag. Buttons count their clicks in local variables, while
 * Recorder keeps the raw sequence of callbacks. The canvas helpers, the event system and the main
 * pointer come from the UiScene fixture, and Frame lets the submitted input take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

// Writes one entry per callback, so a single comparison of the log checks both which events
// arrived and their order. releasedOver keeps the object under the pointer at release, which
// during a drag can differ from the object that receives the event.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> log;
    ObjectHandle releasedOver;
    void OnPointerDown(const PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEventData& e) override {
        log.push_back("up");
        releasedOver = e.hit;
    }
    void OnPointerClick(const PointerEventData&) override { log.push_back("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { log.push_back("potential"); }
    void OnBeginDrag(const PointerEventData&) override { log.push_back("begin"); }
    // The x position is cut to an integer so that the entry is an exact string, such as "drag 70".
    void OnDrag(const PointerEventData& e) override { log.push_back("drag " + std::to_string(int(e.position.x))); }
    void OnEndDrag(const PointerEventData&) override { log.push_back("end"); }
};

class UiEventSystem : public UiScene {};

TEST_F(UiEventSystem, TopMostTargetTakesTheClick) {
    int high = 0, lowEarlier = 0, lowLater = 0;
    Canvas* overlay = MakeCanvas("Overlay", 5);
    Canvas* base = MakeCanvas("Base", 0);
    MakeButton(overlay->rectTransform(), "High", {100, 100, 50, 50}, high);
    MakeButton(base->rectTransform(), "Earlier", {100, 100, 50, 50}, lowEarlier);
    Button* later = MakeButton(base->rectTransform(), "Later", {100, 100, 50, 50}, lowLater);

    // The three buttons share one rectangle, and each tap removes the current winner: first the
    // canvas with the higher order, then the later sibling, which is drawn over the earlier one.
    // Each counter must therefore end at exactly 1.
    Tap({120, 120});
    overlay->SetEnabled(false);
    Tap({120, 120});
    later->gameObject()->SetActive(false);
    Tap({120, 120});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(lowLater, 1);
    EXPECT_EQ(lowEarlier, 1);
}

TEST_F(UiEventSystem, AnythingOnTopThatTakesRaycastsBlocksTheButtonsBelow) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas->rectTransform(), "Button", {100, 100, 50, 50}, clicks);
    Image* blocker = MakeImage(canvas->rectTransform(), "Blocker", {0, 0, 640, 360});
    blocker->color.a = 0.0f;  // an invisible modal backdrop still blocks
    Tap({120, 120});
    EXPECT_EQ(clicks, 0);

    // The image stays where it is; the group alone takes it out of the hit test, so the same tap
    // now reaches the button.
    blocker->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({120, 120});
    EXPECT_EQ(clicks, 1);

    int disabledClicks = 0;
    // A button that is not interactable still catches the raycast. It swallows the tap instead of
    // passing it to the working button beneath, so clicks stays at 1.
    MakeButton(canvas->rectTransform(), "Disabled", {100, 100, 50, 50}, disabledClicks)->interactable = false;
    Tap({120, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(disabledClicks, 0);
}

TEST_F(UiEventSystem, ClickNeedsDownAndUpOnTheSameButton) {
    Canvas* canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas->rectTransform(), "A", {0, 0, 100, 100}, a);
    MakeButton(canvas->rectTransform(), "B", {200, 0, 100, 100}, b);

    // Two gestures that must not click: pressed on A and released on B, then pressed on empty
    // canvas and released on A.
    pointer.Down({50, 50});
    pointer.Up({250, 50});
    pointer.Down({400, 50});
    pointer.Up({50, 50});
    Frame();
    EXPECT_EQ(a + b, 0);

    // Without a drag handler above, moving inside the button is still a click.
    pointer.Down({10, 10});
    Frame();
    pointer.MoveTo({80, 80});
    Frame();
    pointer.Up({80, 80});
    Frame();
    EXPECT_EQ(a, 1);
}

TEST_F(UiEventSystem, PressReachesTheNearestHandlerAboveTheHitObject) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton(canvas->rectTransform(), "Button", {100, 100, 100, 50}, clicks);
    // Child rectangles are relative to the button, so the icon covers 110 to 130 on both axes of
    // the canvas and the caption covers the whole button. Both taps fall within a child that has
    // no click handler, and the click has to climb to the button.
    MakeImage(button->rectTransform(), "Icon", {10, 10, 20, 20});
    RectTransform* caption = MakeRect(button->rectTransform(), "Caption", {0, 0, 100, 50});
    caption->gameObject()->AddComponent<Text>()->text = "확인";

    Tap({115, 115});
    Tap({180, 140});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventSystem, EventsArriveInOrderAndADragRulesOutTheClick) {
    Canvas* canvas = MakeCanvas();
    Recorder* recorder = MakeImage(canvas->rectTransform(), "Pad", {0, 0, 200, 200})->gameObject()->AddComponent<Recorder>();
    Image* other = MakeImage(canvas->rectTransform(), "Other", {300, 0, 100, 100});

    Tap({50, 50});
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "potential", "up", "click"}));

    recorder->log.clear();
    pointer.Down({50, 50});
    Frame();
    pointer.MoveTo({54, 50});  // within the threshold
    Frame();
    pointer.MoveTo({70, 50});
    Frame();
    // This point is outside the pad and over the other image, yet the drag events keep going to
    // the object where the drag began.
    pointer.MoveTo({350, 50});
    Frame();
    pointer.Up({350, 50});
    Frame();
    // The 4-pixel move leaves no entry. The move to 70 produces both "begin" and the first "drag",
    // and "up" comes before "end" with no "click" after it.
    EXPECT_EQ(recorder->log,
              (std::vector<std::string>{"down", "potential", "begin", "drag 70", "drag 350", "up", "end"}));
    EXPECT_EQ(recorder->releasedOver.get(), other->gameObject());
}

TEST_F(UiEventSystem, MaskedOutPartOfAButtonTakesNoPress) {
    Canvas* canvas = MakeCanvas();
    Image* viewport = MakeImage(canvas->rectTransform(), "Viewport", {100, 100, 100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // With its own raycast off, the viewport only clips. The item covers 150 to 250 and the mask
    // 100 to 200, so (220, 220) is on the item but clipped away, while (180, 180) lies inside
    // both.
    viewport->raycastTarget = false;
    int clicks = 0;
    MakeButton(viewport->rectTransform(), "Item", {50, 50, 100, 100}, clicks);
    Tap({220, 220});
    EXPECT_EQ(clicks, 0);
    Tap({180, 180});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, PointersAreTrackedSeparately) {
    Canvas* canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas->rectTransform(), "A", {0, 0, 100, 100}, a);
    MakeButton(canvas->rectTransform(), "B", {200, 0, 100, 100}, b);
    // Both pointers are held down at the same time on one event system. If the press were stored
    // once for the system and not per pointer, one of the two clicks would be lost.
    SimulatedPointer second(events, 7);
    pointer.Down({50, 50});
    second.Down({250, 50});
    Frame();
    pointer.Up({50, 50});
    second.Up({250, 50});
    Frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(UiEventSystem, PressedButtonShowsThePressedTintUntilReleased) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton(canvas->rectTransform(), "Button", {0, 0, 100, 100}, clicks);
    Image* image = button->gameObject()->GetComponent<Image>();
    pointer.Down({50, 50});
    Frame();
    EXPECT_EQ(image->drawnColor(), button->colors.pressedColor);
    pointer.Up({50, 50});
    Frame();
    EXPECT_EQ(image->drawnColor(), button->colors.normalColor);
    // The tint has to follow the flag on the next frame without any pointer event to trigger it.
    button->interactable = false;
    Frame();
    EXPECT_EQ(image->drawnColor(), button->colors.disabledColor);
}

TEST_F(UiEventSystem, BackKeyReachesTheSubscribers) {
    int backs = 0;
    events.onBack.AddListener([&] { ++backs; });
    PointerInput input;
    input.backPressed = true;
    events.Submit(input);
    // The key is submitted once but two frames run, so a press that was not consumed by the first
    // frame would be counted twice.
    Frame(2);
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace engine::test
