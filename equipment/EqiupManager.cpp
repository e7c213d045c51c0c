/*
 * Wraps a built hero figure so that its equipment can be changed and its root moved between
 * parents. Creation attaches the manager to the figure's own object and copies the figure's part
 * references, so dressing goes through the figure while clearing works directly on those shared
 * parts. Taking an item off also updates the stored equipment row; the picture-only path leaves
 * storage alone.
 */
#include "equipment/EqiupManager.h"

#include "core/BoxManager.h"
#include "core/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "equipment/EquipRules.h"

namespace {

// A part the figure does not have is skipped. The sprite is emptied as well as disabled, so
// enabling the renderer later does not bring the old picture back.
void Clear(const engine::Ref<engine::SpriteRenderer>& part) {
    if (!part) return;
    part->sprite.clear();
    part->SetEnabled(false);
}

}  // namespace

EqiupManager* EqiupManager::Create(engine::Transform& parent, int heroId) {
    HeroFigure* figure = HeroFigure::Create(parent, heroId, 0);
    auto* manager = figure->gameObject()->AddComponent<EqiupManager>();
    manager->figure_ = figure;
    manager->Root = figure->Root;
    manager->animator = figure->animator;
    manager->attackPoint = figure->attackPoint;
    manager->equipParts = figure->equipParts;
    manager->Hair = figure->Hair;
    manager->lastParent = &parent.gameObject();
    return manager;
}

void EqiupManager::Equip(int slot, const ItemSprites& sprite, const EquipStat& item) {
    if (figure_) figure_->Equip(slot, sprite, item);
}

// The pictures are cleared even when there is no BoxManager. Slots without pictures still get
// their row emptied.
void EqiupManager::UnEquip(int slot) {
    ClearPictures(slot);
    if (BoxManager* box = BoxManager::Instance()) box->SetEquip(std::nullopt, slot);
}

void EqiupManager::ClearPictures(int slot) {
    EquipParts& p = equipParts;
    switch (slot) {
        // A hand can show a weapon or a shield on separate parts, so both are cleared without
        // asking which one was worn.
        case 0: Clear(p.weapon_R); Clear(p.shiled_R); break;
        case 1: Clear(p.weapon_L); Clear(p.shiled_L); break;
        case 2: Clear(p.armor); Clear(p.shoulder_L); Clear(p.shoulder_R); break;
        case 3:
            Clear(p.helmet_1);
            // A helmet may have hidden the hair, so taking it off must show it again.
            if (Hair) Hair->SetActive(true);
            break;
        default: break;
    }
}

// The object is activated even if the root no longer exists. The local transform is set after
// reparenting, which discards any offset or scale from the previous parent.
void EqiupManager::ReturnRoot() {
    gameObject()->SetActive(true);
    if (!Root) return;
    engine::Transform& root = Root->transform();
    root.SetParent(&gameObject()->transform(), false);
    root.localPosition = {};
    root.localRotation = 0.0f;
    root.localScale = {-1.0f, 1.0f};  // the figure's art faces right; its root mirrors it
}

void EqiupManager::ReturnParent(engine::Transform& parent) {
    gameObject()->transform().SetParent(&parent, false);
    gameObject()->transform().localPosition = {};
    gameObject()->SetActive(false);
    // Ends active whatever the state was before the call.
    gameObject()->SetActive(true);
}

void EqiupManager::PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}
