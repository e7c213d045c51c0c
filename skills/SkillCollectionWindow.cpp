/*
 * Builds the skill collection window in code and wires its buttons to a SkillCollectionPopup. The
 * popup component is added to the hidden root first, and the builders then fill its fields as they
 * create the grid, the scroll bar and the details panel. The number of cells is fixed here from
 * the catalogue, so skillDescs has to be loaded before the window is built. Cells start out
 * locked; the popup unlocks the held ones when the window is shown.
 */
#include "skills/SkillCollectionWindow.h"

#include <string>

#include "core/AppManager.h"
#include "core/Global.h"
#include "core/UiFactory.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "skills/LootBoxSettings.h"
#include "skills/SkillCollectionPopup.h"

namespace {

namespace B = lootbox_settings::Box;
namespace C = lootbox_settings::Collection;
using engine::RectTransform;

// The shade over the lobby, then a framed window with a ribbon title.
RectTransform& BuildFrame(RectTransform& root, const UiRect& rect, std::string_view title) {
    UiFactory::CreateShade(root);
    RectTransform& window = UiFactory::CreateImage("Window", root, rect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, B::kTitle, UiStyle::kRibbon);
    UiFactory::CreateText("Title", ribbon->rectTransform(), B::kTitleText, title, B::kTitleStyle);
    return window;
}

// Shared by the window and the details popup. It adds no listener, so each caller has to say what
// closing means.
engine::Button* BuildClose(RectTransform& window) {
    return UiFactory::CreateButton("Close", window, C::kClose,
                                   {.image = UiStyle::kCloseImage, .clickSound = Global::CancelSFXId})
        .button;
}

// Cells fill row by row from the top left corner, and y is negative because rows go down from the
// top anchor. With 4 columns, index 5 lands in column 1 of row 1.
UiRect CellRect(int index) {
    const int column = index % C::kColumns;
    const int row = index / C::kColumns;
    return {.anchorMin = {0.0f, 1.0f},
            .anchorMax = {0.0f, 1.0f},
            .pivot = {0.0f, 1.0f},
            .position = {C::kGridInset + C::kCellSpacing * static_cast<float>(column),
                         -C::kGridInset - C::kCellSpacing * static_cast<float>(row)},
            .size = C::kCellSize};
}

// Must be called with index 0, 1, 2 and so on without gaps: the four push_back calls make the
// position in each list equal to the skill index, which ShowButton and ClickedSkill rely on.
void BuildCell(SkillCollectionPopup& popup, RectTransform& content, int index) {
    engine::Button* button = UiFactory::CreateButton("Skill" + std::to_string(index), content, CellRect(index),
                                                     {.image = UiStyle::kPanelSmall})
                                 .button;
    engine::Image* icon = UiFactory::CreateImage("Icon", button->rectTransform(), C::kCellIcon, {.preserveAspect = true});
    // Icon and lock ignore raycasts so that they don't take the click from the button under them.
    icon->raycastTarget = false;
    icon->gameObject()->SetActive(false);
    engine::Image* lock =
        UiFactory::CreateImage("Lock", button->rectTransform(), C::kCellLock, {.sprite = C::kLockSprite, .preserveAspect = true});
    lock->raycastTarget = false;
    button->interactable = false;
    // The listener keeps a plain pointer, so the popup must live as long as the button. It does so
    // by sitting on the root that holds the whole grid.
    SkillCollectionPopup* owner = &popup;
    button->onClick.AddListener([owner, index] { owner->ClickedSkill(index); });
    popup.collectionChild.push_back(button);
    popup.buttonIcons.push_back(icon);
    popup.locks.push_back(lock->gameObject());
    // Only the sprite name is stored here; ShowButton puts it on the icon later.
    popup.skillIcons.push_back(std::string(C::kIconPrefix) + std::to_string(index));
}

void BuildScrollBar(SkillCollectionPopup& popup, RectTransform& viewport) {
    // The bar hangs on the viewport and not on the content, so it stays in place while the cells
    // scroll.
    engine::Image* track = UiFactory::CreateImage("ScrollBar", viewport, C::kScrollBar, {.color = C::kScrollTrack});
    track->raycastTarget = false;
    engine::Image* handle = UiFactory::CreateImage(
        "Handle", track->rectTransform(),
        {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = C::kScrollHandleSize},
        {.color = UiStyle::kGold});
    handle->raycastTarget = false;
    popup.scrollHandle = &handle->rectTransform();
    track->gameObject()->SetActive(false);
    popup.scrollBar = track->gameObject();
}

void BuildGrid(SkillCollectionPopup& popup, RectTransform& window, int skills) {
    engine::Image* view = UiFactory::CreateImage("Grid", window, C::kViewport, {.color = engine::Color{0, 0, 0, 0}});
    RectTransform& viewport = view->rectTransform();
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // Rounds up so that a part-filled last row gets its full height: 10 skills in 4 columns give
    // (10 + 3) / 4 = 3 rows. With no skills it gives 0 rows.
    const int rows = (skills + C::kColumns - 1) / C::kColumns;
    RectTransform* content = UiFactory::CreateRect(
        "Content", viewport,
        {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f},
         .size = {0.0f, C::kGridInset * 2.0f + C::kCellSpacing * static_cast<float>(rows)}});
    for (int index = 0; index < skills; ++index) BuildCell(popup, *content, index);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    popup.scroll = scroll;
    BuildScrollBar(popup, viewport);
}

// The panel has its own shade and close button, and closing it hides only the details, leaving the
// grid open. The texts start empty because ClickedSkill fills them before it shows the panel.
engine::Button* BuildDescPopup(SkillCollectionPopup& popup, RectTransform& root) {
    RectTransform* panel = UiFactory::CreateRect("Desc", root, kStretch, false);
    UiFactory::CreateShade(*panel);
    RectTransform& window = UiFactory::CreateImage("Window", *panel, C::kDescWindow, UiStyle::kPanel)->rectTransform();
    popup.skillName = UiFactory::CreateText("Name", window, C::kDescName, "", C::kDescNameStyle);
    popup.skillImage =
        UiFactory::CreateImage("Icon", window, C::kDescImage, {.preserveAspect = true});
    popup.desc = UiFactory::CreateText("Text", window, C::kDescText, "", C::kDescTextStyle);
    engine::Button* close = BuildClose(window);
    SkillCollectionPopup* owner = &popup;
    close->onClick.AddListener([owner] { owner->CloseDesc(); });
    popup.DescPopup = panel->gameObject();
    return close;
}

}  // namespace

SkillCollectionWindow BuildSkillCollectionWindow(RectTransform& canvas) {
    // The root starts hidden, so the popup's OnEnable does not run until the window is shown, when
    // its fields are already filled.
    RectTransform* root = UiFactory::CreateRect("SkillCollection", canvas, kStretch, false);
    auto* popup = root->gameObject()->AddComponent<SkillCollectionPopup>();
    RectTransform& window = BuildFrame(*root, C::kWindow, C::kTitleLabel);
    BuildGrid(*popup, window, static_cast<int>(AppManager::Instance()->skillDescs.size()));
    engine::Button* close = BuildClose(window);
    // The listener holds a handle and tests it, so a click does nothing once the window object is
    // gone.
    engine::ObjectHandle shown = root->gameObject();
    close->onClick.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    return {.popup = popup, .close = close, .descClose = BuildDescPopup(*popup, *root)};
}
