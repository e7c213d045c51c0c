/*
 * Serves both the catalogue and the owned pets with one set of fifteen columns, listed in
 * Fields(). Value sits beside six per-grade values, and the struct does nothing to keep them in
 * step.
 */
#pragma once
// A pet or mount: a catalogue row (game data Pet) or an owned one (PetInven).
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct Pet {
    int Idx = 0;
    int Type = 0;
    std::string Name;
    int Grade = 0;
    int Level = 0;
    int Stat = 0;
    float Value = 0.0f;
    int Quantity = 0;
    int Accom = 0;
    // One column per grade, Normal to Legend; the int Grade does not index them, so code has to
    // map a grade to its member explicitly.
    float NormalValue = 0.0f;
    float RareValue = 0.0f;
    float HeroValue = 0.0f;
    float UniqueValue = 0.0f;
    float EpicValue = 0.0f;
    float LegendValue = 0.0f;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &Pet::Idx},
            Field{"Type", &Pet::Type},
            Field{"Name", &Pet::Name},
            Field{"Grade", &Pet::Grade},
            Field{"Level", &Pet::Level},
            Field{"Stat", &Pet::Stat},
            Field{"Value", &Pet::Value},
            Field{"Quantity", &Pet::Quantity},
            Field{"Accom", &Pet::Accom},
            Field{"NormalValue", &Pet::NormalValue},
            Field{"RareValue", &Pet::RareValue},
            Field{"HeroValue", &Pet::HeroValue},
            Field{"UniqueValue", &Pet::UniqueValue},
            Field{"EpicValue", &Pet::EpicValue},
            Field{"LegendValue", &Pet::LegendValue}};
    }
};
