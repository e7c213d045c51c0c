#pragma once
// Builders of the shop, the battle pass, the guide quest panel and the lobby popups
// they share, each hidden under the lobby's popup canvas (the panel on the HUD).
#include <vector>

#include "core/AlertPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/GetItemPopup.h"
#include "lobby/InfoPopup.h"
#include "lobby/LobbyWindowTable.h"
#include "lobby/TapWindowManager.h"
#include "lobby/TopPopupCloser.h"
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

// Everything the shop subsystem puts into the lobby.
struct LobbyShop {
    ShopWindowParts shop;
    PassWindowParts pass;
    NoticeParts notices;
    QuestManager* quest = nullptr;

    // The windows' entries for Back, bottom to top.
    std::vector<TopPopupCloser::Popup> BackOrder() const;
};

namespace ShopWindows {

// The shop, the pass and their notices, under the lobby's popup canvas before its alert.
LobbyShop BuildLobbyWindows(engine::RectTransform& popups);
// The dock buttons (places 3 and 4), the quest panel on the HUD and the links between them.
void Connect(LobbyShop& parts, AlertPopup& alert, engine::RectTransform& hud, engine::RectTransform& dock,
             LobbyWindowTable& windows);

// The shop's slots are filled from the game data at once.
ShopWindowParts BuildShop(engine::RectTransform& canvas);
// The tracks are built from the game data the first time the window opens.
PassWindowParts BuildPass(engine::RectTransform& canvas);
// Built after the windows, so the notices show over them.
NoticeParts BuildNotices(engine::RectTransform& canvas);
QuestManager* BuildQuestPanel(engine::RectTransform& hud);

}  // namespace ShopWindows
