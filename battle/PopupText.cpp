#include "battle/PopupText.h"

#include <algorithm>

#include "battle/ObjectPoolManager.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

void PopupText::Show(std::string_view pool, std::string text, engine::Vec2 at, engine::Color color, float size) {
    engine::GameObject* object = ObjectPoolManager::Instance()->PopFromPool(std::string(pool));
    if (!object) return;
    if (auto* label = object->GetComponent<engine::TextRenderer>()) {
        label->text = std::move(text);
        label->color = color;
        label->fontSize = size;
    }
    object->transform().SetPosition(at);
    object->SetActive(true);
}

void PopupText::OnEnable() {
    start_ = transform()->position();
    progress_ = 0.0f;
}

// Eases out: quick at first, settling at the top.
void PopupText::Update() {
    if (progress_ >= 1.0f) return;
    progress_ = std::min(1.0f, progress_ + engine::Time::deltaTime * riseSpeed);
    const float eased = 1.0f - (1.0f - progress_) * (1.0f - progress_);
    transform()->SetPosition(start_ + engine::Vec2{0.0f, riseDistance * eased});
}
