#include "battle/PopupText.h"

#include "battle/BattleSettings.h"
#include "core/AccessibilityOptions.h"

#include <algorithm>

#include "battle/ObjectPoolManager.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

void PopupText::Show(std::string_view pool, std::string text, engine::Vec2 at, engine::Color color, float size) {
    if (pool == battle_settings::Pool::kDamageText && AccessibilityOptions::On(AccessibilityOption::DamageNumbersOff)) {
        return;
    }
    engine::GameObject* object = ObjectPoolManager::Instance()->PopFromPool(pool);
    if (!object) return;
    if (auto* label = object->GetComponent<engine::TextRenderer>()) {
        label->text = std::move(text);
        label->color = color;
        label->fontSize = size;
    }
    object->transform().SetPosition(at);
    object->SetActive(true);
}

void PopupText::OnEnable() { StartRoutine(RiseAndFade()); }

// Eases out while rising, then fades after the shown time. What it needs each frame is
// taken into the routine at the start: hundreds rise at once, and each frame then
// touches only the text and its place.
engine::Routine PopupText::RiseAndFade() {
    engine::TextRenderer* label = gameObject()->GetComponent<engine::TextRenderer>();
    engine::Transform* place = transform();
    const engine::Vec2 start = place->position();
    const float distance = riseDistance;
    const float speed = riseSpeed;
    const float shownFor = showTime;
    const float fadeSpeed = fadeoutSpeed;
    float shown = 0.0f;
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        const float progress = std::min(1.0f, shown * speed);
        const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
        place->SetPosition(start + engine::Vec2{0.0f, distance * eased});
        if (shown > shownFor) alpha -= engine::Time::deltaTime * fadeSpeed;
        if (label) label->color.a = std::max(alpha, 0.0f);
        shown += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    ObjectPoolManager::Instance()->PushToPool(poolName, gameObject());
}
