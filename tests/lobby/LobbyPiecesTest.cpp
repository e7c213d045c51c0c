/*
 * Checks the shop's tab strip and the shared information popup inside a launched lobby. The
 * fixture finds both objects through the world, and the tests call them directly, pressing buttons
 * where a player's tap is part of the behaviour.
 */
#include <gtest/gtest.h>

#include <string>

#include "lobby/InfoPopup.h"
#include "lobby/TapWindowManager.h"
#include "shop/ShopPopup.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

class LobbyPiecesTest : public ShopLobbyTest {
protected:
    TapWindowManager& ShopTabs() { return *harness.world->FindObjectOfType<ShopPopup>(true)->tabs; }
    InfoPopup& Info() { return *harness.world->FindObjectOfType<InfoPopup>(true); }
    engine::Vec2 TabPosition(int id) { return ShopTabs().tapButtons[id]->anchoredPosition(); }
};

TEST_F(LobbyPiecesTest, TabsSwitchPictureAndWindowAndIgnoreTheOpenTab) {
    TapWindowManager& tabs = ShopTabs();
    ASSERT_TRUE(Tap(kShopButton));
    tabs.TapColorChange(1);
    EXPECT_EQ(tabs.tapBtnImages[1]->sprite, "shop/tab_on");
    EXPECT_TRUE(tabs.windows[1]->activeSelf());

    tabs.TapColorChange(3);
    EXPECT_EQ(tabs.lastTap, 3);
    EXPECT_EQ(tabs.tapBtnImages[1]->sprite, "shop/tab_off");
    EXPECT_EQ(tabs.tapBtnImages[3]->sprite, "shop/tab_on");
    EXPECT_FALSE(tabs.windows[1]->activeSelf());
    EXPECT_TRUE(tabs.windows[3]->activeSelf());

    // Tab 3 is the open one here, so opening tab 2 must raise it by 5 and lower tab 3 by 5. The
    // positions are read before the call because both checks are relative to them.
    const engine::Vec2 two = TabPosition(2);
    const engine::Vec2 three = TabPosition(3);
    tabs.TapChange(2);
    EXPECT_EQ(TabPosition(2), (two + engine::Vec2{0.0f, 5.0f}));
    EXPECT_EQ(TabPosition(3), (three - engine::Vec2{0.0f, 5.0f}));
    // A repeated tap on the open tab must change nothing; a second raise would put it 10 above its
    // start.
    tabs.TapChange(2);
    EXPECT_EQ(TabPosition(2), (two + engine::Vec2{0.0f, 5.0f}));
    EXPECT_TRUE(tabs.windows[2]->activeSelf());
    EXPECT_FALSE(tabs.windows[3]->activeSelf());
}

TEST_F(LobbyPiecesTest, TheInformationPopupShowsItsButtonOnlyWhenGivenAText) {
    engine::GameObject* shop = harness.world->FindByPath("Popups/Shop", true);
    shop->SetActive(true);
    Info().Info("안내", "장비를 확인하세요.", shop, "이동");
    EXPECT_EQ(InfoMessage(), "장비를 확인하세요.");
    EXPECT_EQ(Text("Popups/Info/Window/Action/Label"), "이동");
    ASSERT_TRUE(Tap("Popups/Info/Window/OK"));
    EXPECT_FALSE(Shown(kInfo));
    // The object passed as third argument is closed together with the popup.
    EXPECT_FALSE(shop->activeSelf());

    // The earlier call left the action button showing, so this one must hide it again.
    Info().Info("안내", "보상을 획득했습니다.");
    EXPECT_TRUE(Shown(kInfo));
    EXPECT_FALSE(Shown("Popups/Info/Window/Action"));
}

}  // namespace
