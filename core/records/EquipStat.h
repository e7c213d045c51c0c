/*
 * Lets three tables share one struct by carrying the columns of them all, twenty-four in total,
 * which Fields() ties to the members. Members a table does not fill have no marker of their own:
 * in a default-built record they are 0 or empty, the same as a stored 0 or empty text.
 */
#pragma once
// An equipment item: a catalogue row (Equipments), an owned item (Inventory)
// or an equipped slot (EquipData).
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct EquipStat {
    // InvenIdx, ID, CharIdx and Idx are separate plain ints, as are EquipSlot and Slot, so the
    // compiler won't catch one used in place of another.
    int InvenIdx = 0;
    int EquipSlot = 0;
    int Slot = 0;
    int ID = 0;
    int Type = 0;
    std::string Name;
    int Grade = 0;
    // Nine float bonuses start here. Seven share their names with InGameCharStat; HP and MoveSpeed
    // do not, so matching the two records by name alone would skip them.
    float ATK = 0.0f;
    float DEF = 0.0f;
    float HP = 0.0f;
    float ATKSPD = 0.0f;
    float MoveSpeed = 0.0f;
    float EvadeProb = 0.0f;
    float CritProb = 0.0f;
    float CritDMG = 0.0f;
    float DecrCoolDown = 0.0f;
    std::string Materials;
    int Level = 0;
    int Cost = 0;
    std::string UpgradeStat;
    int Equip = 0;
    int CharIdx = 0;
    int Enable = 0;
    int Idx = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"InvenIdx", &EquipStat::InvenIdx},
            Field{"EquipSlot", &EquipStat::EquipSlot},
            Field{"Slot", &EquipStat::Slot},
            Field{"ID", &EquipStat::ID},
            Field{"Type", &EquipStat::Type},
            Field{"Name", &EquipStat::Name},
            Field{"Grade", &EquipStat::Grade},
            Field{"ATK", &EquipStat::ATK},
            Field{"DEF", &EquipStat::DEF},
            Field{"HP", &EquipStat::HP},
            Field{"ATKSPD", &EquipStat::ATKSPD},
            Field{"MoveSpeed", &EquipStat::MoveSpeed},
            Field{"EvadeProb", &EquipStat::EvadeProb},
            Field{"CritProb", &EquipStat::CritProb},
            Field{"CritDMG", &EquipStat::CritDMG},
            Field{"DecrCoolDown", &EquipStat::DecrCoolDown},
            Field{"Materials", &EquipStat::Materials},
            Field{"Level", &EquipStat::Level},
            Field{"Cost", &EquipStat::Cost},
            Field{"UpgradeStat", &EquipStat::UpgradeStat},
            Field{"Equip", &EquipStat::Equip},
            Field{"CharIdx", &EquipStat::CharIdx},
            Field{"Enable", &EquipStat::Enable},
            Field{"Idx", &EquipStat::Idx}};
    }
};
