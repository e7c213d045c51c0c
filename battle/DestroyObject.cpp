/*
 * Ends an object's life after a timed fade, on touching a listed tag or on leaving the screen. All
 * three paths meet in Destroy, which either deactivates the object or returns it to its pool. The
 * timers start in OnEnable, so a reused copy runs them afresh.
 */
#include "battle/DestroyObject.h"

#include <algorithm>

#include "battle/ObjectPoolManager.h"
#include "battle/ScreenBounds.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void DestroyObject::OnEnable() {
    if (showTime != 0.0f) {
        // A reused copy still has the alpha of 0 from its last fade.
        SetColor(1.0f);
        StartRoutine(FadeOut());
    }
    if (isVisibleDestroy) StartRoutine(ReturnWhenOffScreen());
}

void DestroyObject::OnTriggerEnter2D(engine::Collider2D* other) {
    // Despite its name, colliderNames is matched against tags.
    const bool listed = std::find(colliderNames.begin(), colliderNames.end(), other->gameObject()->tag) != colliderNames.end();
    if (listed) Destroy();
}

void DestroyObject::Destroy() {
    if (justSetActiveFalse) {
        gameObject()->SetActive(false);
    } else {
        ObjectPoolManager::Instance()->PushToPool(poolName, gameObject());
    }
}

void DestroyObject::SetColor(float alpha) {
    if (sprite) sprite->color = sprite->color.WithAlpha(alpha);
    if (text) text->color = text->color.WithAlpha(alpha);
    if (image) image->color = image->color.WithAlpha(alpha);
}

engine::Routine DestroyObject::FadeOut() {
    co_await engine::Seconds{showTime};
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        co_await engine::NextFrame{};
        alpha -= engine::Time::deltaTime * fadeoutSpeed;
        // The last step can take alpha below 0, hence the floor.
        SetColor(std::max(alpha, 0.0f));
    }
    Destroy();
}

// Without a sprite there is nothing to test, so the loop keeps waiting.
engine::Routine DestroyObject::ReturnWhenOffScreen() {
    while (!sprite || ScreenBounds::IsVisible(*sprite)) co_await engine::NextFrame{};
    Destroy();
}
