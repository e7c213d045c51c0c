#include "lobby/LobbyScene.h"

#include <string>

#include "core/AlertPopup.h"
#include "core/Global.h"
#include "core/SettingPopup.h"
#include "core/SimpleButtonManager.h"
#include "core/UISafeAreaManager.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"
#include "lobby/CurrencyBar.h"
#include "lobby/EnterBattlefieldPopup.h"
#include "lobby/LobbyDock.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyPopups.h"
#include "lobby/TopPopupCloser.h"

namespace {

namespace L = LobbyLayout;

// A framed square at the top-right corner with an icon on it.
engine::Button* BuildCornerButton(engine::RectTransform& parent, const std::string& name, engine::Vec2 position,
                                  std::string_view icon) {
    const UiRect rect{.anchorMin = {1.0f, 1.0f},
                      .anchorMax = {1.0f, 1.0f},
                      .pivot = {1.0f, 1.0f},
                      .position = position,
                      .size = L::kCornerButtonSize};
    engine::Button* button =
        UiFactory::CreateButton(name, parent, rect, {.image = UiStyle::kPanelSmall, .clickSound = Global::SelectSFXId})
            .button;
    UiFactory::CreateImage("Icon", button->rectTransform(), L::kCornerIconRect,
                           {.sprite = icon, .preserveAspect = true});
    return button;
}

// The dusk forest is the only stage, so the one entry button is stage button 0.
void BuildStageButton(engine::RectTransform& parent, EnterBattlefieldPopup& stage) {
    const ButtonStyle style{
        .image = UiStyle::kPrimaryImage, .label = L::kStageButtonLabel, .labelRect = UiStyle::kButtonLabelRect};
    UiFactory::CreateButton("EnterBattlefield", parent, L::kStageButtonRect, style, L::kStageButtonText)
        .button->onClick.AddListener([&stage] { stage.EnterBattlefield(0); });
}

// Returns the safe area that the window dock and the corner buttons sit in.
engine::RectTransform* BuildHud(engine::RectTransform& canvas, SettingPopup& setting, EnterBattlefieldPopup& stage) {
    engine::RectTransform* safeArea = UiFactory::CreateRect("SafeArea", canvas, kStretch);
    safeArea->gameObject()->AddComponent<UISafeAreaManager>();
    CurrencyBar::Build(*safeArea);
    BuildCornerButton(*safeArea, "Settings", L::kSettingsPosition, L::kSettingsIcon)->onClick.AddListener([&setting] {
        setting.gameObject()->SetActive(true);
    });
    engine::Button* community = BuildCornerButton(*safeArea, "Community", L::kCommunityPosition, L::kCommunityIcon);
    auto* links = community->gameObject()->AddComponent<SimpleButtonManager>();
    community->onClick.AddListener([links] { links->ClickedCommunity(); });
    BuildStageButton(*safeArea, stage);
    return safeArea;
}

void AskToQuit(AlertPopup& alert) {
    alert.basicButton->onClick.AddListener([] { engine::World::Current().Quit(); });
    alert.Alert(std::string(L::kQuitTitle), std::string(L::kQuitQuestion), nullptr, true);
}

}  // namespace

void BuildLobbyScene() {
    engine::RectTransform* canvas = UiFactory::CreateCanvas("Lobby");
    UiFactory::CreateImage("Background", *canvas, kStretch, L::kBackground);
    engine::RectTransform* popups = UiFactory::CreateCanvas("Popups", L::kPopupSortingOrder);
    const SettingWindow setting = BuildSettingWindow(*popups);
    const StagePopupParts stage = BuildEnterBattlefieldPopup(*popups);
    AlertPopup* alert = BuildAlertPopup(*popups);
    stage.popup->alertPopup = alert;
    engine::RectTransform* hud = BuildHud(*canvas, *setting.popup, *stage.popup);
    // Each lobby window adds its dock button here and its entry to the back order below.
    [[maybe_unused]] engine::RectTransform* dock = LobbyDock::Build(*hud);

    auto* closer = popups->gameObject()->AddComponent<TopPopupCloser>();
    closer->popups = {
        {.window = setting.popup->gameObject(), .closeButton = setting.close},
        {.window = setting.popup->joystickSettingPopup, .closeButton = setting.joystickClose},
        {.window = setting.accessibilityPanel, .closeButton = setting.accessibilityClose},
        {.window = stage.popup->window, .closeButton = stage.close},
        {.window = stage.popup->recordPanel, .closeButton = stage.recordClose},
        {.window = stage.popup->info, .closeButton = stage.infoClose},
        {.window = alert->gameObject(), .closeButton = alert->BackButton},
    };
    closer->whenNoneOpen = [alert] { AskToQuit(*alert); };
}
