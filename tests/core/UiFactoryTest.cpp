/*
 * Builds buttons, images and texts through UiFactory on one canvas and checks how they behave once
 * pressed or drawn. Presses go through the engine's path-based PressButton, and the click sounds
 * end up in a recording audio device. Text is checked in the frame's draw list and not on the
 * components, because that list shows what would be visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/UiDrawList.h"
#include "tests/core/RecordingAudioDevice.h"

namespace {

class UiFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device and the sound manager are in place before a button is built or pressed, so a
        // click has somewhere to sound.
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
    // Added after the factory has returned. The device has already recorded an effect when this
    // runs, which shows that the click sound comes first.
    made.button->onClick.AddListener([&] { log.push_back(device.effects.empty() ? "silent" : "after the sound"); });
    UiFactory::CreateButton("Quiet", *canvas, {}, {})
        .button->onClick.AddListener([&] { log.push_back("quiet"); });
    std::string error;
    ASSERT_TRUE(engine::PressButton(world, "Canvas/Buy", error)) << error;
    ASSERT_TRUE(engine::PressButton(world, "Canvas/Quiet", error)) << error;
    EXPECT_EQ(log, (std::vector<std::string>{"after the sound", "quiet"}));
    // One effect for two presses: the button made without a clickSound adds none.
    EXPECT_EQ(device.effects, std::vector<const engine::AudioClip*>{sound->sfxClips[8].get()});
    EXPECT_EQ(made.label->text, "구매");
    EXPECT_EQ(made.label->gameObject()->path(), "Canvas/Buy/Label");
}

TEST_F(UiFactoryTest, AnImageIsNineSlicedOnlyWhenItHasMargins) {
    // The panel style brings margins of 20, while the icon below names just a sprite and so stays
    // a simple image.
    engine::Image* panel = UiFactory::CreateImage("Panel", *canvas, kStretch, UiStyle::kPanel);
    engine::Image* icon = UiFactory::CreateImage("Icon", *canvas, {}, {.sprite = "ui/icon_settings"});
    EXPECT_EQ(panel->type, engine::ImageType::Sliced);
    EXPECT_EQ(panel->border.left, 20.0f);
    EXPECT_EQ(icon->type, engine::ImageType::Simple);
    // Stretched anchors on the canvas make the panel as large as the reference size.
    EXPECT_EQ(panel->rectTransform().size(), engine::Canvas::kReferenceSize);
}

// The texts the canvas draws this frame, each with whether it carries a shadow.
std::vector<std::pair<std::string, bool>> DrawnTexts(engine::World& world) {
    std::vector<std::pair<std::string, bool>> texts;
    for (const engine::UiDrawItem& item : engine::BuildUiDrawList(world).items) {
        // Draw items are of several kinds, and just the text runs are kept. The shadow is an
        // optional part of the run itself, not a second item.
        if (const auto* run = std::get_if<engine::UiTextRun>(&item)) texts.emplace_back(run->desc.text, run->shadow.has_value());
    }
    return texts;
}

TEST_F(UiFactoryTest, AShadowedCaptionsShadowFollowsEveryChangeOfItsText) {
    engine::Text* clock = UiFactory::CreateShadowedText("Timer", *canvas, {}, "00:00", {});
    engine::Text* level = UiFactory::CreateShadowedText("Level", *canvas, {}, "Lv.0", {});
    using Drawn = std::vector<std::pair<std::string, bool>>;
    // Two entries for two captions; shadows made as separate texts would give four.
    EXPECT_EQ(DrawnTexts(world), (Drawn{{"00:00", true}, {"Lv.0", true}}));

    clock->text = "03:07";
    level->text = "Lv.12";
    EXPECT_EQ(DrawnTexts(world), (Drawn{{"03:07", true}, {"Lv.12", true}})) << "no stale copy underneath";
    // Full transparency takes the whole run out of the draw list, and its shadow with it.
    level->color = level->color.WithAlpha(0.0f);
    EXPECT_EQ(DrawnTexts(world), (Drawn{{"03:07", true}})) << "a hidden text hides its shadow";
    EXPECT_EQ(clock->shadow->color, UiStyle::kCaptionShadow.color);
}

}  // namespace
