/*
 * Builds the persistent managers and then the title's two pages under one canvas. The canvas
 * object carries the TitleManager, and every page built registers itself in its Page list, so the
 * order of building is the order of showing. Only the crest page starts visible; a tap on it calls
 * NextPage, which shows the guide. There, a tap on the page or on the start button calls NextPage
 * again and leads on to the lobby.
 */
#include "core/TitleScene.h"

#include <string>

#include "core/PersistentManagers.h"
#include "core/TitleLayout.h"
#include "core/TitleManager.h"
#include "core/UiFactory.h"

namespace {

namespace L = TitleLayout;

// A page is one full-screen button: a tap anywhere turns it.
engine::RectTransform* CreatePage(TitleManager& manager, engine::RectTransform& canvas, bool shown) {
    // The count before the page is added serves as its number, giving "Page0" and then "Page1".
    const std::string name = "Page" + std::to_string(manager.Page.size());
    LabeledButton page =
        UiFactory::CreateButton(name, canvas, kStretch, {.image = L::kBackground, .clickSound = L::kPageTurnSound});
    // Holds a reference to the manager, which must therefore outlive the button; the manager sits
    // on the canvas that the pages are created under.
    page.button->onClick.AddListener([&manager] { manager.NextPage(); });
    page.button->gameObject()->SetActive(shown);
    // The position in this list is the index that NextPage counts through, and it starts at 0, so
    // the page built first must be the one shown.
    manager.Page.push_back(page.button->gameObject());
    return &page.button->rectTransform();
}

void BuildCrestPage(TitleManager& manager, engine::RectTransform& canvas) {
    engine::RectTransform* page = CreatePage(manager, canvas, true);
    engine::Image* crest = UiFactory::CreateImage("Crest", *page, L::kCrestRect, L::kCrest);
    UiFactory::CreateShadowedText("Title", crest->rectTransform(), L::kTitleRect, L::kTitle, L::kTitleStyle);
    UiFactory::CreateShadowedText("Subtitle", *page, L::kSubtitleRect, L::kSubtitle, L::kSubtitleStyle);
    engine::RectTransform* prompt = UiFactory::CreateRect("Prompt", *page, L::kPromptRect);
    UiFactory::CreateImage("Backing", *prompt, kStretch, L::kPromptBacking);
    // The words get a rect of their own so that the pulse, which fades a whole group, leaves the
    // backing plate beside them steady.
    engine::RectTransform* words = UiFactory::CreateRect("Words", *prompt, kStretch);
    UiFactory::CreateShadowedText("Text", *words, kStretch, L::kPrompt, L::kPromptStyle);
    auto* pulse = words->gameObject()->AddComponent<AlphaPulse>();
    pulse->period = L::kPromptPulseSeconds;
    pulse->minAlpha = L::kPromptMinAlpha;
}

// The x offset is all that separates the cards in the row; height and size are the same for each.
void BuildTip(engine::RectTransform& panel, const L::Tip& tip, float x) {
    const UiRect rect{.position = {x, L::kTipsY}, .size = L::kTipSize};
    engine::Image* card = UiFactory::CreateImage("Tip", panel, rect, UiStyle::kPanelSmall);
    engine::RectTransform& cardRect = card->rectTransform();
    engine::Image* icon =
        UiFactory::CreateImage("Icon", cardRect, L::kTipIconRect, {.sprite = tip.icon, .preserveAspect = true});
    // Only a tip that names an overlay gets one, and it is a child of the icon so that it is
    // placed relative to it.
    if (!tip.overlay.empty()) {
        UiFactory::CreateImage("Overlay", icon->rectTransform(), L::kTipOverlayRect,
                               {.sprite = tip.overlay, .preserveAspect = true});
    }
    UiFactory::CreateText("Heading", cardRect, L::kTipHeadingRect, tip.heading, L::kTipHeadingStyle);
    UiFactory::CreateText("Detail", cardRect, L::kTipDetailRect, tip.detail, L::kTipDetailStyle);
}

void BuildGuidePage(TitleManager& manager, engine::RectTransform& canvas) {
    engine::RectTransform* page = CreatePage(manager, canvas, false);
    UiFactory::CreateShade(*page);
    engine::RectTransform& panel =
        UiFactory::CreateImage("Panel", *page, L::kGuidePanelRect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", panel, L::kGuideRibbonRect, UiStyle::kRibbon);
    UiFactory::CreateShadowedText("Heading", ribbon->rectTransform(), L::kGuideHeadingRect, L::kGuideHeading,
                                  L::kGuideHeadingStyle);
    UiFactory::CreateText("Story", panel, L::kStoryRect, L::kStory, L::kStoryStyle);
    for (size_t i = 0; i < L::kTips.size(); ++i) {
        // Gives x = -148, 0 and 148 for the three tips. The index is cast before the subtraction,
        // because an unsigned 0 - 1 would wrap round to a huge number.
        BuildTip(panel, L::kTips[i], (static_cast<float>(i) - 1.0f) * L::kTipSpacing);
    }
    LabeledButton start = UiFactory::CreateButton("Start", panel, L::kStartRect,
                                                  {.image = UiStyle::kPrimaryImage,
                                                   .label = UiStyle::kPrimaryLabel,
                                                   .labelRect = UiStyle::kButtonLabelRect,
                                                   .clickSound = L::kStartSound},
                                                  L::kStartLabel);
    // The guide is page 1, so this call raises the counter to 2, the size of the list, and
    // NextPage leaves for the lobby.
    start.button->onClick.AddListener([&manager] { manager.NextPage(); });
}

void BuildTitlePages() {
    engine::RectTransform* canvas = UiFactory::CreateCanvas("Title");
    auto* manager = canvas->gameObject()->AddComponent<TitleManager>();
    // The crest must come first: it becomes page 0, where the manager's counter starts.
    BuildCrestPage(*manager, *canvas);
    BuildGuidePage(*manager, *canvas);
}

}  // namespace

void BuildTitleScene(const GameFiles& files) {
    BuildPersistentManagers(files);
    BuildTitlePages();
}
