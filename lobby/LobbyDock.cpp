/*
 * Lays out the dock's buttons and connects each to the window it opens. Build gives the stretched
 * parent, AddButton places one button in it and puts a WindowManager on the same object; a press
 * goes through that component's Open.
 */
#include "lobby/LobbyDock.h"

#include <string>

#include "core/UiFactory.h"
#include "lobby/LobbyLayout.h"

namespace L = LobbyLayout;

engine::RectTransform* LobbyDock::Build(engine::RectTransform& parent) {
    return UiFactory::CreateRect("Dock", parent, kStretch);
}

WindowManager* LobbyDock::AddButton(engine::RectTransform& dock, int place, const DockButton& spec,
                                    engine::GameObject& window) {
    // Anchor and pivot are both bottom-left, so places count from the corner: place 2 starts at 14
    // + 2 * 62 = 138.
    const UiRect rect{.anchorMin = {0.0f, 0.0f},
                      .anchorMax = {0.0f, 0.0f},
                      .pivot = {0.0f, 0.0f},
                      .position = {L::kDockOrigin.x + L::kDockSpacing * static_cast<float>(place), L::kDockOrigin.y},
                      .size = L::kDockButtonSize};
    engine::Button* button = UiFactory::CreateButton(std::string(spec.name), dock, rect, {.image = UiStyle::kPanelSmall}).button;
    UiFactory::CreateImage("Icon", button->rectTransform(), L::kDockIconRect, {.sprite = spec.icon, .preserveAspect = true});
    UiFactory::CreateShadowedText("Caption", button->rectTransform(), L::kDockCaptionRect, spec.caption,
                                  L::kDockCaptionStyle);

    auto* opener = button->gameObject()->AddComponent<WindowManager>();
    opener->kindofButton = spec.kind;
    opener->openWindow = &window;
    // The mark is made after icon and caption and starts hidden. Without it newMark stays
    // unassigned.
    if (spec.newMark) {
        engine::Image* mark =
            UiFactory::CreateImage("NewMark", button->rectTransform(), L::kDockMarkRect, {.sprite = L::kNewMarkSprite});
        mark->gameObject()->SetActive(false);
        opener->newMark = mark->gameObject();
    }
    button->onClick.AddListener([opener] { opener->Open(); });
    return opener;
}
