/*
 * Shakes by adding a random offset to the local position each frame and taking it off again before
 * the next. Because x and y hold just the offset in force, movement from elsewhere is kept during
 * a shake.
 */
#include "battle/ShakeObject.h"

#include "core/AccessibilityOptions.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void ShakeObject::Start() { restPos = transform()->localPosition; }

void ShakeObject::ShakeObj(float duration, float magnitude) {
    if (AccessibilityOptions::On(AccessibilityOption::ScreenShakeOff)) return;
    // Must come before the new routine clears x and y, or the old offset would stay in the
    // position for good.
    if (IsRunning(shakeCo)) UndoOffset();
    StopRoutine(shakeCo);
    shakeCo = StartRoutine(Shake(duration, magnitude));
}

engine::Routine ShakeObject::Shake(float duration, float magnitude) {
    elapsed = 0.0f;
    x = y = 0.0f;
    while (true) {
        UndoOffset();
        if (elapsed >= duration) break;
        x = dirX ? engine::Random::Range(-1.0f, 1.0f) * magnitude : 0.0f;
        y = dirY ? engine::Random::Range(-1.0f, 1.0f) * magnitude : 0.0f;
        transform()->localPosition += {x, y};
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    if (resetPos) transform()->localPosition = restPos;
}

void ShakeObject::UndoOffset() {
    transform()->localPosition -= {x, y};
    x = y = 0.0f;
}
