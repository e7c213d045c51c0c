/*
 * Builds the battle's two canvases in code and stores the widgets that must be reached later in
 * the manager's fields. Build() makes the HUD canvas first and the popup canvas second; the
 * helpers attach click handlers that call back into the manager, the hero or the continue panel.
 * Several objects start hidden, and the stored references let other code switch them on. Order
 * matters within a canvas, since later siblings draw over earlier ones, and once across canvases,
 * where the loot lists need the finished result panel.
 */
#include "battle/BattleHud.h"

#include <string>

#include "battle/BattleSettings.h"
#include "battle/GameOver.h"
#include "battle/GameSceneManager.h"
#include "battle/JoyStickController.h"
#include "battle/PlayerController.h"
#include "core/Global.h"
#include "core/UiFactory.h"
#include "skills/SkillHud.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "skills/LootBoxPanel.h"

namespace {

namespace H = battle_settings::Hud;
using engine::RectTransform;

// No sideways offset and default anchors, so rows built with it differ only in height and size.
UiRect Row(float y, engine::Vec2 size) { return {.position = {0.0f, y}, .size = size}; }

// Gives back both button and label, because the continue panel keeps the label as well, while the
// other callers take only the button.
LabeledButton PrimaryButton(const std::string& name, RectTransform& parent, const UiRect& rect, std::string_view label) {
    return UiFactory::CreateButton(name, parent, rect,
                                   {.image = UiStyle::kPrimaryImage,
                                    .label = UiStyle::kPrimaryLabel,
                                    .labelRect = UiStyle::kButtonLabelRect,
                                    .clickSound = Global::SelectSFXId},
                                   std::string(label));
}

// A shaded, framed panel with a ribbon title; hidden until the battle shows it.
RectTransform* Panel(const std::string& name, RectTransform& canvas, const UiRect& rect, std::string_view title,
                     engine::Text** titleText = nullptr) {
    // The root covers the whole canvas and carries the shade, with the framed window as its child,
    // so hiding the root hides both.
    RectTransform* root = UiFactory::CreateRect(name, canvas, kStretch);
    UiFactory::CreateShade(*root);
    engine::Image* frame = UiFactory::CreateImage("Window", *root, rect, UiStyle::kPanel);
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", frame->rectTransform(), H::kTitle, UiStyle::kRibbon);
    engine::Text* caption =
        UiFactory::CreateText("Title", ribbon->rectTransform(), H::kTitleText, std::string(title), H::kTitleStyle);
    // The result panel asks for its caption because it starts with an empty title; the continue
    // panel leaves titleText null.
    if (titleText) *titleText = caption;
    root->gameObject()->SetActive(false);
    // The caller gets the window to fill, not the hidden root. Whoever needs the root climbs one
    // step, through the window's parent.
    return &frame->rectTransform();
}

// Makes a slider serve as a plain gauge: the fill image is bound as fillRect, so the slider's
// value sets its extent, while input and transition effects are off.
void BuildExpBar(GameSceneManager& manager, RectTransform& hud) {
    engine::Image* groove = UiFactory::CreateImage("ExpBar", hud, H::kExpBar, {.sprite = "ui/bar_bg"});
    engine::Image* fill = UiFactory::CreateImage("Fill", groove->rectTransform(), kStretch, {.sprite = "ui/bar_fill_exp"});
    fill->raycastTarget = false;
    auto* slider = groove->gameObject()->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->transition = engine::Transition::None;
    slider->fillRect = &fill->rectTransform();
    groove->raycastTarget = false;
    manager.expSlider = slider;
    // The percentage hangs on the HUD rather than on the bar, so its rect is measured against the
    // whole canvas.
    manager.ExpPer = UiFactory::CreateText("ExpPer", hud, H::kExpPercent, "0.0%", H::kSmallLabel);
}

void BuildCounters(GameSceneManager& manager, RectTransform& hud) {
    manager.Level = UiFactory::CreateShadowedText("Level", hud, H::kLevel, "Lv.0",
                                                  {.fontSize = H::kLabel.fontSize, .bold = true,
                                                   .color = UiStyle::kCream,
                                                   .alignment = engine::TextAlignment::MiddleLeft});
    manager.Timer = UiFactory::CreateShadowedText("Timer", hud, H::kTimer, "00:00", H::kTimerStyle);
    RectTransform* kills = UiFactory::CreateRect("Kills", hud, H::kEnemyCount);
    // Caption and number split the box at half its width, with anchors 0 to 0.5 and 0.5 to 1. With
    // size zero each fills exactly its half, so resizing the box needs no change here.
    UiFactory::CreateText("Caption", *kills, {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .size = {0, 0}},
                          std::string(H::kEnemyCountCaption), H::kSmallLabel);
    manager.EnemyCount = UiFactory::CreateText(
        "EnemyCount", *kills, {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, "0",
        {.fontSize = H::kLabel.fontSize, .bold = true, .color = UiStyle::kCream,
         .alignment = engine::TextAlignment::MiddleRight});
    manager.coolDownIcons = UiFactory::CreateRect("CoolDownIcons", hud, H::kCoolDownIcons);
}

void BuildDamageFlash(GameSceneManager& manager, RectTransform& hud) {
    engine::Image* flash = UiFactory::CreateImage("DamageEffect", hud, kStretch, {.sprite = H::kDamageFlash});
    // The flash spans the whole canvas; if it took raycasts, it would catch each touch that no
    // widget above it claims while it shows.
    flash->raycastTarget = false;
    flash->gameObject()->SetActive(false);
    manager.DamageEffect = flash;
}

void BuildWeaponSkill(GameSceneManager& manager, PlayerController& player, RectTransform& hud) {
    engine::Button* button = PrimaryButton("WeaponSkill", hud, H::kWeaponSkill, H::kWeaponSkillLabel).button;
    // The handler holds a Ref and tests it at each click, so a click after the hero is gone does
    // nothing.
    engine::Ref<PlayerController> hero = &player;
    button->onClick.AddListener([hero] {
        if (hero) hero->WeaponSkill();
    });
    button->gameObject()->SetActive(false);
    manager.weaponskillButton = button->gameObject();
}

// Row 0 sits at height 60 and each further row one kTestRowHeight lower. The buttons and the
// toggle repeat the same sum with rows 3 to 5, so another row has to take the next free number.
engine::Text* TestRow(RectTransform& panel, int row, const std::string& name, const std::string& text) {
    return UiFactory::CreateText(name, panel, Row(60.0f - row * H::kTestRowHeight, {140.0f, 20.0f}), text,
                                 H::kSmallLabel);
}

void BuildTestTools(GameSceneManager& manager, RectTransform& hud) {
    // The handlers keep the manager's plain address, so the manager must live as long as these
    // buttons can be clicked.
    GameSceneManager* m = &manager;
    engine::Button* toggle = UiFactory::CreateButton("TestMod", hud, H::kTestToggle,
                                                     {.image = UiStyle::kSecondaryImage, .label = H::kSmallLabel},
                                                     "TEST")
                                 .button;
    toggle->onClick.AddListener([m] { m->SetTestMod(); });
    toggle->gameObject()->SetActive(false);
    manager.testmodButton = toggle->gameObject();

    engine::Image* panel = UiFactory::CreateImage("TestUI", hud, H::kTestPanel, UiStyle::kPanelSmall);
    RectTransform& p = panel->rectTransform();
    manager.FpsChecker = TestRow(p, 0, "Fps", "");
    manager.spawnEnemyCountText = TestRow(p, 1, "SpawnCount", "0");
    manager.KnockBackPowText = TestRow(p, 2, "KnockBackPow", "0");
    UiFactory::CreateButton("AddMin", p, Row(60.0f - 3 * H::kTestRowHeight, {120.0f, 20.0f}),
                            {.image = UiStyle::kSecondaryImage, .label = H::kSmallLabel}, "+1 min")
        .button->onClick.AddListener([m] { m->AddMin(); });
    UiFactory::CreateButton("KnockBack", p, Row(60.0f - 4 * H::kTestRowHeight, {120.0f, 20.0f}),
                            {.image = UiStyle::kSecondaryImage, .label = H::kSmallLabel}, "+knock-back")
        .button->onClick.AddListener([m] { m->SetKnockBack(H::kSpawnKnockBackStep); });
    engine::Image* skip = UiFactory::CreateImage("SkipGameOver", p, Row(60.0f - 5 * H::kTestRowHeight, {120.0f, 20.0f}),
                                                 UiStyle::kSecondaryImage);
    UiFactory::CreateText("Label", skip->rectTransform(), kStretch, "no game over", H::kSmallLabel);
    // The Toggle sits on the row's image and uses the small gold square as its graphic, which
    // shows only while the toggle is on.
    auto* check = skip->gameObject()->AddComponent<engine::Toggle>();
    check->graphic = UiFactory::CreateImage("Check", skip->rectTransform(),
                                            {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .size = {12, 12}},
                                            {.color = UiStyle::kGold});
    manager.skipGameOver = check;
    panel->gameObject()->SetActive(false);
    manager.testUI = panel->gameObject();
}

// Builds the continue panel and, beside it on the same canvas, the restart count-down. As siblings
// they are independent: the count-down can show while the panel is hidden.
void BuildContinue(GameSceneManager& manager, RectTransform& popups) {
    RectTransform* window = Panel("GameOver", popups, H::kPanel, H::kContinueTitle);
    // Panel() returned the window, so its parent is the shaded root. GameOver goes there and is
    // switched on and off with the whole panel.
    engine::GameObject* panel = &window->transform()->parent()->gameObject();
    auto* gameOver = panel->AddComponent<GameOver>();
    engine::Image* circle = UiFactory::CreateImage("CountCircle", *window, H::kCountCircle, {.color = UiStyle::kGold});
    // A radial fill lets the circle be drawn as a partial sweep. The number shares the circle's
    // rect and is created after it, so it lies on top.
    circle->type = engine::ImageType::Filled;
    circle->fillMethod = engine::FillMethod::Radial360;
    gameOver->countCircle = circle;
    gameOver->countText = UiFactory::CreateText("CountText", *window, H::kCountCircle, "10", H::kCountStyle);
    LabeledButton button = PrimaryButton("Continue", *window, H::kBottomButton, H::kContinueLabel);
    gameOver->ADBtnText = button.label;
    engine::Ref<GameOver> panelRef = gameOver;
    button.button->onClick.AddListener([panelRef] {
        if (panelRef) panelRef->ViewAd();
    });
    manager.gameOver = gameOver;

    RectTransform* countdown = UiFactory::CreateRect("RestartCount", popups, kStretch, false);
    RectTransform* count = UiFactory::CreateRect("Count", *countdown, H::kRestartCount);
    // The count is drawn twice: this dark copy, shifted by twice the usual shadow offset, comes
    // first and lies under the other. Both texts are stored, because a new number has to be
    // written to each.
    manager.m_restartCountText = UiFactory::CreateText(
        "Shadow", *count, {.position = UiStyle::kShadowOffset * 2.0f, .size = H::kRestartCount.size}, "3",
        {.fontSize = H::kRestartCountStyle.fontSize, .bold = true, .color = UiStyle::kInk});
    manager.restartCountText = UiFactory::CreateText("Text", *count, kStretch, "3", H::kRestartCountStyle);
    // The rect around both copies, so moving or scaling it keeps number and shadow together.
    manager.countRect = count;
    manager.restartCountRoot = countdown->gameObject();
}

// The row number picks both height and caption, so it must be a valid index into kResultRows. Row
// 2, for example, lies two spacings below the first and takes the third caption.
engine::Text* ResultRow(RectTransform& window, int row) {
    const float y = H::kResultFirstRowY - row * H::kResultRowSpacing;
    RectTransform* line = UiFactory::CreateRect("Row" + std::to_string(row), window, Row(y, H::kResultRowSize));
    UiFactory::CreateText("Caption", *line, {.anchorMin = {0, 0}, .anchorMax = {0.6f, 1}, .size = {0, 0}},
                          std::string(H::kResultRows[static_cast<size_t>(row)]),
                          {.fontSize = H::kLabel.fontSize, .color = UiStyle::kPaleGold,
                           .alignment = engine::TextAlignment::MiddleLeft});
    return UiFactory::CreateText("Value", *line, {.anchorMin = {0.6f, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, "",
                                 {.fontSize = H::kLabel.fontSize, .bold = true, .color = UiStyle::kCream,
                                  .alignment = engine::TextAlignment::MiddleRight});
}

void BuildResult(GameSceneManager& manager, RectTransform& popups) {
    engine::Text* title = nullptr;
    RectTransform* window = Panel("Result", popups, H::kResultPanel, "", &title);
    manager.resultTitle = title;
    engine::Image* fanfare = UiFactory::CreateImage("Fanfare", *window, H::kFanfare, UiStyle::kRibbon);
    // Panel() has already put the ribbon into the window, so the fanfare would draw over it; as
    // first sibling it lies behind.
    fanfare->rectTransform().transform()->SetAsFirstSibling();
    fanfare->gameObject()->SetActive(false);
    manager.Fanfare = fanfare->gameObject();
    manager.Mode = UiFactory::CreateText("Mode", *window, H::kMode, "", H::kLabel);
    manager.playTimeText = ResultRow(*window, 0);
    manager.highestLevelText = ResultRow(*window, 1);
    manager.killEnemyText = ResultRow(*window, 2);
    manager.getCoinText = ResultRow(*window, 3);
    manager.SkillList = UiFactory::CreateRect("SkillList", *window, H::kSkillList);
    GameSceneManager* m = &manager;
    engine::Button* doubleCoin = PrimaryButton("DoubleCoin", *window, H::kDoubleCoin, H::kDoubleCoinLabel).button;
    doubleCoin->onClick.AddListener([m] { m->DoubleCoinAdView(); });
    doubleCoin->gameObject()->SetActive(false);
    manager.adButton = doubleCoin->gameObject();
    // Both buttons end in Retry(), told apart by its argument: 1 from the lobby button, 2 from the
    // retry button.
    PrimaryButton("Lobby", *window, H::kLobbyButton, H::kLobbyLabel).button->onClick.AddListener([m] { m->Retry(1); });
    PrimaryButton("Retry", *window, H::kRetryButton, H::kRetryLabel).button->onClick.AddListener([m] { m->Retry(2); });
    // Stores the root with the shade, not the window, so switching this object shows or hides the
    // entire panel.
    manager.resultWin = &window->transform()->parent()->gameObject();
}

}  // namespace

// Expects an existing manager and hero. A second call would build another pair of canvases and
// point the manager's fields at those.
void BattleHud::Build(GameSceneManager& manager, PlayerController& player) {
    RectTransform* hud = UiFactory::CreateCanvas("BattleHud");
    // Built first, so the counters and buttons draw over the flash.
    BuildDamageFlash(manager, *hud);
    BuildExpBar(manager, *hud);
    BuildCounters(manager, *hud);
    BuildWeaponSkill(manager, player, *hud);
    JoyStickController* stick = JoyStickController::Build(*hud);
    manager.stick = stick;
    manager.stickObject = stick->gameObject();
    BuildTestTools(manager, *hud);

    RectTransform* popups = UiFactory::CreateCanvas("BattlePopups", H::kPopupSortingOrder);
    SkillHud::BuildLevelUp(manager, *popups);
    LootBoxPanel::Build(manager, *popups);
    BuildContinue(manager, *popups);
    BuildResult(manager, *popups);
    // Comes last because it dereferences resultWin, which BuildResult has just set.
    LootBoxPanel::BuildLootLists(manager, *hud, RectTransform::Of(*manager.resultWin));
}
