/*
 * Turns failed save writes into one alert per frame at most. Report only counts the failure and
 * raises a static flag; Update takes the flag down and shows the message on a popup it finds in
 * the world or builds itself. Because the flag is static, a failure reported before the canvas
 * exists waits for the first Update.
 */
#include "core/StorageAlert.h"

#include "core/DebugLog.h"
#include "core/StorageAlertLayout.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

namespace L = StorageAlertLayout;

// The root is created inactive, and the title, message and button are assigned before BindButtons
// runs.
AlertPopup* BuildPopup(engine::RectTransform& canvas) {
    engine::RectTransform* root = UiFactory::CreateRect("Alert", canvas, kStretch, false);
    auto* alert = root->gameObject()->AddComponent<AlertPopup>();
    UiFactory::CreateShade(*root);
    engine::RectTransform& window =
        UiFactory::CreateImage("Window", *root, L::kWindowRect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    alert->alertTitle =
        UiFactory::CreateText("Title", ribbon->rectTransform(), L::kRibbonTextRect, L::kTitle, L::kRibbonTextStyle);
    alert->alertText = UiFactory::CreateText("Message", window, L::kTextRect, "", L::kTextStyle);
    alert->basicButton =
        UiFactory::CreateButton(
            "OK", window, L::kOkRect,
            {.image = UiStyle::kPrimaryImage, .label = UiStyle::kPrimaryLabel, .labelRect = UiStyle::kButtonLabelRect},
            L::kOkLabel)
            .button;
    alert->BindButtons();
    return alert;
}

}  // namespace

StorageAlert* StorageAlert::Build() {
    if (instance) return instance.get();
    engine::RectTransform* canvas = UiFactory::CreateCanvas("[Storage Alert]", L::kSortingOrder);
    return canvas->gameObject()->AddComponent<StorageAlert>();
}

void StorageAlert::Awake() { engine::RegisterPersistent(instance, this); }

void StorageAlert::Report(const std::string& error) {
    ++failures_;
    // A burst of failures before the next Update logs only its first error, though each one is
    // counted.
    if (!pending_) ErrorLog("the save could not be written: " + error);
    pending_ = true;
}

void StorageAlert::Update() {
    if (!pending_) return;
    // Lowered before the alert is shown, so a failure reported meanwhile raises it again for the
    // next frame.
    pending_ = false;
    AlertPopup* popup = engine::World::Current().FindObjectOfType<AlertPopup>(true);
    if (!popup) popup = OwnPopup();
    popup->Alert(std::string(L::kTitle), std::string(L::kMessage), nullptr, false);
}

// Built only while needed, so that it is never taken for the scene's own popup.
AlertPopup* StorageAlert::OwnPopup() {
    // Needs a Canvas on the same object, which Build provides by adding this component to the
    // canvas it creates.
    AlertPopup* popup = BuildPopup(gameObject()->GetComponent<engine::Canvas>()->rectTransform());
    // The handle is tested at the click, so a popup that is already gone is not destroyed twice.
    popup->basicButton->onClick.AddListener([object = engine::ObjectHandle(popup->gameObject())] {
        if (object) engine::World::Current().Destroy(object.get());
    });
    return popup;
}
