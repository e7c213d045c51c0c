#pragma once
// The reward notice of the guide quests: the item's picture, "X{amount}" and a line
// saying what was received.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GetItemPopup : public engine::Behaviour {
public:
    static constexpr float kIconScale = 2.0f;

    engine::Ref<engine::Text> Title;
    std::array<engine::Ref<engine::Image>, 3> Icon;
    engine::Ref<engine::Text> eaText;
    engine::Ref<engine::Text> detail;

    void Show(const std::string& title, const std::string& itemName, int quatity,
              const std::vector<std::string>& sprites);
    void Close();
};
