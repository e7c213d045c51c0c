/*
 * Builds the stage button and three popup windows, and wires their buttons to one
 * EnterBattlefieldPopup component. Build adds that component to the popup canvas, then lets three
 * helpers create the entry, record and info windows and store their texts, images and roots in its
 * fields. The order of creation is also the stacking order, with the alert moved above all of them
 * at the end. A press on the stage button goes to the component, which from then on works through
 * the stored fields.
 */
#include "lobby/StageButton.h"

#include <string>

#include "core/AlertPopup.h"
#include "core/Global.h"
#include "core/UiFactory.h"
#include "lobby/EnterBattlefieldPopup.h"
#include "lobby/StageLayout.h"

namespace {

namespace L = StageLayout;
using engine::RectTransform;

// A string_view does not convert to std::string by itself, so the layout's texts need this
// explicit copy.
std::string Str(std::string_view text) { return std::string(text); }

// The sound is a parameter because buttons of the same look differ in it: the Start button, for
// one, passes kNoClickSound.
ButtonStyle PrimaryStyle(int sound) {
    return {.image = UiStyle::kPrimaryImage,
            .label = UiStyle::kPrimaryLabel,
            .labelRect = UiStyle::kButtonLabelRect,
            .clickSound = sound};
}

ButtonStyle SecondaryStyle(int sound) {
    return {.image = UiStyle::kSecondaryImage,
            .label = UiStyle::kSecondaryLabel,
            .labelRect = UiStyle::kButtonLabelRect,
            .clickSound = sound};
}

// A hidden popup root with its shade and a framed window under a ribbon title.
RectTransform* Window(const std::string& name, RectTransform& parent, const UiRect& rect, std::string_view title) {
    // Created inactive, so the contents can be filled in before anything is shown.
    RectTransform* root = UiFactory::CreateRect(name, parent, kStretch, false);
    // The shade comes before the window and so lies behind it.
    UiFactory::CreateShade(*root);
    RectTransform& window = UiFactory::CreateImage("Window", *root, rect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    UiFactory::CreateShadowedText("Title", ribbon->rectTransform(), L::kTitleRect, Str(title), L::kTitleStyle);
    // Callers get the inner window to put their contents in, and reach the root, which is what has
    // to be shown or hidden, as its parent.
    return &window;
}

// Only makes the button; each caller adds the listener that closes its own window.
engine::Button* CloseButton(RectTransform& window) {
    return UiFactory::CreateButton("Close", window, L::kCloseRect, {.image = UiStyle::kCloseImage}).button;
}

// Needs four names in popup.difficultName beforehand. Button, image and lock of a difficulty share
// one index, which is also the number passed to SelectDifficult.
void BuildDifficulties(EnterBattlefieldPopup& popup, RectTransform& window) {
    for (int i = 0; i < 4; ++i) {
        // Anchored to the window's top left corner, so the position is measured from there.
        const UiRect rect{.anchorMin = {0.0f, 1.0f},
                          .anchorMax = {0.0f, 1.0f},
                          .position = {L::kDifficultyFirstX + L::kDifficultySpacing * i, L::kDifficultyY},
                          .size = L::kDifficultySize};
        LabeledButton button = UiFactory::CreateButton(
            "Difficulty" + std::to_string(i), window, rect,
            {.image = L::kDifficultyImage, .label = UiStyle::kSecondaryLabel, .labelRect = UiStyle::kButtonLabelRect},
            popup.difficultName[static_cast<size_t>(i)]);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button.button->onClick.AddListener([&popup, i] { popup.SelectDifficult(i); });
        engine::Image* image = button.button->gameObject()->GetComponent<engine::Image>();
        popup.selectImgs[static_cast<size_t>(i)] = image;
        // The lock is a child of the button's image and keeps its place on the button wherever
        // that is put.
        popup.locks[static_cast<size_t>(i)] =
            UiFactory::CreateImage("Lock", image->rectTransform(), L::kLockRect, {.sprite = L::kLockIcon})->gameObject();
    }
    // Difficulty 0 starts out highlighted; the other three keep the colour of their style.
    popup.selectImgs[0]->color = popup.DifficultColor(0);
}

// Each difficulty gets a row split by anchors: the name takes the left 40 percent, the time the
// next 30 and the level the last 30. The size of zero adds nothing to those shares, so the columns
// follow the row's width.
StageEntry::Window BuildRecordPanel(EnterBattlefieldPopup& popup, RectTransform& popups) {
    RectTransform* window = Window("StageRecord", popups, L::kPanelRect, L::kRecordTitle);
    for (size_t i = 0; i < 4; ++i) {
        const UiRect row{.position = {0.0f, L::kRecordFirstY - L::kRecordSpacing * static_cast<float>(i)},
                         .size = L::kRecordRowSize};
        RectTransform* line = UiFactory::CreateRect("Row" + std::to_string(i), *window, row);
        UiFactory::CreateText("Mode", *line, {.anchorMin = {0, 0}, .anchorMax = {0.4f, 1}, .size = {0, 0}},
                              popup.difficultName[i],
                              {.fontSize = 13.0f, .bold = true, .color = popup.DifficultColor(static_cast<int>(i)),
                               .alignment = engine::TextAlignment::MiddleLeft});
        // The time and level texts are placeholders; the popup keeps both under the difficulty's
        // index so that it can overwrite them.
        popup.timeRecord[i] = UiFactory::CreateText(
            "Time", *line, {.anchorMin = {0.4f, 0}, .anchorMax = {0.7f, 1}, .size = {0, 0}}, "00:00", L::kPanelTextStyle);
        popup.levelRecord[i] = UiFactory::CreateText(
            "Level", *line, {.anchorMin = {0.7f, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, "0", L::kPanelTextStyle);
    }
    engine::GameObject* root = &window->transform()->parent()->gameObject();
    engine::Button* close = CloseButton(*window);
    // Hides the root directly, while the other two windows close through methods of the popup. The
    // root pointer is captured by value because it is a local.
    close->onClick.AddListener([root] { root->SetActive(false); });
    popup.recordPanel = root;
    return {root, close};
}

StageEntry::Window BuildInfoPanel(EnterBattlefieldPopup& popup, RectTransform& popups) {
    RectTransform* window = Window("StageInfo", popups, L::kPanelRect, L::kInfoTitle);
    UiFactory::CreateText("Text", *window, L::kInfoTextRect, Str(L::kInfoText), L::kPanelTextStyle);
    engine::Button* close = CloseButton(*window);
    close->onClick.AddListener([&popup] { popup.ShowInfo(false); });
    popup.info = &window->transform()->parent()->gameObject();
    return {popup.info.get(), close};
}

// Also loads the stage data into the popup, so it has to run before a stage is opened.
StageEntry::Window BuildPopup(EnterBattlefieldPopup& popup, RectTransform& popups) {
    RectTransform* window = Window("EnterBattlefield", popups, L::kWindowRect, "");
    popup.window = &window->transform()->parent()->gameObject();
    // Looked up by the object names given in Window, so renaming the ribbon or the title there
    // breaks this line.
    popup.title = window->transform()->Find("Ribbon/Title")->gameObject().GetComponent<engine::Text>();
    // The three lists grow together, so one stage index fits all of them.
    for (const L::Stage& stage : L::kStages) {
        popup.fieldName.push_back(Str(stage.name));
        popup.previewImgs.push_back(Str(stage.picture));
        popup.description.push_back(Str(stage.description));
    }
    // Picture, description and title are left empty here, as they depend on the stage that is
    // opened.
    popup.previewImage = UiFactory::CreateImage("Preview", *window, L::kPreviewRect, {.preserveAspect = true});
    popup.descTxt = UiFactory::CreateText("Description", *window, L::kDescriptionRect, "", L::kDescriptionStyle);
    BuildDifficulties(popup, *window);
    UiFactory::CreateButton("Record", *window, L::kRecordButtonRect, SecondaryStyle(kNoClickSound),
                            Str(L::kRecordLabel))
        .button->onClick.AddListener([&popup] { popup.OpenRecord(); });
    UiFactory::CreateButton("Info", *window, L::kInfoButtonRect, SecondaryStyle(Global::SelectSFXId),
                            Str(L::kInfoLabel))
        .button->onClick.AddListener([&popup] { popup.ShowInfo(true); });
    UiFactory::CreateButton("Start", *window, L::kStartButtonRect, PrimaryStyle(kNoClickSound),
                            Str(L::kStartLabel))
        .button->onClick.AddListener([&popup] { popup.StartStage(); });
    engine::Button* close = CloseButton(*window);
    close->onClick.AddListener([&popup] { popup.ClosePopup(); });
    return {popup.window.get(), close};
}

}  // namespace

// The popup keeps the alert's address, so the alert must outlive it.
StageEntry StageButton::Build(RectTransform& lobby, RectTransform& popups, AlertPopup& alert) {
    auto* popup = popups.gameObject()->AddComponent<EnterBattlefieldPopup>();
    popup->alertPopup = &alert;
    // A braced list is evaluated from left to right, so the entry window is created first and the
    // record and info windows lie above it. Swapping the entries would change both the stacking
    // and the order of the returned array.
    const StageEntry entry{.popup = popup,
                           .windows = {BuildPopup(*popup, popups), BuildRecordPanel(*popup, popups),
                                       BuildInfoPanel(*popup, popups)}};
    // Siblings that come later are drawn on top, so this must follow the creation of the windows
    // or they would cover the alert.
    alert.transform()->SetAsLastSibling();
    // Stage index 0 is the single entry of kStages. The lambda copies the pointer, since the local
    // variable is gone once Build returns.
    UiFactory::CreateButton("Stage", lobby, L::kStageButtonRect, PrimaryStyle(kNoClickSound),
                            Str(L::kStageButtonLabel))
        .button->onClick.AddListener([popup] { popup->EnterBattlefield(0); });
    return entry;
}
