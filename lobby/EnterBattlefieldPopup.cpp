/*
 * Builds the stage popup and runs it from the stage button to the battle scene. EnterBattlefield
 * stores the stage and starts LoadStageInfo, which waits for the stage's record, fills the window
 * and only then shows it. The buttons then call SelectDifficult, OpenRecord, ShowInfo, StartStage
 * or ClosePopup, which work on the shared stageId, lastSelect and score_. StartStage passes the
 * choice to the battle through Global. The alert must be set before a stage is entered, because
 * unlock messages go through it.
 */
#include "lobby/EnterBattlefieldPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/QuestCounter.h"
#include "core/ScenesManager.h"
#include "core/SoundManager.h"
#include "core/UiFactory.h"
#include "lobby/LobbyLayout.h"

namespace {

constexpr const char* kUnlockPrefix = "이제부터";
constexpr const char* kUnlockSuffix = "모드를 플레이 할 수 있습니다.";
constexpr const char* kLockedSuffix = "모드를 먼저 클리어해야 합니다.";
constexpr const char* kFullInventoryWarning =
    "인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:{0}";

// A negative value would wrap to a huge index, so the range has to be settled before the call.
std::size_t Index(int index) { return static_cast<std::size_t>(index); }

// The first read of a new stage only creates its row.
std::optional<BestScore> ReadCreatingRow(int stage) {
    BoxManager* box = BoxManager::Instance();
    std::optional<BestScore> score = box->GetBestScore(stage);
    // The second read can come back empty as well, so callers still have to test the result.
    return score ? score : box->GetBestScore(stage);
}

}  // namespace

// stageId is set before the routine starts, because the routine reads the record by it. Button 0
// gives stage 1.
void EnterBattlefieldPopup::EnterBattlefield(int index) {
    SoundManager::Instance()->PlaySFX(kStageSoundId);
    stageId = index + 1;
    // Ends a load still waiting for an earlier stage; otherwise two loads could fill the window
    // one after the other.
    StopRoutine(loadCo_);
    loadCo_ = StartRoutine(LoadStageInfo(index));
}

// Polls until the record exists, pausing `wait` seconds after each empty read, with no limit on
// the tries. The window is not shown by this routine until everything in it is filled.
engine::Routine EnterBattlefieldPopup::LoadStageInfo(int index) {
    std::optional<BestScore> score = BoxManager::Instance()->GetBestScore(stageId);
    while (!score) {
        co_await engine::Seconds(wait);
        score = BoxManager::Instance()->GetBestScore(stageId);
    }
    score_ = *score;
    // Must come before SelectDifficult: it brings LastClear level with Clear, so the popup opens
    // on the highest unlocked difficulty. With Clear 2 and LastClear 1, LastClear becomes 2 and
    // difficulty 2 is selected.
    AnnounceUnlock();
    ShowStage(index);
    ShowLocks();
    SelectDifficult(score_.LastClear);
    window->SetActive(true);
}

// A difference between Clear and LastClear means progress the player has not been told about.
// Clear is also the index of the newly opened difficulty: Clear 1 names difficultName[1].
void EnterBattlefieldPopup::AnnounceUnlock() {
    if (score_.Clear == score_.LastClear) return;
    // With all four cleared, Clear is 4 and there is no further difficulty to name, but the new
    // value is still stored below.
    if (score_.Clear >= 0 && score_.Clear < kDifficultyCount) {
        ShowAlert(kUnlockPrefix + difficultName[Index(score_.Clear)] + kUnlockSuffix);
    }
    // Saved and copied into score_ together, so the message does not return on the next visit and
    // the caller sees the new value at once.
    BoxManager::Instance()->ChangeLastClear(stageId, score_.Clear);
    score_.LastClear = score_.Clear;
}

void EnterBattlefieldPopup::ShowStage(int index) {
    title->text = fieldName[Index(index)];
    previewImage->sprite = previewImgs[Index(index)];
    descTxt->text = description[Index(index)];
}

// Reads score_, so the record must be loaded first. Test play lifts the check in SelectDifficult
// but leaves the lock icons showing.
void EnterBattlefieldPopup::ShowLocks() {
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        lockIcons[Index(difficulty)]->SetActive(!IsUnlocked(difficulty));
    }
}

// Clear 2 opens 0, 1 and 2 and leaves 3 locked. The separate test for 0 keeps the first difficulty
// open even for a negative Clear.
bool EnterBattlefieldPopup::IsUnlocked(int difficulty) const { return difficulty == 0 || difficulty <= score_.Clear; }

// Serves both the buttons and the preselection after loading. A refused choice leaves lastSelect
// and the colours as they were.
void EnterBattlefieldPopup::SelectDifficult(int index) {
    // A fully cleared stage passes 4, which becomes 3, the last difficulty.
    index = std::clamp(index, 0, kDifficultyCount - 1);
    if (!Global::isTestPlay && !IsUnlocked(index)) {
        // index - 1 cannot fall below 0 here, since difficulty 0 is always unlocked and never
        // reaches this branch.
        ShowAlert(difficultName[Index(index - 1)] + kLockedSuffix);
        return;
    }
    if (index == lastSelect) return;
    // The old button turns white before lastSelect moves on; afterwards its index would be lost.
    selectImgs[Index(lastSelect)]->color = engine::Color::White();
    lastSelect = index;
    selectImgs[Index(index)]->color = DifficultColor(index);
}

// Reads the record afresh instead of using score_. If both reads come back empty, the panel stays
// as it is.
void EnterBattlefieldPopup::OpenRecord() {
    SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
    const std::optional<BestScore> score = ReadCreatingRow(stageId);
    if (!score) return;
    // Both arrays run from basic to hell, the order in which BuildRecordPanel lays out its rows;
    // entry i goes to row i.
    const std::array times{score->BasicTime, score->HardTime, score->ExtremeTime, score->HellTime};
    const std::array levels{score->BasicLevel, score->HardLevel, score->ExtremeLevel, score->HellLevel};
    for (std::size_t i = 0; i < times.size(); ++i) {
        timeRecord[i]->text = times[i];
        levelRecord[i]->text = std::to_string(levels[i]);
    }
    recordPanel->SetActive(true);
}

// The first press with a nearly full inventory ends at the warning. Otherwise it counts the quest,
// publishes the choice and changes scene.
void EnterBattlefieldPopup::StartStage() {
    if (WarnOfFullInventory()) return;
    const int items = static_cast<int>(BoxManager::Instance()->GetInvenList().size());
    // With 89 items quest 5 is counted, with 90 quest 10. The second case is reached only after
    // the warning has been given.
    QuestCounter::countQuest(items < kNearlyFullInventory ? kBattleQuest : kFullBagBattleQuest, 1);
    SoundManager::Instance()->PlaySFX(kStageSoundId);
    // Written before the analytics calls and the scene change, since StageStart is given the name
    // from Global.
    Global::stageID = stageId;
    Global::difficult = lastSelect;
    Global::difficultName = difficultName[Index(lastSelect)];
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->StageStart(Global::difficultName);
    analytics->PlayUsingCharacter();
    ScenesManager::TransScene(ScenesManager::kBattleScene);
}

// Once per visit: a second press starts anyway.
bool EnterBattlefieldPopup::WarnOfFullInventory() {
    const int items = static_cast<int>(BoxManager::Instance()->GetInvenList().size());
    // 89 items pass silently; 90 warn once, and checkInventory lets the next press through.
    if (items < kNearlyFullInventory || checkInventory) return false;
    checkInventory = true;
    ShowAlert(fmt::format(kFullInventoryWarning, items));
    return true;
}

void EnterBattlefieldPopup::ClosePopup() {
    SoundManager::Instance()->PlaySFX(Global::CancelSFXId);
    // Ends the visit, so the warning comes up again the next time the popup is used.
    checkInventory = false;
    recordPanel->SetActive(false);
    ShowInfo(false);
    window->SetActive(false);
}

void EnterBattlefieldPopup::ShowInfo(bool show) { info->SetActive(show); }

// Out-of-range values get white, the colour SelectDifficult gives an unselected button.
engine::Color EnterBattlefieldPopup::DifficultColor(int difficulty) const {
    switch (difficulty) {
        case 0: return basicColor;
        case 1: return hardColor;
        case 2: return extremeColor;
        case 3: return hellColor;
        default: return engine::Color::White();
    }
}

// The title keeps its last text, so every message names its own.
void EnterBattlefieldPopup::ShowAlert(const std::string& message) {
    alertPopup->Alert(std::string(LobbyLayout::kAlertTitle), message, nullptr, true);
}

namespace {

namespace L = LobbyLayout;
namespace S = StageLayout;

// The three lists are parallel: entry i of each describes stage i + 1, so every stage must add to
// all three.
void FillStages(EnterBattlefieldPopup& popup) {
    for (const S::Stage& stage : S::kStages) {
        popup.fieldName.emplace_back(stage.name);
        popup.previewImgs.emplace_back(stage.picture);
        popup.description.emplace_back(stage.description);
    }
}

UiRect Placed(engine::Vec2 position, engine::Vec2 size) { return {.position = position, .size = size}; }

engine::Button* BuildCloseButton(engine::RectTransform& parent, const UiRect& rect, int clickSound) {
    return UiFactory::CreateButton("Close", parent, rect, {.image = UiStyle::kCloseImage, .clickSound = clickSound})
        .button;
}

void BuildStageSide(engine::RectTransform& window, EnterBattlefieldPopup& popup) {
    engine::Image* frame = UiFactory::CreateImage("PreviewFrame", window, S::kPreviewFrameRect, UiStyle::kPanelSmall);
    popup.previewImage = UiFactory::CreateImage("Preview", frame->rectTransform(), S::kPreviewRect, {});
    popup.descTxt = UiFactory::CreateText("Description", window, S::kDescriptionRect, "", S::kDescriptionStyle);
}

// Each button stores its image in selectImgs and its lock in lockIcons under its difficulty, the
// index SelectDifficult and ShowLocks use later.
void BuildDifficultyButtons(engine::RectTransform& window, EnterBattlefieldPopup& popup) {
    UiFactory::CreateText("DifficultyCaption", window, S::kDifficultyCaptionRect, S::kDifficultyCaption,
                          S::kCaptionStyle);
    for (int difficulty = 0; difficulty < EnterBattlefieldPopup::kDifficultyCount; ++difficulty) {
        const std::string& name = popup.difficultName[Index(difficulty)];
        // Rows run downwards, so y shrinks by one spacing per difficulty.
        const float y = S::kFirstDifficultyY - S::kDifficultySpacing * static_cast<float>(difficulty);
        // A copy, because the layout's style is shared and the click sound is filled in here.
        ButtonStyle style = S::kDifficultyStyle;
        style.clickSound = Global::SelectSFXId;
        engine::Button* button =
            UiFactory::CreateButton(name, window, Placed({S::kDifficultyButtonX, y}, S::kDifficultyButtonSize), style,
                                    name)
                .button;
        // The difficulty is captured by value, as the loop variable is gone when the press comes.
        // The popup sits on an ancestor of the button.
        button->onClick.AddListener([&popup, difficulty] { popup.SelectDifficult(difficulty); });
        popup.selectImgs[Index(difficulty)] = button->gameObject()->GetComponent<engine::Image>();
        popup.lockIcons[Index(difficulty)] = UiFactory::CreateImage("Lock", button->rectTransform(), S::kLockRect,
                                                                    {.sprite = "ui/icon_lock", .preserveAspect = true})
                                                 ->gameObject();
    }
    // The preselected default is not recoloured, so it starts in its colour.
    popup.selectImgs[Index(popup.lastSelect)]->color = popup.DifficultColor(popup.lastSelect);
}

void BuildActions(engine::RectTransform& window, EnterBattlefieldPopup& popup) {
    ButtonStyle info = S::kInfoButtonStyle;
    // ShowInfo plays nothing itself, so this button carries the sound. OpenRecord and StartStage
    // play their own.
    info.clickSound = Global::SelectSFXId;
    UiFactory::CreateButton("Info", window, S::kInfoButtonRect, info, S::kInfoButtonLabel)
        .button->onClick.AddListener([&popup] { popup.ShowInfo(true); });
    UiFactory::CreateButton("Record", window, S::kRecordButtonRect, S::kRecordStyle, S::kRecordLabel)
        .button->onClick.AddListener([&popup] { popup.OpenRecord(); });
    UiFactory::CreateButton("Start", window, S::kStartButtonRect, S::kStartStyle, S::kStartLabel)
        .button->onClick.AddListener([&popup] { popup.StartStage(); });
}

// A framed panel over the stage's side of the window, hidden until asked for.
engine::RectTransform& BuildOverlay(engine::RectTransform& window, const std::string& name, std::string_view title) {
    engine::RectTransform& overlay =
        UiFactory::CreateImage(name, window, S::kOverlayRect, UiStyle::kPanel)->rectTransform();
    UiFactory::CreateText("Title", overlay, S::kOverlayTitleRect, title, S::kCaptionStyle);
    overlay.gameObject()->SetActive(false);
    return overlay;
}

engine::Text* BuildRecordCell(engine::RectTransform& panel, const std::string& name, int column, float y,
                              std::string_view text, const TextStyle& style) {
    return UiFactory::CreateText(name, panel, Placed({S::kRecordColumnX[Index(column)], y}, S::kRecordCellSize), text,
                                 style);
}

// Fills timeRecord and levelRecord with empty cells that OpenRecord writes later. Column 0 holds
// the fixed difficulty names. The close button is returned so that the caller can put it in
// StagePopupParts.
engine::Button* BuildRecordPanel(engine::RectTransform& window, EnterBattlefieldPopup& popup) {
    engine::RectTransform& panel = BuildOverlay(window, "RecordPanel", S::kRecordTitle);
    for (int column = 0; column < static_cast<int>(S::kRecordColumns.size()); ++column) {
        BuildRecordCell(panel, "Header" + std::to_string(column), column, S::kRecordHeaderY,
                        S::kRecordColumns[Index(column)], S::kRecordHeaderStyle);
    }
    for (int difficulty = 0; difficulty < EnterBattlefieldPopup::kDifficultyCount; ++difficulty) {
        const std::string& name = popup.difficultName[Index(difficulty)];
        const float y = S::kRecordFirstRowY - S::kRecordRowSpacing * static_cast<float>(difficulty);
        BuildRecordCell(panel, name, 0, y, name, S::kRecordCellStyle);
        popup.timeRecord[Index(difficulty)] = BuildRecordCell(panel, name + "Time", 1, y, "", S::kRecordCellStyle);
        popup.levelRecord[Index(difficulty)] = BuildRecordCell(panel, name + "Level", 2, y, "", S::kRecordCellStyle);
    }
    popup.recordPanel = panel.gameObject();
    engine::Button* close = BuildCloseButton(panel, S::kOverlayCloseRect, Global::CancelSFXId);
    // Hides the panel directly, so the cancel sound comes from the button and not from the
    // handler.
    close->onClick.AddListener([&panel] { panel.gameObject()->SetActive(false); });
    return close;
}

engine::Button* BuildInfoPanel(engine::RectTransform& window, EnterBattlefieldPopup& popup) {
    engine::RectTransform& panel = BuildOverlay(window, "InfoPanel", S::kInfoTitle);
    UiFactory::CreateText("Text", panel, S::kInfoTextRect, S::kInfoText, S::kInfoTextStyle);
    popup.info = panel.gameObject();
    engine::Button* close = BuildCloseButton(panel, S::kOverlayCloseRect, Global::CancelSFXId);
    close->onClick.AddListener([&popup] { popup.ShowInfo(false); });
    return close;
}

}  // namespace

// Creates the behaviour first, since the later steps write their objects into it. The alert is
// left unset here.
StagePopupParts BuildEnterBattlefieldPopup(engine::RectTransform& canvas) {
    engine::RectTransform* root = UiFactory::CreateRect("EnterBattlefield", canvas, kStretch);
    auto* popup = root->gameObject()->AddComponent<EnterBattlefieldPopup>();
    FillStages(*popup);
    engine::RectTransform* shown = UiFactory::CreateRect("Popup", *root, kStretch, false);
    popup->window = shown->gameObject();
    UiFactory::CreateShade(*shown);
    engine::RectTransform& window =
        UiFactory::CreateImage("Window", *shown, S::kWindowRect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    popup->title = UiFactory::CreateText("Title", ribbon->rectTransform(), L::kRibbonTextRect, "", L::kRibbonTextStyle);
    BuildStageSide(window, *popup);
    BuildDifficultyButtons(window, *popup);
    BuildActions(window, *popup);
    // Braced initialisers run in order, so the record panel is built before the info panel, and
    // both after the controls they cover.
    StagePopupParts parts{
        .popup = popup, .recordClose = BuildRecordPanel(window, *popup), .infoClose = BuildInfoPanel(window, *popup)};
    // Silent, because ClosePopup plays the cancel sound itself; a click sound here would be heard
    // on top of it.
    parts.close = BuildCloseButton(window, L::kCloseRect, kNoClickSound);
    // Captures the pointer by value; the local variable ends with this function.
    parts.close->onClick.AddListener([popup] { popup->ClosePopup(); });
    return parts;
}
