#pragma once
// The hero's figure: a body with the renderers the equipment shows (EquipParts), the
// hands that hold weapons or shields, and the melee hit box; and the mount it can
// ride. The art faces right; the visual root is mirrored so that the figure faces
// left at its default scale, as the hit box placement expects.
#include <string>

#include "core/records/EquipStat.h"
#include "engine/scene/GameObject.h"

#include "engine/anim/Animator.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

// An item's pictures: the main one and an optional second (the shoulders of armour).
struct ItemSprites {
    std::string first;
    std::string second;

    // items/slot<S>/item_<ID> and its _2; the hand slots share kind 0's pictures.
    static ItemSprites For(int slot, int id);
};

class HeroFigure : public engine::Behaviour {
public:
    static constexpr int kHelmetKeepingHair = 11;

    struct EquipParts {
        engine::Ref<engine::SpriteRenderer> armor;
        engine::Ref<engine::SpriteRenderer> shoulder_L;
        engine::Ref<engine::SpriteRenderer> shoulder_R;
        engine::Ref<engine::SpriteRenderer> back;
        engine::Ref<engine::SpriteRenderer> helmet_1;
        engine::Ref<engine::SpriteRenderer> helmet_2;
        engine::Ref<engine::SpriteRenderer> arm_L;
        engine::Ref<engine::SpriteRenderer> weapon_L;
        engine::Ref<engine::SpriteRenderer> shiled_L;
        engine::Ref<engine::SpriteRenderer> arm_R;
        engine::Ref<engine::SpriteRenderer> weapon_R;
        engine::Ref<engine::SpriteRenderer> shiled_R;
    };

    EquipParts equipParts;
    engine::ObjectHandle Root;
    engine::ObjectHandle Hair;
    engine::ObjectHandle attackPoint;
    engine::Ref<engine::Animator> animator;

    // The figure of hero `heroId` under `parent`, animated as a hero on foot.
    static HeroFigure* Create(engine::Transform& parent, int heroId, int sortingLayer);
    // A mount figure under `parent` with its own hit box and a seat for the hero's root.
    static engine::GameObject* CreateMount(engine::Transform& parent, int mountIdx, int sortingLayer);
    // Moves the figure's root onto the mount's seat, as a rider animated by the mount.
    void SeatOn(engine::GameObject& mount);

    // Slots 0 and 1 are the hands (weapon or shield), 2 armour and shoulders, 3 the helmet.
    void Equip(int slot, const ItemSprites& sprites, const EquipStat& item);

private:
    void EquipHand(engine::SpriteRenderer* weapon, engine::SpriteRenderer* shield, const std::string& sprite,
                   const EquipStat& item);
};
