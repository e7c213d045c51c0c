#pragma once
// The incubators as the save sees them. Putting an egg in takes it from the egg store
// and fills the incubator in one transaction; hatching adds the pet and empties the
// incubator in one transaction, so an egg is never lost nor hatched twice. The ready
// moment is stored, so hatching goes on while the game is closed; a clock set back
// only makes the wait longer.
#include <optional>
#include <string>

#include "core/records/Incubator.h"
#include "core/records/Pet.h"
#include "engine/time/DateTime.h"

class BoxManager;
class DBManager;

class Hatchery {
public:
    static constexpr int kIncubatorCount = 3;
    static constexpr int kHatchMinutes = 30;
    static constexpr int kGradeCount = 6;

    Hatchery(BoxManager& box, DBManager& data) : box_(box), data_(data) {}

    // The stored row of a known incubator; a grade outside 0 to 5 reads as 0.
    std::optional<Incubator> Read(int index);
    // An empty stored time counts as long ago, so such an egg is ready at once.
    static engine::DateTime ReadyMoment(const Incubator& incubator);

    // Returns the stored ready moment; none when the incubator is in use, the grade has
    // no egg, or a write fails (then nothing changed).
    std::optional<std::string> PutOnEgg(int index, int grade, engine::DateTime now);
    // Makes the egg ready now.
    bool CompleteNow(int index, engine::DateTime now);
    // One random accompanying pet of the egg's grade, stored; none for an empty incubator.
    std::optional<Pet> Hatch(int index);

private:
    static bool Known(int index) { return index >= 0 && index < kIncubatorCount; }

    BoxManager& box_;
    DBManager& data_;
};
