#pragma once
// Builders of the shop, the battle pass, the guide quest panel and the lobby popups
// they share, each hidden under the lobby's popup canvas (the panel on the HUD).
#include "core/AlertPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/GetItemPopup.h"
#include "lobby/InfoPopup.h"
#include "lobby/LobbyWindowTable.h"
#include "lobby/TapWindowManager.h"
#include "shop/PassPopup.h"
#include "shop/QuestManager.h"
#include "shop/ShopPopup.h"

struct ShopWindowParts {
    ShopPopup* shop = nullptr;
    engine::GameObject* window = nullptr;
    TapWindowManager* tabs = nullptr;
    engine::Button* close = nullptr;
    engine::GameObject* buyPopup = nullptr;
    engine::Button* buyClose = nullptr;
};

struct PassWindowParts {
    PassPopup* pass = nullptr;
    engine::GameObject* window = nullptr;
    engine::Button* close = nullptr;
};

struct NoticeParts {
    InfoPopup* info = nullptr;
    engine::Button* infoClose = nullptr;
    GetItemPopup* reward = nullptr;
    engine::Button* rewardClose = nullptr;
};

namespace ShopWindows {

// The shop's slots are filled from the game data at once.
ShopWindowParts BuildShop(engine::RectTransform& canvas);
// The tracks are built from the game data the first time the window opens.
PassWindowParts BuildPass(engine::RectTransform& canvas);
// Built after the windows, so the notices show over them.
NoticeParts BuildNotices(engine::RectTransform& canvas);
QuestManager* BuildQuestPanel(engine::RectTransform& hud);

}  // namespace ShopWindows
