#pragma once
// A hero figure as the inventory dresses it: the battle's figure builder makes the
// parts, this puts items on and takes them off, and moves the figure between the
// lobby and the inventory window.
#include "battle/HeroFigure.h"
#include "core/records/EquipStat.h"
#include "engine/scene/GameObject.h"

class EqiupManager : public engine::Behaviour {
public:
    using EquipParts = HeroFigure::EquipParts;

    engine::ObjectHandle Root;
    engine::Ref<engine::Animator> animator;
    engine::ObjectHandle attackPoint;
    EquipParts equipParts;
    engine::ObjectHandle Hair;
    engine::ObjectHandle lastParent;

    // A figure of hero `heroId` under `parent`, idle, without a hit box.
    static EqiupManager* Create(engine::Transform& parent, int heroId);

    // Slots 0 and 1 the hands, 2 armour and shoulders, 3 the helmet (hair hidden unless
    // helmet 11); the other slots show nothing on the figure.
    void Equip(int slot, const ItemSprites& sprite, const EquipStat& item);
    // Clears the slot's pictures and writes the slot's empty EquipData row.
    void UnEquip(int slot);
    // Only the pictures, for a figure being dressed from rows already stored.
    void ClearPictures(int slot);
    void ReturnRoot();
    void ReturnParent(engine::Transform& parent);
    void PlaySound(int id);

private:
    engine::Ref<HeroFigure> figure_;
};
