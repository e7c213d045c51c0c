/*
 * Gives a strengthened enemy a shape above its body and a thicker outline while the SafeOutline
 * option is on. Mark attaches the component and its marker child on first use and later only
 * updates them; LateUpdate then applies the current option and enemy state.
 */
#include "battle/SafeOutlineMark.h"

#include "battle/BattleSettings.h"
#include "battle/EnemyController.h"
#include "core/AccessibilityOptions.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void SafeOutlineMark::Mark(EnemyController& enemy, Kind kind, engine::Color color) {
    engine::GameObject& object = *enemy.gameObject();
    auto* mark = object.GetComponent<SafeOutlineMark>();
    if (!mark) mark = object.AddComponent<SafeOutlineMark>();
    // The value of Kind is the index into kSafeMarks, so both must keep the same order.
    const battle_settings::SafeMarkLook& look = battle_settings::kSafeMarks[static_cast<int>(kind)];
    if (!mark->marker_) {
        engine::GameObject* marker = engine::CreateObject("SafeMark", &object.transform());
        marker->transform().localScale = {battle_settings::kSafeMarkScale, battle_settings::kSafeMarkScale};
        auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayer = battle_settings::Sorting::kTexts - 1;
        mark->marker_ = marker;
    }
    mark->marker_->GetComponent<engine::SpriteRenderer>()->sprite = std::string(look.sprite);
    // The height is a multiple of the collider radius: radius 10 with height 1.5 puts the marker
    // at y 15.
    mark->marker_->transform().localPosition = {0.0f, enemy.ColliderRadius() * look.height};
    mark->enemy_ = &enemy;
    mark->kind_ = kind;
    mark->color_ = color;
}

void SafeOutlineMark::LateUpdate() {
    EnemyController* enemy = enemy_.get();
    if (!enemy || !marker_) return;
    const bool strengthened = enemy->IsOutlined();
    const bool safe = AccessibilityOptions::On(AccessibilityOption::SafeOutline);
    marker_->SetActive(strengthened && safe);
    if (!strengthened) return;
    // Size 1 is sent when the option is off, which undoes a thicker outline set earlier.
    const float size = safe ? battle_settings::kSafeMarks[static_cast<int>(kind_)].outlineSize : 1.0f;
    enemy->UpdateOutline(true, color_, size);
}
