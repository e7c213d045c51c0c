#pragma once
// The on-screen stick that steers the hero: touches on its area become a unit
// direction, `moveVec`, which the hero reads every physics step. The base stays
// put or jumps to the touch, as the player's settings say; on desktop the keys
// and a gamepad's left stick steer the same vector.
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

class JoyStickController : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IInitializePotentialDragHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr const char* kBaseSprite = "ui/joystick_base";
    static constexpr const char* kKnobSprite = "ui/joystick_knob";

    // The touch area at the canvas's bottom-left with the base and knob drawn on it.
    static JoyStickController* Build(engine::RectTransform& canvas);

    engine::Ref<engine::RectTransform> bgRect;
    engine::Ref<engine::RectTransform> stickRect;  // a child of the base, anchored at its centre
    engine::Ref<engine::Canvas> canvas;
    float Radius = 0.0f;
    engine::Vec2 moveVec;
    engine::Vec2 inputPos;  // the touch in the base's parent space
    engine::Vec2 touchPos;  // the touch relative to the base
    engine::Vec2 defaultBgPos;
    bool isDrag = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    engine::Vec2 GetVector() const { return moveVec; }
    // Knob to the centre, base home, no direction.
    void RestStick();
    // Applies Global::JoystickSize.
    void SettingJoy();

private:
    engine::Vec2 ToBaseSpace(engine::Vec2 canvasPoint);
    engine::Vec2 BasePosition() const;
    bool LandsOnBase(engine::Vec2 offset) const;
    void ApplySize(float baseSize, float knobSize, float radius);

    bool steeredByDevice_ = false;
};
