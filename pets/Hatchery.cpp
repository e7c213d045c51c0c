/*
 * Reads and changes the stored incubators by index, refusing unknown ones. PutOnEgg and Hatch
 * write inside a transaction and return a value only after its commit; a failed check returns
 * without committing. CompleteNow merely replaces the stored time, without looking for an egg.
 */
#include "pets/Hatchery.h"

#include <vector>

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Utility.h"
#include "engine/core/Random.h"
#include "engine/db/Transaction.h"

namespace {

constexpr int kAccompanyingPetType = 1;
constexpr int kEmptyGrade = -1;

}  // namespace

std::optional<Incubator> Hatchery::Read(int index) {
    if (!Known(index)) return std::nullopt;
    auto incubator = box_.GetIncubator(index);
    if (incubator && incubator->PutOn == 1 && (incubator->Grade < 0 || incubator->Grade >= kGradeCount)) {
        // Only the returned copy is corrected, so a stored grade of 7 reads as 0 but stays 7 in
        // the save.
        incubator->Grade = 0;
    }
    return incubator;
}

engine::DateTime Hatchery::ReadyMoment(const Incubator& incubator) { return Utility::ReturnDate(incubator.Time); }

std::optional<std::string> Hatchery::PutOnEgg(int index, int grade, engine::DateTime now) {
    if (!Known(index) || grade < 0 || grade >= kGradeCount) return std::nullopt;
    engine::Transaction transaction(box_.Db());
    if (!transaction.IsActive()) return std::nullopt;
    // Both rows are read inside the transaction, so the checks belong to the same unit as the
    // writes that rely on them.
    const auto incubator = box_.GetIncubator(index);
    const auto eggs = box_.GetEgg(grade);
    if (!incubator || incubator->PutOn == 1 || !eggs || eggs->Quantity <= 0) return std::nullopt;
    // An egg put in at 10:50 is stored as ready at 11:20.
    const std::string ready = now.AddMinutes(kHatchMinutes).ToString();
    box_.RemoveEgg(grade);
    box_.SyncIncubatorTime(index, ready);
    box_.SetIncubator(index, grade, 1);
    if (!transaction.Commit()) return std::nullopt;
    return ready;
}

bool Hatchery::CompleteNow(int index, engine::DateTime now) {
    if (!Known(index)) return false;
    box_.SyncIncubatorTime(index, now.ToString());
    return true;
}

std::optional<Pet> Hatchery::Hatch(int index) {
    const auto incubator = Read(index);
    if (!incubator || incubator->PutOn != 1) return std::nullopt;
    const std::vector<Pet> pets = data_.GetPetTypeList(kAccompanyingPetType);
    if (pets.empty()) return std::nullopt;
    // The upper bound is the list size and has to be exclusive: with four pets the index goes from
    // 0 to 3.
    const Pet& picked = pets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pets.size())))];
    auto record = data_.GetPetByType(kAccompanyingPetType, picked.Idx);
    if (!record) return std::nullopt;
    // The egg decides the grade, replacing the one in the data record.
    record->Grade = incubator->Grade;
    engine::Transaction transaction(box_.Db());
    if (!transaction.IsActive()) return std::nullopt;
    box_.AddPet(*record);
    box_.SetIncubator(index, kEmptyGrade, 0);
    if (!transaction.Commit()) return std::nullopt;
    return box_.GetPet(record->Idx, record->Grade);
}
