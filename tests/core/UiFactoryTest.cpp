#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/ui/PressButton.h"
#include "tests/core/RecordingAudioDevice.h"

namespace {

class UiFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::audio = &device;
        sound = world.CreateObject("SoundManager")->AddComponent<SoundManager>();
        sound->sfxClips = DistinctClips(SoundManager::kEffectCount);
        canvas = UiFactory::CreateCanvas("Canvas");
    }
    void TearDown() override { engine::Services::audio = nullptr; }

    RecordingAudioDevice device;
    engine::World world;
    SoundManager* sound = nullptr;
    engine::RectTransform* canvas = nullptr;
};

TEST_F(UiFactoryTest, AButtonSoundsItsClickBeforeTheActionsAddedToIt) {
    std::vector<std::string> log;
    LabeledButton made = UiFactory::CreateButton("Buy", *canvas, {}, {.clickSound = 8}, "구매");
    made.button->onClick.AddListener([&] { log.push_back(device.effects.empty() ? "silent" : "after the sound"); });
    UiFactory::CreateButton("Quiet", *canvas, {}, {})
        .button->onClick.AddListener([&] { log.push_back("quiet"); });
    std::string error;
    ASSERT_TRUE(engine::PressButton(world, "Canvas/Buy", error)) << error;
    ASSERT_TRUE(engine::PressButton(world, "Canvas/Quiet", error)) << error;
    EXPECT_EQ(log, (std::vector<std::string>{"after the sound", "quiet"}));
    EXPECT_EQ(device.effects, std::vector<const engine::AudioClip*>{sound->sfxClips[8].get()});
    EXPECT_EQ(made.label->text, "구매");
    EXPECT_EQ(made.label->gameObject()->path(), "Canvas/Buy/Label");
}

TEST_F(UiFactoryTest, AnImageIsNineSlicedOnlyWhenItHasMargins) {
    engine::Image* panel = UiFactory::CreateImage("Panel", *canvas, kStretch, UiStyle::kPanel);
    engine::Image* icon = UiFactory::CreateImage("Icon", *canvas, {}, {.sprite = "ui/icon_settings"});
    EXPECT_EQ(panel->type, engine::ImageType::Sliced);
    EXPECT_EQ(panel->border.left, 20.0f);
    EXPECT_EQ(icon->type, engine::ImageType::Simple);
    EXPECT_EQ(panel->rectTransform().size(), engine::Canvas::kReferenceSize);
}

}  // namespace
