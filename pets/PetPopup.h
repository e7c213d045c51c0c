#pragma once
// The companion popup: a mount to ride or get off, or a pet to take along or leave,
// with its stat line. At most one mount is ridden and one pet accompanies; each switch
// is stored as one transaction and mirrored in Global for the battle.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Pet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PetSlot;

class PetPopup : public engine::Behaviour {
public:
    static constexpr int kMountType = 0;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> gradeText;
    engine::Ref<engine::Text> statText;
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::Text> actionText;
    engine::Ref<engine::Image> gradeFrame;
    std::array<engine::Ref<engine::Image>, 3> pictures;
    std::optional<Pet> pet;
    engine::Ref<PetSlot> petSlot;
    // After a ride change: the riding marks and the hero stats of the inventory window.
    std::function<void()> rideChanged;

    void Show(const Pet& shown, const std::vector<std::string>& images, PetSlot* slot);
    void StatInfo(int stat, float value);
    void Ride();
    void Accom();
    void Close();

    // The stored switches, each in one transaction; false when nothing could be stored.
    static bool StoreRide(int idx, bool ride);
    static bool StoreAccompany(int idx, int grade, bool accompany);

private:
    void AfterRideChange();
};
