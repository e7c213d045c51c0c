/*
 * Builds the settings window, with its joystick and accessibility panels, and the alert popup, and
 * lends their common frame to other popups. Each builder makes a root under the canvas, adds the
 * popup component, lays the frame and rows inside, and stores the created texts and buttons in the
 * component's fields. Clicks run through lambdas that hold pointers or references to those
 * components. The close buttons are returned as well as wired, so the scene can list each one
 * beside the window it closes.
 */
#include "lobby/LobbyPopups.h"

#include <functional>
#include <string>

#include "core/AccessibilityPopup.h"
#include "core/Global.h"
#include "core/UiFactory.h"
#include "lobby/LobbyLayout.h"

namespace {

namespace L = LobbyLayout;

// The setting, joystick and accessibility rows share this one style, so a change here reaches them
// all.
ButtonStyle RowButtonStyle() {
    return {.image = UiStyle::kSecondaryImage,
            .label = UiStyle::kSecondaryLabel,
            .labelRect = UiStyle::kButtonLabelRect,
            .clickSound = Global::SelectSFXId};
}

// The title is handed back with the frame because the alert keeps it in a field of its own, while
// the settings windows use just the rect.
struct Window {
    engine::RectTransform* rect;
    engine::Text* title;
};

// The shade that holds the pointer off the lobby, then a framed window with a ribbon title.
Window BuildWindow(engine::RectTransform& popup, const UiRect& rect, std::string_view title) {
    // Created before the window so that it lies beneath it; the other way round the shade would
    // cover the window's own buttons.
    UiFactory::CreateShade(popup);
    engine::RectTransform& window = UiFactory::CreateImage("Window", popup, rect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    return {.rect = &window,
            .title = UiFactory::CreateText("Title", ribbon->rectTransform(), L::kRibbonTextRect, title,
                                           L::kRibbonTextStyle)};
}

// Rows count from 0 and go downwards, hence the subtraction. With a first row at 100 and a spacing
// of 40, row 2 sits at 100 - 80 = 20.
float RowY(float firstRowY, int row) { return firstRowY - L::kRowSpacing * static_cast<float>(row); }

engine::Button* BuildCloseButton(engine::RectTransform& window, std::function<void()> close) {
    engine::Button* button = UiFactory::CreateButton("Close", window, L::kCloseRect,
                                                     {.image = UiStyle::kCloseImage, .clickSound = Global::CancelSFXId})
                                 .button;
    // The closing action lives on the button itself, so whoever holds the returned pointer closes
    // the window the same way a tap does.
    button->onClick.AddListener(std::move(close));
    return button;
}

// Returns the label rather than the button, so a popup can keep it and rewrite the text when its
// setting changes. Rows that merely open a panel ignore the result.
engine::Text* BuildRow(engine::RectTransform& window, const L::SettingRow& row, float y, std::function<void()> action) {
    UiFactory::CreateImage(std::string(row.name) + "Icon", window,
                           {.position = {L::kRowIconX, y}, .size = L::kRowIconSize},
                           {.sprite = row.icon, .preserveAspect = true});
    LabeledButton button = UiFactory::CreateButton(std::string(row.name), window,
                                                   {.position = {L::kRowButtonX, y}, .size = L::kRowButtonSize},
                                                   RowButtonStyle(), row.label);
    button.button->onClick.AddListener(std::move(action));
    return button.label;
}

engine::Button* BuildJoystickPanel(engine::RectTransform& settingRoot, SettingPopup& setting) {
    // The panel hangs from the settings root, beside the settings window and not inside it, so its
    // shade stretches over the whole popup and covers the window below. The same holds for the
    // accessibility panel.
    engine::RectTransform* panel = UiFactory::CreateRect("JoystickPanel", settingRoot, kStretch, false);
    engine::RectTransform* window = BuildWindow(*panel, L::kJoystickWindowRect, L::kJoystickTitle).rect;
    const float top = L::kJoystickFirstRowY;
    setting.joyPosText = BuildRow(*window, L::kJoyPosRow, RowY(top, 0), [&setting] { setting.JoystickPosSetting(); });
    setting.joySizeText =
        BuildRow(*window, L::kJoySizeRow, RowY(top, 1), [&setting] { setting.JoystickSizeSetting(); });
    // BuildLobbyScene reads this field when it lists the closable windows, so it must be filled
    // before BuildSettingWindow returns.
    setting.joystickSettingPopup = panel->gameObject();
    return BuildCloseButton(*window, [&setting] { setting.OpenJoySetting(false); });
}

struct AccessibilityPanel {
    engine::GameObject* root;
    engine::Button* close;
};

AccessibilityPanel BuildAccessibilityPanel(engine::RectTransform& settingRoot) {
    engine::RectTransform* panel = UiFactory::CreateRect("AccessibilityPanel", settingRoot, kStretch, false);
    auto* popup = panel->gameObject()->AddComponent<AccessibilityPopup>();
    engine::RectTransform* window = BuildWindow(*panel, L::kAccessibilityWindowRect, L::kAccessibilityTitle).rect;
    for (size_t i = 0; i < L::kAccessibilityRows.size(); ++i) {
        // The row's position is used as the option's value, so kAccessibilityRows must keep the
        // order of AccessibilityOption, and popup->labels needs a place for each row.
        const auto option = static_cast<AccessibilityOption>(i);
        // The option is captured by value, giving each row its own. A reference to this loop-local
        // variable would dangle by the time of a click.
        popup->labels[i] = BuildRow(*window, L::kAccessibilityRows[i], RowY(L::kAccessibilityFirstRowY, static_cast<int>(i)),
                                    [popup, option] { popup->Switch(option); });
    }
    // The vsync row is not an AccessibilityOption, so it has its own label and action. Its row
    // number is the size of the table: after four rows numbered 0 to 3 it would be row 4.
    popup->vsyncLabel = BuildRow(*window, L::kVsyncRow,
                                 RowY(L::kAccessibilityFirstRowY, static_cast<int>(L::kAccessibilityRows.size())),
                                 [popup] { popup->SwitchVsync(); });
    engine::GameObject* root = panel->gameObject();
    return {.root = root, .close = BuildCloseButton(*window, [root] { root->SetActive(false); })};
}

}  // namespace

SettingWindow BuildSettingWindow(engine::RectTransform& canvas) {
    engine::RectTransform* root = UiFactory::CreateRect("Setting", canvas, kStretch, false);
    auto* setting = root->gameObject()->AddComponent<SettingPopup>();
    engine::RectTransform* window = BuildWindow(*root, L::kSettingWindowRect, L::kSettingTitle).rect;
    const float top = L::kSettingFirstRowY;
    setting->bgmText = BuildRow(*window, L::kBgmRow, RowY(top, 0), [setting] { setting->BGMOnOff(); });
    setting->soundText = BuildRow(*window, L::kSoundRow, RowY(top, 1), [setting] { setting->SoundOnOff(); });
    setting->vibText = BuildRow(*window, L::kVibrateRow, RowY(top, 2), [setting] { setting->VibrateOnOff(); });
    setting->skipdrawEfectText =
        BuildRow(*window, L::kSkipDrawEffectRow, RowY(top, 3), [setting] { setting->SkipDrawEffectOnOff(); });
    BuildRow(*window, L::kJoystickRow, RowY(top, 4), [setting] { setting->OpenJoySetting(true); });
    // Both panels are built after the window, which puts them above it. The accessibility panel
    // also has to exist before row 5 below, whose action captures its root.
    engine::Button* joystickClose = BuildJoystickPanel(*root, *setting);
    const AccessibilityPanel accessibility = BuildAccessibilityPanel(*root);
    engine::GameObject* accessibilityRoot = accessibility.root;
    BuildRow(*window, L::kAccessibilityRow, RowY(top, 5), [accessibilityRoot] { accessibilityRoot->SetActive(true); });
    // The inner panels are switched off along with the window. A panel left active would show
    // again, on top, the next time the settings open.
    engine::Button* close = BuildCloseButton(*window, [setting, accessibilityRoot] {
        setting->OpenJoySetting(false);
        accessibilityRoot->SetActive(false);
        setting->gameObject()->SetActive(false);
    });
    return {.popup = setting,
            .close = close,
            .joystickClose = joystickClose,
            .accessibilityPanel = accessibilityRoot,
            .accessibilityClose = accessibility.close};
}

AlertPopup* BuildAlertPopup(engine::RectTransform& canvas) {
    engine::RectTransform* root = UiFactory::CreateRect("Alert", canvas, kStretch, false);
    auto* alert = root->gameObject()->AddComponent<AlertPopup>();
    const Window frame = BuildWindow(*root, L::kAlertWindowRect, L::kAlertTitle);
    engine::RectTransform* window = frame.rect;
    // Kept so that the alert can change the ribbon per message; the title passed to BuildWindow is
    // just the starting text.
    alert->alertTitle = frame.title;
    alert->alertText = UiFactory::CreateText("Message", *window, L::kAlertTextRect, "", L::kAlertTextStyle);
    alert->basicButton =
        UiFactory::CreateButton(
            "OK", *window, L::kAlertOkRect,
            {.image = UiStyle::kPrimaryImage, .label = UiStyle::kPrimaryLabel, .labelRect = UiStyle::kButtonLabelRect},
            L::kAlertOkLabel)
            .button;
    // Carries an icon, a title and a detail line as children in place of the usual label. Those
    // start out blank, and the whole button starts hidden, so a plain alert shows the OK button
    // alone.
    engine::Button* event =
        UiFactory::CreateButton("Event", *window, L::kAlertEventRect, {.image = UiStyle::kPrimaryImage}).button;
    engine::RectTransform& eventRect = event->rectTransform();
    alert->eventButton = event;
    alert->eventIcon = UiFactory::CreateImage("Icon", eventRect, L::kEventIconRect, {.preserveAspect = true});
    alert->eventTitle = UiFactory::CreateText("Title", eventRect, L::kEventTitleRect, "", L::kEventTitleStyle);
    alert->eventDetail = UiFactory::CreateText("Detail", eventRect, L::kEventDetailRect, "", L::kEventDetailStyle);
    event->gameObject()->SetActive(false);
    // Built directly instead of through BuildCloseButton, because no closing action is given here;
    // the alert's wiring is left to BindButtons.
    engine::Button* back =
        UiFactory::CreateButton("Back", *window, L::kCloseRect, {.image = UiStyle::kCloseImage}).button;
    alert->BackButton = back;
    alert->backButtonObj = back->gameObject();
    // Comes last, when the basic, event and back button fields have been filled.
    alert->BindButtons();
    return alert;
}

// Unlike the two builders above, this takes a popup root the caller has already made, and adds
// just the shade and the frame to it.
PopupWindow BuildPopupWindow(engine::RectTransform& popup, const UiRect& rect, std::string_view title) {
    const Window window = BuildWindow(popup, rect, title);
    return {.rect = window.rect, .title = window.title};
}

engine::Button* BuildPopupClose(engine::RectTransform& window, std::function<void()> close) {
    return BuildCloseButton(window, std::move(close));
}
