/*
 * Assembles the lobby's object tree and stores its pieces in the fields of LobbyManager. Build
 * makes an inactive ground, puts the manager on it and hands the manager to the helpers, which add
 * the figures, the shop sign and the community popup and point their clicks back at it. The ground
 * is activated last, when the fields those helpers fill are set. BuildTestPanel is a separate step
 * that needs an existing manager and fills three more of its fields.
 */
#include "lobby/LobbyShell.h"

#include <string>

#include "battle/HeroFigure.h"
#include "core/Global.h"
#include "core/SimpleButtonManager.h"
#include "core/UiFactory.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteView.h"
#include "lobby/LobbyAnimations.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbyPopups.h"

namespace {

namespace L = LobbyLayout;
using engine::Vec2;

// Shared by the mounts and the pet, so neither is put in front by its layer alone.
constexpr int kFigureSorting = 0;

// The scale sits on the spot itself, so whatever is parented to it, such as the pet's picture, is
// scaled with it.
engine::GameObject* Spot(const std::string& name, engine::Transform& ground, Vec2 position) {
    engine::GameObject* spot = engine::World::Current().CreateObject(name, &ground);
    spot->transform().localPosition = position;
    spot->transform().localScale = {L::kGroundFigureScale, L::kGroundFigureScale};
    return spot;
}

// An invisible button over a figure; the figures themselves are sprites, not UI.
engine::Button* TapZone(const std::string& name, engine::RectTransform& ground, Vec2 feet, const UiRect& rect,
                        std::function<void()> action) {
    // Only the position changes, because rect.position is an offset from the feet: feet at (100,
    // 20) and an offset of (0, 30) put the zone at (100, 50). Size and anchors stay as given.
    UiRect at = rect;
    at.position = feet + rect.position;
    engine::Image* zone = UiFactory::CreateImage(name, ground, at, {.color = engine::Color::White().WithAlpha(0.0f)});
    auto* button = zone->gameObject()->AddComponent<engine::Button>();
    // With no transition the button's states leave the clear image alone, and with navigation off
    // the focus does not land on a button that cannot be seen.
    button->transition = engine::Transition::None;
    button->navigable = false;
    button->onClick.AddListener(std::move(action));
    return button;
}

// Reads playerPos, defaultPos and petPos while the manager's object is still inactive, so they
// must hold usable values from construction and not from code that runs when the manager wakes.
void BuildFigures(LobbyManager& lobby, engine::RectTransform& ground) {
    auto* view = ground.gameObject()->AddComponent<engine::SpriteView>();
    engine::Transform& sprites = view->gameObject()->transform();
    lobby.heroStand = Spot("HeroStand", sprites, lobby.playerPos);
    // The horses all stand on the same place and start hidden. A horse's slot in lobby.horses
    // equals the index given to CreateMount, so the mount index alone finds it.
    for (int idx = 0; idx < LobbyManager::kMountCount; ++idx) {
        engine::GameObject* horse = HeroFigure::CreateMount(sprites, idx, kFigureSorting);
        horse->name = "Horse" + std::to_string(idx);
        horse->transform().localPosition = lobby.defaultPos;
        horse->transform().localScale = {L::kGroundFigureScale, L::kGroundFigureScale};
        horse->SetActive(false);
        lobby.horses[static_cast<std::size_t>(idx)] = horse;
    }
    engine::GameObject* pet = Spot("Pet", sprites, lobby.petPos);
    engine::GameObject* picture = engine::World::Current().CreateObject("Sprite", &pet->transform());
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    // The pivot lies just above the bottom edge, so of a picture 100 units high 5 fall below the
    // pet's position.
    sprite->pivot = {0.5f, 0.05f};
    sprite->sortingLayer = kFigureSorting;
    sprite->ySort = true;
    // Depth comes from the pet's spot and not from the picture, so shifting the picture inside the
    // pet does not change which figure is drawn in front.
    sprite->sortAnchor = pet;
    lobby.petSprite = sprite;
    auto* animator = pet->AddComponent<engine::Animator>();
    animator->SetController(LobbyAnimations::Pet());
    lobby.petAnim = animator;
    pet->SetActive(false);

    // The zones are children of the ground, not of the figures, so hiding a figure leaves its zone
    // in place. Being on the manager's own object also keeps the captured reference valid for as
    // long as the zones exist.
    TapZone("HeroTap", ground, lobby.playerPos, L::kHeroTapRect, [&lobby] { lobby.ActionPlayer(); });
    TapZone("PetTap", ground, lobby.petPos, L::kPetTapRect, [&lobby] { lobby.JumpPet(); });
}

// Attaches no click listener; the button goes back through Build as horseShop so that the caller
// can add one. The sign starts hidden, and petShopButton is the manager's handle for showing it.
engine::Button* BuildHorseShopSign(LobbyManager& lobby, engine::RectTransform& ground) {
    engine::Button* sign =
        UiFactory::CreateButton("HorseShop", ground, L::kHorseShopRect,
                                {.image = {.sprite = L::kHorseShopSprite}, .clickSound = kNoClickSound})
            .button;
    UiFactory::CreateShadowedText("Caption", sign->rectTransform(), L::kHorseShopCaptionRect, L::kHorseShopCaption,
                                  L::kHorseShopCaptionStyle);
    sign->gameObject()->SetActive(false);
    lobby.petShopButton = sign->gameObject();
    return sign;
}

struct CommunityParts {
    engine::GameObject* popup;
    engine::Button* close;
};

// The stretched root, not the framed window inside it, is what the manager and the caller receive,
// so switching it off hides everything in the popup.
CommunityParts BuildCommunity(LobbyManager& lobby, engine::RectTransform& popups) {
    engine::RectTransform* root = UiFactory::CreateRect("Community", popups, kStretch);
    engine::RectTransform& window = *BuildPopupWindow(*root, L::kCommunityWindowRect, L::kCommunityTitle).rect;
    UiFactory::CreateImage("Banner", window, L::kCommunityBannerRect,
                           {.sprite = L::kCommunityBanner, .preserveAspect = true});
    UiFactory::CreateText("Detail", window, L::kCommunityTextRect, L::kCommunityText, L::kCommunityTextStyle);
    engine::Button* link =
        UiFactory::CreateButton("Link", window, L::kCommunityLinkRect,
                                {.image = UiStyle::kPrimaryImage,
                                 .label = UiStyle::kPrimaryLabel,
                                 .labelRect = UiStyle::kButtonLabelRect,
                                 .clickSound = Global::SelectSFXId},
                                L::kCommunityLinkLabel)
            .button;
    // The link's component lives on the same object as its button, so the pointer captured below
    // lasts as long as the button does.
    auto* links = link->gameObject()->AddComponent<SimpleButtonManager>();
    links->communityUrl = std::string(L::kCommunityUrl);
    link->onClick.AddListener([links] { links->ClickedCommunity(); });
    // Closing goes through the manager instead of hiding the root here. The popup is not under the
    // ground, so the manager must still exist whenever this button can be pressed.
    engine::Button* close = BuildPopupClose(window, [&lobby] { lobby.Community(false); });
    lobby.communityPopup = root->gameObject();
    return {.popup = root->gameObject(), .close = close};
}

// Each row lies kTestRowSpacing below the one before, and label and field share the same y. The
// row also indexes kTestLabels without a check, so a new row needs a label first.
engine::InputField* BuildField(engine::RectTransform& panel, int row) {
    const float y = L::kTestFirstRowY - L::kTestRowSpacing * static_cast<float>(row);
    UiFactory::CreateText("Label" + std::to_string(row), panel,
                          {.position = L::kTestLabelPos + Vec2{0.0f, y}, .size = L::kTestLabelSize},
                          L::kTestLabels[static_cast<std::size_t>(row)], L::kTestLabelStyle);
    engine::Image* box = UiFactory::CreateImage("Field" + std::to_string(row), panel,
                                                {.position = L::kTestFieldPos + Vec2{0.0f, y}, .size = L::kTestFieldSize},
                                                UiStyle::kSecondaryImage);
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->numeric = true;
    field->textComponent = UiFactory::CreateText("Text", box->rectTransform(), kStretch, "", L::kTestFieldStyle);
    field->textComponent->color = UiStyle::kCream;
    return field;
}

}  // namespace

namespace LobbyShell {

LobbyShellParts Build(engine::RectTransform& canvas, engine::RectTransform& popups) {
    engine::RectTransform* ground = UiFactory::CreateRect("Companions", canvas, kStretch, false);
    // The component is added while its object is inactive, which holds back its wake-up until the
    // SetActive call below. Activating earlier would let it run with empty fields.
    auto* lobby = ground->gameObject()->AddComponent<LobbyManager>();
    BuildFigures(*lobby, *ground);
    engine::Button* horseShop = BuildHorseShopSign(*lobby, *ground);
    const CommunityParts community = BuildCommunity(*lobby, popups);
    ground->gameObject()->SetActive(true);
    return {.manager = lobby, .community = community.popup, .communityClose = community.close, .horseShop = horseShop};
}

// A manager that comes from Build is already on an active object, so its wake-up code must not
// count on the fields set here. Row 0 is the same-skill field and row 1 the kill count.
void BuildTestPanel(LobbyManager& manager, engine::RectTransform& hud) {
    engine::Image* panel = UiFactory::CreateImage("TestPanel", hud, L::kTestPanelRect, UiStyle::kPanelSmall);
    manager.sameSkillField = BuildField(panel->rectTransform(), 0);
    manager.killCountField = BuildField(panel->rectTransform(), 1);
    panel->gameObject()->SetActive(false);
    manager.testPanel = panel->gameObject();
}

}  // namespace LobbyShell
