/*
 * Assembles the whole lobby on two canvases, one for the scene and HUD and one above it for
 * popups. The popups are built first, because the HUD and dock buttons need the windows they open;
 * the alert follows most of them and is then handed back to those that use it. Next, dock buttons
 * are added and filed in the window table, and LobbyManager receives the inventory, figures and
 * markers it works with. Finally the windows and their close buttons are listed for
 * TopPopupCloser, with a quit question for when none is open.
 */
#include "lobby/LobbyScene.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/AlertPopup.h"
#include "core/Global.h"
#include "core/SettingPopup.h"
#include "core/UISafeAreaManager.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"
#include "equipment/InventoryManager.h"
#include "equipment/InventoryPopup.h"
#include "equipment/InventoryWindow.h"
#include "lobby/CurrencyBar.h"
#include "lobby/EnterBattlefieldPopup.h"
#include "lobby/LobbyDock.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyPopups.h"
#include "lobby/LobbyWindowTable.h"
#include "lobby/TopPopupCloser.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbyShell.h"
#include "pets/PetPopup.h"
#include "pets/PetWindow.h"
#include "shop/ShopWindows.h"
#include "skills/LootBoxSettings.h"
#include "skills/SkillCollectionPopup.h"
#include "skills/SkillCollectionWindow.h"
#include "summons/SummonWindow.h"

namespace {

namespace L = LobbyLayout;

// A framed square at the top-right corner with an icon on it.
engine::Button* BuildCornerButton(engine::RectTransform& parent, const std::string& name, engine::Vec2 position,
                                  std::string_view icon) {
    // Anchors and pivot are all the top-right corner, so position is measured from there and
    // negative values move inwards: {-20, -30} puts the button's corner 20 left of and 30 below
    // the parent's.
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
engine::Button* BuildStageButton(engine::RectTransform& parent, EnterBattlefieldPopup& stage) {
    const ButtonStyle style{
        .image = UiStyle::kPrimaryImage, .label = L::kStageButtonLabel, .labelRect = UiStyle::kButtonLabelRect};
    engine::Button* button =
        UiFactory::CreateButton("EnterBattlefield", parent, L::kStageButtonRect, style, L::kStageButtonText).button;
    button->onClick.AddListener([&stage] { stage.EnterBattlefield(0); });
    return button;
}

// Returns the safe area that the window dock and the corner buttons sit in.
engine::RectTransform* BuildHud(engine::RectTransform& canvas, SettingPopup& setting, EnterBattlefieldPopup& stage,
                                LobbyWindowTable& windows) {
    // Everything on the HUD hangs from this rect rather than from the canvas, so it follows
    // whatever area UISafeAreaManager gives it.
    engine::RectTransform* safeArea = UiFactory::CreateRect("SafeArea", canvas, kStretch);
    safeArea->gameObject()->AddComponent<UISafeAreaManager>();
    CurrencyBar::Build(*safeArea);
    BuildCornerButton(*safeArea, "Settings", L::kSettingsPosition, L::kSettingsIcon)->onClick.AddListener([&setting] {
        // The popup is captured by reference; both belong to the same scene, and the popup has to
        // last as long as this button can be pressed.
        setting.gameObject()->SetActive(true);
    });
    engine::Button* community = BuildCornerButton(*safeArea, "Community", L::kCommunityPosition, L::kCommunityIcon);
    // The manager is looked up at the click, not captured. Going through Community(true) instead
    // of activating the popup directly is what counts the visit for the quest.
    community->onClick.AddListener([] { LobbyManager::Instance()->Community(true); });
    windows.Add(LobbyWindowTable::kCommunity, *community);
    windows.Add(LobbyWindowTable::kStage, *BuildStageButton(*safeArea, stage));
    return safeArea;
}

// The OK action is added before the alert is shown, so the question does not appear without an
// answer behind it.
void AskToQuit(AlertPopup& alert) {
    alert.basicButton->onClick.AddListener([] { engine::World::Current().Quit(); });
    alert.Alert(std::string(L::kQuitTitle), std::string(L::kQuitQuestion), nullptr, true);
}

}  // namespace

void BuildLobbyScene() {
    engine::RectTransform* canvas = UiFactory::CreateCanvas("Lobby");
    UiFactory::CreateImage("Background", *canvas, kStretch, L::kBackground);
    // A canvas of its own with its own sorting order keeps the popups apart from the HUD, whatever
    // is added to the HUD later.
    engine::RectTransform* popups = UiFactory::CreateCanvas("Popups", L::kPopupSortingOrder);
    const LobbyShellParts shell = LobbyShell::Build(*canvas, *popups);
    LobbyManager* companions = shell.manager;
    // From here to the alert, the order of building is also the order of stacking on the popup
    // canvas: a window built later lies over the earlier ones.
    const SettingWindow setting = BuildSettingWindow(*popups);
    const StagePopupParts stage = BuildEnterBattlefieldPopup(*popups);
    const SkillCollectionWindow skillCollection = BuildSkillCollectionWindow(*popups);
    // The shop's windows lie under the summon window, whose draw box also shows pass rewards.
    LobbyShop shop = ShopWindows::BuildLobbyWindows(*popups);
    const SummonWindowParts summon = BuildSummonWindow(*popups);
    // The shop was built first to lie underneath, so the summon popup can be given the shop's tabs
    // straight away.
    summon.popup->shopWindow = shop.shop.tabs;
    const PetWindowParts pets = PetWindow::Build(*popups, *summon.popup->window);
    // Built after the settings, stage, skill, shop, summon and pet windows so that its messages
    // appear over them. That is why those needing it are connected afterwards and do not get it
    // while being built.
    AlertPopup* alert = BuildAlertPopup(*popups);
    ConnectAlert(summon, *alert);
    PetWindow::Connect(pets, *alert);
    stage.popup->alertPopup = alert;
    // Must exist before BuildHud, which files the community and stage buttons in it.
    auto* windows = canvas->gameObject()->AddComponent<LobbyWindowTable>();
    engine::RectTransform* hud = BuildHud(*canvas, *setting.popup, *stage.popup, *windows);
    // Each lobby window adds its dock button here, files that button in the window table
    // under its number (the guide quests' hints press it), and adds its entry to the back
    // order below.
    engine::RectTransform* dock = LobbyDock::Build(*hud);
    const InventoryWindowParts inventory = InventoryWindow::Build(*alert);
    WindowManager* inventoryButton =
        LobbyDock::AddButton(*dock, 0,
                             {.name = "Inventory", .icon = "ui/dock_inventory", .caption = "인벤토리",
                              .kind = KindofButton::Inventory, .newMark = true},
                             *inventory.inventory->gameObject());
    windows->Add(LobbyWindowTable::kInventory, *inventoryButton->gameObject()->GetComponent<engine::Button>());
    companions->inventory = inventory.inventory;
    // Array assignment copies the references as they are now, so the lobby and the inventory work
    // on the same figure objects. SwitchCharacter refuses a hero whose entry is empty, hence this
    // must be in place before SetUp runs.
    companions->figures = inventory.inventory->figures;
    // Gives the inventory the same stand on which SwitchCharacter places the figure.
    inventory.inventory->lobbyParent = companions->heroStand;
    WindowManager* summonButton = LobbyDock::AddButton(
        *dock, 1, {.name = "Summon", .icon = "ui/dock_summon", .caption = "소환"}, *summon.popup->window);
    windows->Add(LobbyWindowTable::kSummon, *summonButton->gameObject()->GetComponent<engine::Button>());
    ShopWindows::Connect(shop, *alert, *hud, *dock, *windows);
    // The pass shows its rewards in the summon window's draw box, so the two share one object
    // instead of each having its own.
    shop.pass.pass->drawBox = summon.drawBox;
    namespace Skills = lootbox_settings::Collection;
    WindowManager* skillButton =
        LobbyDock::AddButton(*dock, Skills::kDockPlace,
                             {.name = Skills::kDockName, .icon = Skills::kDockIcon, .caption = Skills::kDockCaption,
                              .kind = KindofButton::Skill, .newMark = true},
                             *skillCollection.popup->gameObject());
    windows->Add(LobbyWindowTable::kSkill, *skillButton->gameObject()->GetComponent<engine::Button>());
    // The positions match LobbyManager::ShowNewMarkers: 0 is compared with the inventory count and
    // 1 with the skill collection count. Swapping them would light the wrong button.
    companions->newMarkers[0] = inventoryButton->newMark;
    companions->newMarkers[1] = skillButton->newMark;
    companions->infoPopup = shop.notices.info;
    LobbyShell::BuildTestPanel(*companions, *hud);
    // The pointers are captured by value because windows, shop and the other locals end with this
    // function while the button lives on. The tab is switched only if the table managed to open
    // the shop.
    shell.horseShop->onClick.AddListener([windows, tabs = shop.shop.tabs] {
        if (windows->Open(LobbyWindowTable::kShop)) tabs->TapColorChange(L::kHorseShopTab);
    });
    // Unlike the inventory, summon and skill buttons, this one is not filed in the window table,
    // so the returned button is not kept.
    LobbyDock::AddButton(*dock, 2, {.name = "Pets", .icon = "ui/dock_pet", .caption = "펫"}, *pets.window);
    // Needs both the inventory and the pet popup, so it waits until each has been built.
    PetWindow::FillMountTab(*inventory.inventory, *pets.petPopup);

    auto* closer = popups->gameObject()->AddComponent<TopPopupCloser>();
    // A window comes before the panels that open over it, as the settings do before their joystick
    // and accessibility panels. When both are open, the later entry is the one in front. A new
    // window has to be entered at the place that fits its stacking.
    closer->popups = {
        {.window = shell.community, .closeButton = shell.communityClose},
        {.window = setting.popup->gameObject(), .closeButton = setting.close},
        {.window = setting.popup->joystickSettingPopup, .closeButton = setting.joystickClose},
        {.window = setting.accessibilityPanel, .closeButton = setting.accessibilityClose},
        {.window = stage.popup->window, .closeButton = stage.close},
        {.window = stage.popup->recordPanel, .closeButton = stage.recordClose},
        {.window = stage.popup->info, .closeButton = stage.infoClose},
        {.window = skillCollection.popup->gameObject(), .closeButton = skillCollection.close},
        {.window = skillCollection.popup->DescPopup, .closeButton = skillCollection.descClose},
        {.window = inventory.inventory->gameObject(), .closeButton = inventory.close},
        {.window = inventory.popup->gameObject(), .closeButton = inventory.popupBack},
        {.window = inventory.targetWindow, .closeButton = inventory.targetClose},
        {.window = inventory.checkWindow, .closeButton = inventory.checkClose},
    };
    // The shop's entries go between the inventory's and the summon window's, in keeping with the
    // shop lying under the summon window.
    std::ranges::copy(shop.BackOrder(), std::back_inserter(closer->popups));
    // The alert stays the last entry, since it can appear over the others; windows added later
    // belong ahead of it.
    closer->popups.insert(closer->popups.end(),
                          {{.window = summon.popup->window, .closeButton = summon.close},
                           {.window = summon.popup->chancePanel, .closeButton = summon.chanceClose},
                           {.window = summon.drawBox->gameObject(), .closeButton = summon.drawBoxOk},
                           {.window = pets.window, .closeButton = pets.close},
                           {.window = pets.eggChoiceWindow, .closeButton = pets.eggClose},
                           {.window = pets.eggEffect, .closeButton = pets.eggEffectClose},
                           {.window = pets.info, .closeButton = pets.infoClose},
                           {.window = pets.result, .closeButton = pets.resultClose},
                           {.window = pets.petPopupWindow, .closeButton = pets.petPopupClose},
                           {.window = alert->gameObject(), .closeButton = alert->BackButton}});
    // With nothing left to close, the player is asked whether to quit. The alert pointer is copied
    // into the function, which runs long after this one has returned.
    closer->whenNoneOpen = [alert] { AskToQuit(*alert); };
}
