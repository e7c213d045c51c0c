#pragma once
// A three-reel reward display for the test tools: its outcome is shown only and
// changes no game state. Whatever shows it pauses the battle first; closing it
// resumes the battle.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ShakeObject;

class SlotMachine : public engine::Behaviour {
public:
    static constexpr int kReels = 3;

    struct Reel {
        engine::Ref<engine::RectTransform> strip;
        std::vector<engine::Ref<engine::Image>> displaySlot;
    };

    std::array<Reel, kReels> slots;
    std::vector<std::string> itemSprite;
    std::array<int, kReels> resultIndex{};
    engine::ObjectHandle BackGround;
    engine::ObjectHandle Buttons;
    engine::ObjectHandle selectButtons;
    engine::ObjectHandle slotView;
    engine::Ref<ShakeObject> shake;
    engine::Ref<engine::Image> resultImage;
    engine::Ref<engine::RectTransform> resultObjRect;
    engine::ObjectHandle resultParticle;
    engine::Ref<engine::RectTransform> rpRect;
    bool isRolling = false;
    engine::Vec2 targetPos{0.0f, -144.0f};

    void StartRolling();
    void SelectItem(int reel);
    void ClickedOK();
    void ViewAdReRoll();

    void OnEnable() override;

private:
    void FillReels();
    void RestorePanels();
    engine::Routine Roll(int reel);
    engine::Routine ShowOutcome();
    engine::Routine RaiseResult();
    engine::Routine MoveResult(engine::Vec2 from, engine::Vec2 to, float seconds);

    int reelsStopped_ = 0;
};
