/*
 * Covers the currency side of GoodsManager: shortening amounts for labels, and signed changes that
 * go to the save and on to the label. The wallet tests work on a fresh copy of the template save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "core/BoxManager.h"
#include "core/GoodsManager.h"
#include "engine/core/World.h"
#include "tests/support/TempDir.h"

namespace {

TEST(GoodsManagerTest, LabelTextUsesPlainDigitsThenMillionsThenBillions) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {999999, "999999"},      {1000000, "1.0M"},   {1234567, "1.2M"},
        {999999999, "1000.0M"}, {1000000000, "1.0B"}, {INT_MAX, "2.1B"}, {-5, "-5"},
        {-2000000, "-2000000"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(GoodsManager::LabelText(amount), text) << amount;
}

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(DUSKHOLLOW_DATA_DIR) + "/save_template.db", dir / "save.db");
        box = world.CreateObject("Box Manager")->AddComponent<BoxManager>();
        std::string error;
        ASSERT_TRUE(box->Open(dir / "save.db", error)) << error;
        label = world.CreateObject("JewelLabel")->AddComponent<engine::Text>();
        GoodsManager::jewelt = label;
    }
    // The static label reference is cleared before the world that owns the label is destroyed.
    void TearDown() override { GoodsManager::jewelt.reset(); }

    TempDir dir;
    engine::World world;
    BoxManager* box = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(WalletTest, SignedChangeIsStoredReReadAndShownWithoutRefusal) {
    box->SetJewel(5);
    // BoxManager sets an amount while GoodsManager adds to it: 5 - 10 = -5.
    EXPECT_EQ(GoodsManager::SetJewel(-10), -5);
    EXPECT_EQ(box->GetGoods()->Jewel, -5);
    EXPECT_EQ(label->text, "-5");
    EXPECT_EQ(GoodsManager::SetJewel(1500005), 1500000);
    EXPECT_EQ(label->text, "1.5M");
}

TEST_F(WalletTest, ChangesPastThe32BitRangeSaturate) {
    box->SetCoin(INT_MAX - 3);
    EXPECT_EQ(GoodsManager::SetCoin(10), INT_MAX);
    box->SetCoin(INT_MIN + 3);
    EXPECT_EQ(GoodsManager::SetCoin(-10), INT_MIN);
}

}  // namespace
