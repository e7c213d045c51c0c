/*
 * Puts up a full-screen card for one of the game's own features, counts the time it has been on
 * screen and reports once how it ended. Present creates the root object, stores the callback and
 * has Build lay out the widgets; from then on Update adds up the time and rewrites the countdown.
 * Both endings, the full watch time and the close button, meet in Finish, which gives up the
 * stored callback. That callback doubles as the sign that the card is still running.
 */
#include "core/HouseAdCard.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using engine::Vec2;

// The part of a card that changes from one feature to the next; the strings are literals, so plain
// pointers stay valid for the whole run.
struct HouseAd {
    const char* headline;
    const char* body;
    const char* icon;
};

// The game's own features, promoted in turn.
constexpr HouseAd kHouseAds[] = {
    {"장비 소환", "보석으로 장비를 소환하고\n전설 등급에 도전하세요!\n11회 소환이면 더 든든합니다.", "ui/currency_1_jewel"},
    {"배틀패스", "전투 목표를 달성할 때마다\n배틀패스 보상이 열립니다.\n추가 보상도 놓치지 마세요!", "battle/loot_box"},
    {"펫 부화", "부화장에 알을 넣어 두면\n함께 싸울 펫이 태어납니다.\n전설 알에 도전해 보세요!", "pets/egg_5"},
    {"상점 무료 보상", "상점에서 매일 무료 코인과\n보석을 받아 가세요.\n말도 상점에서 만날 수 있습니다.", "ui/currency_0_coin"},
};

// Everything AddLabel needs to place and style one text, so the card's four labels differ only in
// data.
struct LabelStyle {
    Vec2 position;
    Vec2 size;
    float fontSize;
    bool bold;
    Color color;
    engine::TextAlignment alignment;
};

// The look shared by all cards. Apart from the backdrop and the card's own size and border, the
// positions belong to children of the card, not of the screen.
struct CardLayout {
    Color backdrop;
    Vec2 cardSize;
    engine::Borders cardBorder;
    Vec2 iconPosition;
    Vec2 iconSize;
    Vec2 closePosition;
    Vec2 closeSize;
    LabelStyle headline;
    LabelStyle body;
    LabelStyle countdown;
    LabelStyle note;
};

// The card frame keeps its play badge in the wider top-left corner.
constexpr CardLayout kLayout{
    .backdrop = Color::FromBytes(0x0f, 0x0b, 0x1f, 0xe0),
    .cardSize = {440.0f, 260.0f},
    .cardBorder = {.left = 28.0f, .bottom = 14.0f, .right = 14.0f, .top = 28.0f},
    .iconPosition = {-130.0f, 5.0f},
    .iconSize = {80.0f, 80.0f},
    .closePosition = {196.0f, 106.0f},
    .closeSize = {32.0f, 32.0f},
    .headline = {.position = {0.0f, 92.0f}, .size = {320.0f, 32.0f}, .fontSize = 22.0f, .bold = true,
                 .color = Color::FromBytes(0xff, 0xc4, 0x6b), .alignment = engine::TextAlignment::MiddleCenter},
    .body = {.position = {50.0f, 5.0f}, .size = {250.0f, 110.0f}, .fontSize = 14.0f, .bold = false,
             .color = Color::FromBytes(0xff, 0xf8, 0xec), .alignment = engine::TextAlignment::MiddleLeft},
    .countdown = {.position = {0.0f, -82.0f}, .size = {400.0f, 24.0f}, .fontSize = 15.0f, .bold = true,
                  .color = Color::FromBytes(0xff, 0xe6, 0xa8), .alignment = engine::TextAlignment::MiddleCenter},
    .note = {.position = {0.0f, -106.0f}, .size = {400.0f, 18.0f}, .fontSize = 11.0f, .bold = false,
             .color = Color::FromBytes(0xa5, 0x8f, 0xcf), .alignment = engine::TextAlignment::MiddleCenter},
};

// Shown from the start, so the player knows what the close button costs before pressing it.
constexpr const char* kEarlyCloseNote = "지금 닫으면 보상을 받을 수 없습니다.";

// Creates a child rectangle; AddImage and AddLabel both build on it, so a widget's parent decides
// what its position is measured from.
engine::RectTransform* Place(engine::RectTransform& parent, const char* name, Vec2 position, Vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* AddImage(engine::RectTransform& parent, const char* name, Vec2 position, Vec2 size, const char* sprite) {
    auto* image = Place(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

engine::Text* AddLabel(engine::RectTransform& parent, const char* name, const LabelStyle& style, std::string text) {
    auto* label = Place(parent, name, style.position, style.size)->gameObject()->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = style.fontSize;
    label->bold = style.bold;
    label->color = style.color;
    label->alignment = style.alignment;
    return label;
}

// Anchors at the parent's opposite corners with no extra size stretch the rectangle over the whole
// root, whatever the screen's size. It must be added before the card, since later siblings are
// drawn on top.
void AddBackdrop(engine::RectTransform& root) {
    engine::RectTransform* rect = engine::RectTransform::Create("Backdrop", &root);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({});
    // Takes every pointer so nothing under the card can be pressed.
    rect->gameObject()->AddComponent<engine::Image>()->color = kLayout.backdrop;
}

}  // namespace

bool HouseAdCard::Present(const std::string&, std::function<void(engine::HouseAdEnd)> finished) {
    // On false the callback is never called, so the caller has to deal with the refusal itself.
    if (!engine::World::Exists()) return false;
    engine::World& world = engine::World::Current();
    // A second card would cover the first while both counted down, so a request is refused as long
    // as one is found.
    if (world.FindObjectOfType<HouseAdCard>()) return false;
    engine::GameObject* root = world.CreateObject(kObjectName);
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // A full-screen ad stays up while scenes change beneath it.
    world.DontDestroyOnLoad(root);
    auto* card = root->AddComponent<HouseAdCard>();
    // Set before the first Update, which does nothing on a card without a callback.
    card->finished_ = std::move(finished);
    // The counter moves on only when a card is really built. With four entries the cards use 0, 1,
    // 2, 3 and then 0 again; an entry added to the table joins the turn by itself.
    card->Build(nextHouseAd_++ % std::size(kHouseAds));
    return true;
}

void HouseAdCard::Build(size_t houseAd) {
    const HouseAd& ad = kHouseAds[houseAd];
    engine::RectTransform& root = engine::RectTransform::Of(*gameObject());
    AddBackdrop(root);
    engine::Image* frame = AddImage(root, "Card", {}, kLayout.cardSize, "ui/ad_card");
    frame->type = engine::ImageType::Sliced;
    frame->border = kLayout.cardBorder;
    // The remaining widgets hang under the frame, so moving the card moves them too.
    engine::RectTransform& card = frame->rectTransform();
    AddLabel(card, "Headline", kLayout.headline, ad.headline);
    AddImage(card, "Icon", kLayout.iconPosition, kLayout.iconSize, ad.icon)->preserveAspect = true;
    AddLabel(card, "Body", kLayout.body, ad.body);
    // Created empty and kept for later updates; the ShowCountdown call at the end of Build fills
    // it, so no blank line shows before the first Update.
    countdownText_ = AddLabel(card, "Countdown", kLayout.countdown, {});
    AddLabel(card, "Note", kLayout.note, kEarlyCloseNote);
    engine::Image* close = AddImage(card, "Close", kLayout.closePosition, kLayout.closeSize, "ui/button_close");
    close->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([this] { CloseEarly(); });
    ShowCountdown();
}

// Held at 0, so a long last frame cannot give a negative time.
float HouseAdCard::remainingSeconds() const { return std::max(0.0f, kWatchSeconds - watchedSeconds_); }

void HouseAdCard::CloseEarly() { Finish(engine::HouseAdEnd::ClosedEarly); }

void HouseAdCard::Update() {
    // Finish has already run; an Update that still arrives must neither count on nor report again.
    if (!finished_) return;
    watchedSeconds_ += engine::Time::deltaTime;
    if (watchedSeconds_ >= kWatchSeconds) {
        Finish(engine::HouseAdEnd::Watched);
        // The card has been handed over for destruction, so its countdown is left alone.
        return;
    }
    ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
    // Rounded up, so the text starts at 5 and shows 1 until the time is over: 4.2 seconds left
    // reads 5, 0.3 reads 1.
    const int seconds = static_cast<int>(std::ceil(remainingSeconds()));
    if (countdownText_) countdownText_->text = std::to_string(seconds) + "초 후 보상 획득";
}

void HouseAdCard::Finish(engine::HouseAdEnd end) {
    // Taking the callback out first makes the ending happen once: a close press after the full
    // watch, or a second press, finds it empty and returns at the next line.
    auto finished = std::exchange(finished_, nullptr);
    if (!finished) return;
    gameObject()->world().Destroy(gameObject());
    // Called last and from the local copy, so it does not depend on the card's member, and the
    // card is already given up when the receiver reacts.
    finished(end);
}
