/*
 * Turns touches, keys or a gamepad into one direction vector and draws the on-screen stick. Build
 * lays out a transparent touch area with the base and knob inside it, and Start records the base's
 * home and applies the chosen size. A press opens a drag, OnDrag sets the knob and the direction,
 * and release puts both back to rest. Update polls the device only while no drag is active, so the
 * two sources don't overwrite each other.
 */
#include "battle/JoyStickController.h"

#include <cmath>

#include "battle/BattleSettings.h"
#include "battle/DeviceSteering.h"
#include "core/Global.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/Image.h"

using engine::Vec2;

namespace {

engine::Image* AddImage(engine::RectTransform& rect, const char* sprite) {
    auto* image = rect.gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite;
    // The pictures let pointers through, so the touch area beneath, which carries the handlers,
    // receives them.
    image->raycastTarget = false;
    return image;
}

}  // namespace

// The area is scaled so the sizes of the settings table read in stick units.
JoyStickController* JoyStickController::Build(engine::RectTransform& canvasRect) {
    const auto& settings = battle_settings::kJoystick;
    const float scale = settings.canvasScale;
    engine::RectTransform* area = engine::RectTransform::Create("JoyStick", &canvasRect);
    area->SetAnchors({}, {});
    area->SetPivot({});
    // Dividing by the scale cancels the scaling set on the next line, so the area keeps its size
    // from the settings while its children are measured in stick units.
    area->SetSizeDelta(settings.areaSize / scale);
    area->transform()->localScale = {scale, scale};
    auto* touch = area->gameObject()->AddComponent<engine::Image>();
    touch->color = engine::Color::Clear();

    engine::RectTransform* base = engine::RectTransform::Create("Base", area);
    base->SetAnchors({}, {});
    base->SetAnchoredPosition(settings.basePosition / scale);
    AddImage(*base, kBaseSprite);
    engine::RectTransform* knob = engine::RectTransform::Create("Knob", base);
    AddImage(*knob, kKnobSprite);

    auto* stick = area->gameObject()->AddComponent<JoyStickController>();
    stick->bgRect = base;
    stick->stickRect = knob;
    stick->canvas = canvasRect.gameObject()->GetComponent<engine::Canvas>();
    return stick;
}

void JoyStickController::Start() {
    // The home must be recorded before a touch can move the base, because RestStick sends it back
    // there.
    defaultBgPos = bgRect->anchoredPosition();
    SettingJoy();
}

// A touch drag outranks the keys and the gamepad; letting go of them stops the hero.
// While keys or a gamepad steer, the on-screen stick is not drawn; a touch brings it back.
void JoyStickController::Update() {
    if (bgRect) bgRect->gameObject()->SetActive(!steeredByDevice_);
    if (isDrag) return;
    const Vec2 device = DeviceSteering::Read(engine::PlatformInput::state());
    if (device != Vec2{}) {
        moveVec = device;
        steeredByDevice_ = true;
    } else if (steeredByDevice_) {
        moveVec = {};
        steeredByDevice_ = false;
    }
}

void JoyStickController::OnDisable() {
    // A drag flag left set would make Update return early and ignore the keys and gamepad once the
    // stick is enabled again.
    isDrag = false;
    steeredByDevice_ = false;
}

void JoyStickController::OnPointerDown(const engine::PointerEventData& eventData) {
    inputPos = ToBaseSpace(eventData.position);
    touchPos = inputPos - BasePosition();
    // Zero means a fixed base, and a press that misses it opens no drag, so the OnDrag calls that
    // follow are ignored. Otherwise the base jumps to the finger.
    if (Global::fixedJoystickPos == 0) {
        if (!LandsOnBase(touchPos)) return;
    } else {
        bgRect->SetPosition(eventData.position);
    }
    isDrag = true;
    steeredByDevice_ = false;
}

// The stick follows the finger from the first unit: a tiny drag already steers.
void JoyStickController::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void JoyStickController::OnDrag(const engine::PointerEventData& eventData) {
    if (!isDrag) return;
    inputPos = ToBaseSpace(eventData.position);
    touchPos = inputPos - BasePosition();
    const Vec2 knob = Vec2::ClampMagnitude(touchPos, Radius);
    stickRect->SetAnchoredPosition(knob);
    // Only the knob shows how far the finger went; the direction has length 1. With Radius 30, a
    // touch at (60, 80) puts the knob at (18, 24) and gives (0.6, 0.8), as would a touch at (3,
    // 4).
    moveVec = knob.normalized();
}

void JoyStickController::OnPointerUp(const engine::PointerEventData&) {
    RestStick();
    isDrag = false;
}

void JoyStickController::RestStick() {
    stickRect->SetAnchoredPosition({});
    bgRect->SetAnchoredPosition(defaultBgPos);
    moveVec = {};
}

// Can be called again when the setting changes. The knob is half the base's size, and its travel
// comes to 25, 30 or 70. Other values keep the present sizes and Radius.
void JoyStickController::SettingJoy() {
    switch (Global::JoystickSize) {
        case 0: ApplySize(75.0f, 37.5f, 75.0f - 50.0f); break;
        case 1: ApplySize(110.0f, 55.0f, 110.0f - 80.0f); break;
        case 2: ApplySize(150.0f, 75.0f, 150.0f - 80.0f); break;
        default: break;
    }
}

void JoyStickController::ApplySize(float baseSize, float knobSize, float radius) {
    bgRect->SetSizeDelta({baseSize, baseSize});
    stickRect->SetSizeDelta({knobSize, knobSize});
    Radius = radius;
}

Vec2 JoyStickController::ToBaseSpace(Vec2 canvasPoint) {
    engine::RectTransform* space = bgRect->parentRect();
    return space ? space->CanvasToLocal(canvasPoint) : canvasPoint;
}

// The local position is relative to the parent, the same space ToBaseSpace returns, so the two can
// be subtracted.
Vec2 JoyStickController::BasePosition() const { return bgRect->transform()->localPosition; }

// A fixed base takes only touches that land on it.
bool JoyStickController::LandsOnBase(Vec2 offset) const {
    // The test is a circle, edge included: a base of 110 has a half width of 55, so an offset of
    // (33, 44) just lands.
    const float half = bgRect->sizeDelta().x * 0.5f;
    return offset.sqrMagnitude() <= half * half;
}
